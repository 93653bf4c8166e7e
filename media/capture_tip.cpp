/*
 * Turns a drag's two corner points into an ordered rectangle, and derives from it the size test,
 * the tip's wording and the tip's position. Nothing is remembered between calls: the caller hands
 * the last below flag to CaptureTipPlace and gets the one to keep back in CTipPlace.
 */
#include "media/capture_tip.h"

#include <algorithm>

#include "base/text_format.h"

namespace {

// Between the tip and what it describes.
constexpr int32_t kTipGap = 5;

}  // namespace

CRect DragRectangle(CPoint anchor, CPoint point) {
    return CRect{std::min(anchor.x, point.x), std::min(anchor.y, point.y), std::max(anchor.x, point.x),
                 std::max(anchor.y, point.y)};
}

bool IsCapturable(CPoint anchor, CPoint point) {
    const CRect r = DragRectangle(anchor, point);
    return r.Width() > kCaptureMinimumSpan && r.Height() > kCaptureMinimumSpan;
}

std::string CaptureTipText(CPoint anchor, CPoint point) {
    if (point == anchor) return ToDecimal(anchor.x) + ", " + ToDecimal(anchor.y);
    const CRect r = DragRectangle(anchor, point);
    const std::string size = ToDecimal(r.Width()) + " x " + ToDecimal(r.Height());
    return IsCapturable(anchor, point) ? size : "* " + size;
}

CTipPlace CaptureTipPlace(CPoint anchor, CPoint point, int32_t tipWidth, int32_t tipHeight, const CRect& screen,
                          bool wasBelow, const CDisplayScale& scale) {
    const int32_t gap = scale.ToDevice(kTipGap);
    CTipPlace place;
    if (point == anchor) {
        place.below = wasBelow;
        place.topLeft.x = anchor.x + gap;
        place.topLeft.y = anchor.y - tipHeight - gap;
        // With an anchor at y 10, a tip 20 high, a gap of 5 and a screen top of 0, the place above
        // would be -15, so the tip goes to 15.
        if (place.topLeft.y < screen.top) place.topLeft.y = anchor.y + gap;
        if (place.topLeft.x + tipWidth > screen.right) place.topLeft.x = anchor.x - tipWidth - gap;
        return place;
    }
    const CRect r = DragRectangle(anchor, point);
    // Dragging upwards, the tip goes where the pointer is not heading.
    place.below = point.y < anchor.y;
    // Dragging from y 300 up to 200 with a gap of 5 puts the tip's top at 305.
    place.topLeft.y = place.below ? r.bottom + gap : r.top - tipHeight - gap;
    place.topLeft.x = r.left;
    // No gap is used sideways.
    if (place.topLeft.x + tipWidth > screen.right) place.topLeft.x = r.left - tipWidth;
    return place;
}
