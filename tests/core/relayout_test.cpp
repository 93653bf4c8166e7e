/*
 * Checks the arithmetic that sizes a memo window, decides what to repaint and keeps the window on
 * its monitor. ComputeRelayout takes one input structure and returns the new rectangle, the size
 * mode to go on with and the repaint flags. KeepInsideDesktop only shifts a rectangle and keeps
 * its size. All cases are plain numbers, so no window is needed.
 */
#include "memowindow/relayout.h"

#include <gtest/gtest.h>

using memo::ComputeRelayout;
using memo::CRelayoutInput;
using memo::KeepInsideDesktop;

namespace {

// The common start is a window of 100 x 100 at 10, 20; each test changes just the fields it is
// about.
CRelayoutInput Input(int32_t sizeMode) {
    CRelayoutInput in;
    in.current = CRect{10, 20, 110, 120};
    in.sizeMode = sizeMode;
    in.frameWidth = 3;
    in.marginX = 2;
    in.marginY = 4;
    in.textSize = memo::CExtent{50, 30};
    in.pictureSize = memo::CExtent{200, 150};
    in.workArea = CRect{0, 0, 800, 600};
    return in;
}

// Mode 1 adds frame and margins on both sides of the text: 50 + 2*3 + 2*2 = 60 wide and 30 + 2*3 +
// 2*4 = 44 high. The icon column adds 18 and the check column 16. Mode 2 adds the frame alone to
// the picture, 200 + 6 by 150 + 6, and ignores columns and margins. The cap limits the size, not
// the position, so a width of 800 ends at 810.
TEST(MemoRelayout, SizeModes) {
    struct {
        int32_t sizeMode;
        bool icons, checks;
        memo::CExtent text;
        CRect expected;
        int32_t expectedMode;
    } cases[] = {
        {0, true, true, {50, 30}, {10, 20, 110, 120}, 0},
        {1, false, false, {50, 30}, {10, 20, 70, 64}, 1},
        {1, true, false, {50, 30}, {10, 20, 88, 64}, 1},
        {1, true, true, {50, 30}, {10, 20, 104, 64}, 1},
        // wider than the work area: as wide as the work area, and manual
        {1, false, false, {900, 30}, {10, 20, 810, 64}, 0},
        {1, false, false, {50, 700}, {10, 20, 70, 620}, 0},
        {2, true, true, {50, 30}, {10, 20, 216, 176}, 2},
        // never below 12 x 12
        {1, false, false, {0, 0}, {10, 20, 22, 34}, 1},
    };
    for (const auto& c : cases) {
        CRelayoutInput in = Input(c.sizeMode);
        in.iconColumn = c.icons;
        in.checkColumn = c.checks;
        in.textSize = c.text;
        const memo::CRelayout out = ComputeRelayout(in);
        EXPECT_EQ(out.rect, c.expected) << "mode " << c.sizeMode << " text " << c.text.cx;
        EXPECT_EQ(out.sizeMode, c.expectedMode);
    }
    // Without a frame a picture of 1 x 1 falls below the minimum both ways and becomes 12 x 12.
    CRelayoutInput tiny = Input(2);
    tiny.frameWidth = 0;
    tiny.pictureSize = memo::CExtent{1, 1};
    EXPECT_EQ(ComputeRelayout(tiny).rect, (CRect{10, 20, 22, 32}));
}

// The rectangles are relative to the window: 100 x 100 less a frame of 3 is {3, 3, 97, 97}.
// Forcing or moving widens that to the whole window and makes a transparent memo capture its
// background. Erasing is left out for a picture, and for a transparent memo outside a move loop.
TEST(MemoRelayout, InvalidationAndCapture) {
    struct {
        int32_t sizeMode;
        bool forced, transparent, hasPicture, inMoveLoop;
        bool moved, capture;
        CRect invalidate;
        bool erase;
    } cases[] = {
        // unchanged, not forced: only the inside of the frame
        {0, false, false, false, false, false, false, {3, 3, 97, 97}, true},
        {0, true, false, false, false, false, false, {0, 0, 100, 100}, true},
        {0, false, true, false, false, false, false, {3, 3, 97, 97}, false},
        {0, true, true, false, false, false, true, {0, 0, 100, 100}, false},
        {0, false, true, false, true, false, false, {3, 3, 97, 97}, true},
        {0, false, false, true, false, false, false, {3, 3, 97, 97}, false},
        // moved: the whole window, and a transparent memo captures again
        {1, false, false, false, false, true, false, {0, 0, 60, 44}, true},
        {1, false, true, false, false, true, true, {0, 0, 60, 44}, false},
    };
    for (const auto& c : cases) {
        CRelayoutInput in = Input(c.sizeMode);
        in.forced = c.forced;
        in.transparent = c.transparent;
        in.hasPicture = c.hasPicture;
        in.inMoveLoop = c.inMoveLoop;
        const memo::CRelayout out = ComputeRelayout(in);
        EXPECT_EQ(out.moved, c.moved);
        EXPECT_EQ(out.captureBackground, c.capture);
        EXPECT_EQ(out.invalidate, c.invalidate);
        EXPECT_EQ(out.erase, c.erase);
    }
}

// The right edge is corrected before the left. A window from -10 to 2000 first shifts by 80 to
// -90..1920, then by 90 to 0..2010, so its left edge stays reachable.
TEST(MemoKeepInsideDesktop, ShiftsBackInTheFixedOrder) {
    // The work area starts below a top taskbar; the top limit is still the screen origin.
    const memo::CMonitor primary{CRect{0, 0, 1920, 1080}, CRect{0, 40, 1920, 1080}};
    struct {
        CRect r, expected;
    } cases[] = {
        {{100, 0, 300, 100}, {100, 0, 300, 100}},
        {{1750, 500, 1950, 600}, {1720, 500, 1920, 600}},
        {{100, -20, 300, 80}, {100, 0, 300, 100}},
        {{-15, 1000, 185, 1100}, {0, 980, 200, 1080}},
        // wider than the work area: the left edge wins
        {{-10, 0, 2000, 100}, {0, 0, 2010, 100}},
    };
    for (const auto& c : cases) EXPECT_EQ(KeepInsideDesktop(c.r, primary), c.expected) << c.r.left << "," << c.r.top;
}

// Left and top are limited by the monitor's corner, right and bottom by its work area. In the
// second row the window is 100 too far right and 16 too low, so it moves to 3000, 884. Negative
// coordinates are ordinary positions here and must not be pulled to 0.
TEST(MemoKeepInsideDesktop, OnAnotherMonitorItsCornerAndWorkAreaAreTheLimits) {
    struct {
        memo::CMonitor monitor;
        CRect r, expected;
    } cases[] = {
        // right of the primary, its taskbar at the bottom
        {{{1920, 0, 3200, 1024}, {1920, 0, 3200, 984}}, {3000, 100, 3200, 200}, {3000, 100, 3200, 200}},
        {{{1920, 0, 3200, 1024}, {1920, 0, 3200, 984}}, {3100, 900, 3300, 1000}, {3000, 884, 3200, 984}},
        {{{1920, 0, 3200, 1024}, {1920, 0, 3200, 984}}, {1900, 100, 2100, 200}, {1920, 100, 2120, 200}},
        // left of the primary, in negative coordinates
        {{{-1280, 0, 0, 1024}, {-1280, 0, 0, 1024}}, {-1000, 100, -800, 200}, {-1000, 100, -800, 200}},
        {{{-1280, 0, 0, 1024}, {-1280, 0, 0, 1024}}, {-1300, -20, -1100, 80}, {-1280, 0, -1080, 100}},
        {{{-1280, 0, 0, 1024}, {-1280, 0, 0, 1024}}, {-100, 100, 100, 200}, {-200, 100, 0, 200}},
        // above the primary
        {{{0, -1080, 1920, 0}, {0, -1080, 1920, 0}}, {100, -50, 300, 50}, {100, -100, 300, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(KeepInsideDesktop(c.r, c.monitor), c.expected) << c.r.left << "," << c.r.top;
}

}  // namespace
