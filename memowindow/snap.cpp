/*
 * Turns the rectangle proposed during a mouse move or resize into one that follows the grid. A
 * move snaps the window's position, while a resize snaps its width and height and moves just the
 * dragged edges. KeepAspect may then override one of the two sizes, so that size can end off the
 * grid.
 */
#include "memowindow/snap.h"

#include "base/int_math.h"

namespace memo {

namespace {

int64_t Snap(int64_t v, int64_t grid) {
    // Adding half a grid first makes halves round up: on a grid of 10, 14 gives 10 and 15 gives
    // 20.
    return FloorDiv(v + grid / 2, grid) * grid;
}

bool MovesLeft(ESizeSide s) {
    return s == ESizeSide::left || s == ESizeSide::topLeft || s == ESizeSide::bottomLeft;
}
bool MovesRight(ESizeSide s) {
    return s == ESizeSide::right || s == ESizeSide::topRight || s == ESizeSide::bottomRight;
}
bool MovesTop(ESizeSide s) {
    return s == ESizeSide::top || s == ESizeSide::topLeft || s == ESizeSide::topRight;
}
bool MovesBottom(ESizeSide s) {
    return s == ESizeSide::bottom || s == ESizeSide::bottomLeft || s == ESizeSide::bottomRight;
}

// 64-bit edges, so that sums cannot overflow before SnapSize clamps them.
struct CEdges {
    int64_t left, top, right, bottom;
};

void KeepAspect(CEdges& e, ESizeSide side, const CAspect& aspect, int64_t w, int64_t h) {
    if (!aspect.keep || aspect.pictureHeight <= 0 || aspect.pictureWidth <= 0) return;
    // Width over height in whole hundredths: a 400 x 300 picture gives 133, so a width of 400
    // yields a height of 300, but a height of 300 yields a width of 399. Below one hundredth it is
    // 0 and could not be divided by.
    const int64_t q = int64_t{aspect.pictureWidth} * 100 / aspect.pictureHeight;
    if (q <= 0) return;
    const int64_t heightForWidth = FloorDiv(w * 100, q);
    const int64_t widthForHeight = FloorDiv(h * q, 100);
    const bool corner = (MovesLeft(side) || MovesRight(side)) && (MovesTop(side) || MovesBottom(side));
    if (!corner) {
        if (MovesLeft(side) || MovesRight(side))
            e.bottom = e.top + heightForWidth;
        else
            e.right = e.left + widthForHeight;
        return;
    }
    if (h == 0) return;
    // The side that is too short grows to match: with q 133, 500 x 300 compares 166 and becomes
    // 500 x 375, while 300 x 300 compares 100 and becomes 399 x 300. The dragged edge moves, so
    // the opposite corner stays put.
    if (FloorDiv(w * 100, h) > q) {
        if (MovesBottom(side))
            e.bottom = e.top + heightForWidth;
        else
            e.top = e.bottom - heightForWidth;
    } else {
        if (MovesRight(side))
            e.right = e.left + widthForHeight;
        else
            e.left = e.right - widthForHeight;
    }
}

}  // namespace

// The target comes from cursor and grab alone; the corner of proposed serves just to find the
// shift, so rounding does not build up over a drag.
CRect SnapMove(const CRect& proposed, CPoint cursor, CPoint grab, int32_t grid) {
    const int64_t g = grid < 1 ? 1 : grid;
    const int64_t x = Snap(int64_t{cursor.x} - grab.x, g);
    const int64_t y = Snap(int64_t{cursor.y} - grab.y, g);
    return ShiftedClamped(proposed, x - proposed.left, y - proposed.top);
}

CRect SnapSize(const CRect& proposed, ESizeSide side, int32_t grid, const CAspect& aspect) {
    const int64_t g = grid < 1 ? 1 : grid;
    const int64_t w = Snap(int64_t{proposed.right} - proposed.left, g);
    const int64_t h = Snap(int64_t{proposed.bottom} - proposed.top, g);
    CEdges e{proposed.left, proposed.top, proposed.right, proposed.bottom};
    if (MovesLeft(side)) e.left = e.right - w;
    if (MovesRight(side)) e.right = e.left + w;
    if (MovesTop(side)) e.top = e.bottom - h;
    if (MovesBottom(side)) e.bottom = e.top + h;
    KeepAspect(e, side, aspect, w, h);
    return CRect{ClampToInt32(e.left), ClampToInt32(e.top), ClampToInt32(e.right), ClampToInt32(e.bottom)};
}

// The added 1 is there because a rectangle's right and bottom are exclusive: with a work area 0 to
// 1000, width 200 and grab 50, x runs from 50 to 850, and 850 puts the right edge at 1000.
CRect MoveConfinement(const CRect& workArea, CPoint grab, int32_t width, int32_t height) {
    return CRect{ClampToInt32(int64_t{workArea.left} + grab.x), ClampToInt32(int64_t{workArea.top} + grab.y),
                 ClampToInt32(int64_t{workArea.right} - width + grab.x + 1),
                 ClampToInt32(int64_t{workArea.bottom} - height + grab.y + 1)};
}

}  // namespace memo
