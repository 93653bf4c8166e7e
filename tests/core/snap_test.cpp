/*
 * Checks the arithmetic that snaps a memo window to a grid while it is moved or resized, and the
 * cursor range that keeps it on the work area. The functions take plain rectangles and points and
 * return the adjusted one, so tables of inputs and results are enough and no window is needed. For
 * sizing, the grid is applied first and the picture's proportions afterwards, with the edge or
 * corner opposite the drag staying in place.
 */
#include "memowindow/snap.h"

#include <gtest/gtest.h>

using memo::CAspect;
using memo::ESizeSide;
using memo::SnapMove;
using memo::SnapSize;

namespace {

TEST(MemoSnapMove, RoundsTheTopLeftToTheNearestGridLine) {
    // Halves go towards the larger coordinate, on both sides of zero: on a grid of 6, -3 becomes 0
    // and -9 becomes -6, and on a grid of 10, 15 becomes 20. Truncating division would treat
    // negative targets differently, and they do occur on a monitor left of or above the main one.
    struct {
        int32_t target, grid, expected;
    } cases[] = {
        {100, 6, 102}, {98, 6, 96},   {-5, 6, -6}, {-3, 6, 0}, {-4, 6, -6},
        {-9, 6, -6},   {-10, 6, -12}, {0, 6, 0},   {7, 1, 7},  {-7, 0, -7},  // a grid below 1 counts as 1
        {14, 10, 10},  {15, 10, 20},
    };
    const CRect proposed{0, 0, 80, 60};
    const CPoint grab{30, 20};
    for (const auto& c : cases) {
        // The cursor is the target top-left plus the grab offset, on both axes.
        const CRect r = SnapMove(proposed, CPoint{c.target + grab.x, c.target + grab.y}, grab, c.grid);
        EXPECT_EQ(r, (CRect{c.expected, c.expected, c.expected + 80, c.expected + 60}))
            << c.target << " on grid " << c.grid;
    }
}

struct CSizeCase {
    ESizeSide side;
    CRect proposed;
    int32_t grid;
    CRect expected;
};

TEST(MemoSnapSize, MovesOnlyTheDraggedEdges) {
    // The width and height are rounded, not the position of the dragged edge. Dragging the left
    // edge of 100..303 gives a width of 203, which rounds to 200, so the left edge lands on 103
    // and the right one stays. The top left corner case turns 47 x 34 into 50 x 30, moving the
    // corner from 10,10 to 7,14. A side that is not dragged keeps its size even off the grid, like
    // the width 47 in the bottom case.
    const CSizeCase cases[] = {
        {ESizeSide::right, {0, 0, 203, 50}, 10, {0, 0, 200, 50}},
        {ESizeSide::right, {0, 0, 205, 50}, 10, {0, 0, 210, 50}},
        {ESizeSide::left, {100, 0, 303, 50}, 10, {103, 0, 303, 50}},
        {ESizeSide::top, {0, 100, 50, 317}, 10, {0, 97, 50, 317}},
        {ESizeSide::bottom, {0, 0, 47, 44}, 10, {0, 0, 47, 40}},
        {ESizeSide::bottomRight, {10, 10, 57, 44}, 10, {10, 10, 60, 40}},
        {ESizeSide::topLeft, {10, 10, 57, 44}, 10, {7, 14, 57, 44}},
        {ESizeSide::topRight, {10, 10, 57, 44}, 10, {10, 14, 60, 44}},
        {ESizeSide::bottomLeft, {10, 10, 57, 44}, 10, {7, 10, 57, 40}},
        {ESizeSide::right, {0, 0, 203, 50}, 0, {0, 0, 203, 50}},
    };
    for (const CSizeCase& c : cases)
        EXPECT_EQ(SnapSize(c.proposed, c.side, c.grid, CAspect{}), c.expected) << static_cast<int>(c.side);
}

TEST(MemoSnapSize, CtrlKeepsThePictureProportions) {
    // A corner drag enlarges the side that is too short and does not shrink the other. A proposed
    // 300 x 300 with a 200 x 100 picture is too narrow, so the width becomes 300 * 200 / 100 =
    // 600. With the left edge dragged to a width of 300, the height becomes 150 and grows
    // downwards.
    struct {
        ESizeSide side;
        CRect proposed;
        int32_t picW, picH;
        CRect expected;
    } cases[] = {
        {ESizeSide::bottomRight, {0, 0, 300, 100}, 100, 100, {0, 0, 300, 300}},
        {ESizeSide::bottomRight, {0, 0, 100, 300}, 100, 100, {0, 0, 300, 300}},
        {ESizeSide::bottomRight, {0, 0, 300, 300}, 200, 100, {0, 0, 600, 300}},
        // too wide: the height follows the width, upwards for the top corners
        {ESizeSide::topLeft, {100, 100, 400, 200}, 100, 100, {100, -100, 400, 200}},
        {ESizeSide::topRight, {100, 100, 400, 200}, 100, 100, {100, -100, 400, 200}},
        // too tall: the width follows the height, leftwards for the left corners
        {ESizeSide::bottomLeft, {100, 100, 200, 400}, 100, 100, {-100, 100, 200, 400}},
        {ESizeSide::left, {0, 0, 300, 40}, 200, 100, {0, 0, 300, 150}},
        {ESizeSide::bottom, {0, 0, 40, 300}, 200, 100, {0, 0, 600, 300}},
        // no ratio can be taken: the snapped rectangle stays
        {ESizeSide::bottomRight, {0, 0, 300, 100}, 1, 150, {0, 0, 300, 100}},
        {ESizeSide::right, {0, 0, 300, 100}, 100, 0, {0, 0, 300, 100}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SnapSize(c.proposed, c.side, 1, CAspect{true, c.picW, c.picH}), c.expected)
            << c.picW << "x" << c.picH << " side " << static_cast<int>(c.side);
    // Without Ctrl the proportions are not kept.
    EXPECT_EQ(SnapSize(CRect{0, 0, 300, 100}, ESizeSide::bottomRight, 1, CAspect{false, 100, 100}),
              (CRect{0, 0, 300, 100}));
}

TEST(MemoSnapSize, ACornerSnappedToZeroHeightKeepsItsSize) {
    // 300 x 2 snaps to 300 x 0 on a 10 grid; no ratio can be compared then.
    EXPECT_EQ(SnapSize(CRect{0, 0, 300, 2}, ESizeSide::bottomRight, 10, CAspect{true, 100, 100}),
              (CRect{0, 0, 300, 0}));
}

TEST(MemoMoveConfinement, KeepsTheWholeWindowInsideTheWorkArea) {
    const CRect work{0, 0, 1920, 1040};
    // The result is the range for the cursor, not for the window, with right and bottom exclusive.
    // The grab offset shifts it: 1920 - 200 + 10 + 1 = 1731 and 1040 - 100 + 5 + 1 = 946.
    EXPECT_EQ(memo::MoveConfinement(work, CPoint{10, 5}, 200, 100), (CRect{10, 5, 1731, 946}));
    const CRect lower{0, 40, 800, 600};
    // The window fills this work area exactly, so a single cursor position remains: one pixel wide
    // and high, starting at the area's top of 40.
    EXPECT_EQ(memo::MoveConfinement(lower, CPoint{0, 0}, 800, 560), (CRect{0, 40, 1, 41}));
}

}  // namespace
