#include "dialogs/swatch_paint.h"

namespace color_page {

namespace {

void Add(std::vector<CSwatchFill>& out, const CRect& r, ESwatchTone tone) {
    if (!r.IsEmpty()) out.push_back({r, tone});
}

// Lines u pixels wide (one pixel at 100 %) along the four sides of r; the
// top and left lines in topLeft, the right and bottom ones (with their
// corners) in bottomRight.
void Ring(std::vector<CSwatchFill>& out, const CRect& r, ESwatchTone topLeft, ESwatchTone bottomRight, int32_t u) {
    if (r.IsEmpty()) return;
    Add(out, CRect{r.left, r.top, r.right - u, r.top + u}, topLeft);
    Add(out, CRect{r.left, r.top + u, r.left + u, r.bottom - u}, topLeft);
    Add(out, CRect{r.right - u, r.top, r.right, r.bottom}, bottomRight);
    Add(out, CRect{r.left, r.bottom - u, r.right - u, r.bottom}, bottomRight);
}

// The four sides of r without their corners.
void SidesWithoutCorners(std::vector<CSwatchFill>& out, const CRect& r, ESwatchTone tone, int32_t u) {
    if (r.Width() < 3 * u || r.Height() < 3 * u) return;
    Add(out, CRect{r.left + u, r.top, r.right - u, r.top + u}, tone);
    Add(out, CRect{r.left + u, r.bottom - u, r.right - u, r.bottom}, tone);
    Add(out, CRect{r.left, r.top + u, r.left + u, r.bottom - u}, tone);
    Add(out, CRect{r.right - u, r.top + u, r.right, r.bottom - u}, tone);
}

void AddFocus(std::vector<CSwatchFill>& out, const CRect& b, bool focused, int32_t u) {
    Ring(out, b, ESwatchTone::face, ESwatchTone::face, u);
    const CRect inner = b.Deflated(u, u);
    if (focused) {
        Ring(out, inner, ESwatchTone::frame, ESwatchTone::frame, u);
        SidesWithoutCorners(out, b, ESwatchTone::frame, u);
    } else {
        Ring(out, inner, ESwatchTone::face, ESwatchTone::face, u);
        SidesWithoutCorners(out, inner, ESwatchTone::frame, u);
    }
}

}  // namespace

std::vector<CSwatchFill> PaintSwatch(const CRect& b, bool current, bool focused, const CDisplayScale& scale) {
    // Every line as wide as one pixel at 100 % is on the display, so that
    // the rings stay even.
    const int32_t u = scale.ToDevice(1);
    std::vector<CSwatchFill> out;
    CRect r = b.Deflated(2 * u, 2 * u);
    if (current) {
        Ring(out, r, ESwatchTone::highlight, ESwatchTone::shadow, u);
        r = r.Deflated(u, u);
    }
    Add(out, r, ESwatchTone::color);
    AddFocus(out, b, focused, u);
    return out;
}

std::vector<CSwatchFill> PaintSwatchFocus(const CRect& b, bool focused, const CDisplayScale& scale) {
    std::vector<CSwatchFill> out;
    AddFocus(out, b, focused, scale.ToDevice(1));
    return out;
}

}  // namespace color_page
