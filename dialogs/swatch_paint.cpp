/*
 * Turns a swatch's state into an ordered list of fills, in which later fills cover earlier ones.
 * PaintSwatch puts the colour and the raised mark inside and leaves the outer two pixels to
 * AddFocus, which PaintSwatchFocus also uses alone. AddFocus fills the whole border in either
 * state, so switching the focus leaves nothing of the old ring.
 */
#include "dialogs/swatch_paint.h"

namespace color_page {

namespace {

void Add(std::vector<CSwatchFill>& out, const CRect& r, SwatchTone tone) {
    if (!r.IsEmpty()) out.push_back({r, tone});
}

// One-pixel lines along the four sides of r; the top and left lines in
// topLeft, the right and bottom ones (with their corner pixels) in
// bottomRight.
void Ring(std::vector<CSwatchFill>& out, const CRect& r, SwatchTone topLeft, SwatchTone bottomRight) {
    if (r.IsEmpty()) return;
    // From 2 pixels up each way the four lines do not overlap: the top line leaves its right
    // corner to the right line, and the left line leaves both its ends to the others.
    Add(out, CRect{r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    Add(out, CRect{r.left, r.top + 1, r.left + 1, r.bottom - 1}, topLeft);
    Add(out, CRect{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    Add(out, CRect{r.left, r.bottom - 1, r.right - 1, r.bottom}, bottomRight);
}

// The four sides of r without its corner pixels.
void SidesWithoutCorners(std::vector<CSwatchFill>& out, const CRect& r, SwatchTone tone) {
    // Below 3 pixels there is nothing between the corners.
    if (r.Width() < 3 || r.Height() < 3) return;
    Add(out, CRect{r.left + 1, r.top, r.right - 1, r.top + 1}, tone);
    Add(out, CRect{r.left + 1, r.bottom - 1, r.right - 1, r.bottom}, tone);
    Add(out, CRect{r.left, r.top + 1, r.left + 1, r.bottom - 1}, tone);
    Add(out, CRect{r.right - 1, r.top + 1, r.right, r.bottom - 1}, tone);
}

void AddFocus(std::vector<CSwatchFill>& out, const CRect& b, bool focused) {
    Ring(out, b, SwatchTone::face, SwatchTone::face);
    const CRect inner = b.Deflated(1, 1);
    if (focused) {
        Ring(out, inner, SwatchTone::frame, SwatchTone::frame);
        // Comes after the face ring, whose corner pixels stay visible.
        SidesWithoutCorners(out, b, SwatchTone::frame);
    } else {
        Ring(out, inner, SwatchTone::face, SwatchTone::face);
        SidesWithoutCorners(out, inner, SwatchTone::frame);
    }
}

}  // namespace

std::vector<CSwatchFill> PaintSwatch(const CRect& b, bool current, bool focused) {
    std::vector<CSwatchFill> out;
    // For b from 0 to 20 the colour fills 2 to 18, or 3 to 17 when current.
    CRect r = b.Deflated(2, 2);
    if (current) {
        Ring(out, r, SwatchTone::highlight, SwatchTone::shadow);
        r = r.Deflated(1, 1);
    }
    Add(out, r, SwatchTone::color);
    AddFocus(out, b, focused);
    return out;
}

std::vector<CSwatchFill> PaintSwatchFocus(const CRect& b, bool focused) {
    std::vector<CSwatchFill> out;
    AddFocus(out, b, focused);
    return out;
}

}  // namespace color_page
