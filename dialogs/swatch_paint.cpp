#include "dialogs/swatch_paint.h"

namespace color_page {

namespace {

void Add(std::vector<CSwatchFill>& out, const CRect& r, ESwatchTone tone) {
    if (!r.IsEmpty()) out.push_back({r, tone});
}

// One-pixel lines along the four sides of r; the top and left lines in
// topLeft, the right and bottom ones (with their corner pixels) in
// bottomRight.
void Ring(std::vector<CSwatchFill>& out, const CRect& r, ESwatchTone topLeft, ESwatchTone bottomRight) {
    if (r.IsEmpty()) return;
    Add(out, CRect{r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    Add(out, CRect{r.left, r.top + 1, r.left + 1, r.bottom - 1}, topLeft);
    Add(out, CRect{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    Add(out, CRect{r.left, r.bottom - 1, r.right - 1, r.bottom}, bottomRight);
}

// The four sides of r without its corner pixels.
void SidesWithoutCorners(std::vector<CSwatchFill>& out, const CRect& r, ESwatchTone tone) {
    if (r.Width() < 3 || r.Height() < 3) return;
    Add(out, CRect{r.left + 1, r.top, r.right - 1, r.top + 1}, tone);
    Add(out, CRect{r.left + 1, r.bottom - 1, r.right - 1, r.bottom}, tone);
    Add(out, CRect{r.left, r.top + 1, r.left + 1, r.bottom - 1}, tone);
    Add(out, CRect{r.right - 1, r.top + 1, r.right, r.bottom - 1}, tone);
}

void AddFocus(std::vector<CSwatchFill>& out, const CRect& b, bool focused) {
    Ring(out, b, ESwatchTone::face, ESwatchTone::face);
    const CRect inner = b.Deflated(1, 1);
    if (focused) {
        Ring(out, inner, ESwatchTone::frame, ESwatchTone::frame);
        SidesWithoutCorners(out, b, ESwatchTone::frame);
    } else {
        Ring(out, inner, ESwatchTone::face, ESwatchTone::face);
        SidesWithoutCorners(out, inner, ESwatchTone::frame);
    }
}

}  // namespace

std::vector<CSwatchFill> PaintSwatch(const CRect& b, bool current, bool focused) {
    std::vector<CSwatchFill> out;
    CRect r = b.Deflated(2, 2);
    if (current) {
        Ring(out, r, ESwatchTone::highlight, ESwatchTone::shadow);
        r = r.Deflated(1, 1);
    }
    Add(out, r, ESwatchTone::color);
    AddFocus(out, b, focused);
    return out;
}

std::vector<CSwatchFill> PaintSwatchFocus(const CRect& b, bool focused) {
    std::vector<CSwatchFill> out;
    AddFocus(out, b, focused);
    return out;
}

}  // namespace color_page
