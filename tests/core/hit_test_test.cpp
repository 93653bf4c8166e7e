/*
 * Checks which part of a memo window a point falls on. The answer depends on the point, the window
 * rectangle, the border sizes, whether the memo is pinned and its fit mode, and the expected
 * values sit on both sides of each limit tested.
 */
#include "memowindow/hit_test.h"

#include <gtest/gtest.h>

using memo::CBorderMetrics;
using memo::HitArea;
using memo::HitTest;

namespace {

// A 200 x 150 window with 4-pixel borders and corner zones of 18 pixels.
const CRect kWindow{100, 100, 300, 250};
const CBorderMetrics kMetrics{4, 4, 18};

struct CHitCase {
    int32_t x, y;
    HitArea expected;
};

// The corner zones reach 18 pixels along the borders: x = 118 is the last of the left one, x = 282
// the first of the right one. Everything inside the 4-pixel borders is caption, from 104 up to 295
// across.
TEST(MemoHitTest, BordersCornersAndCaption) {
    const CHitCase cases[] = {
        {200, 175, HitArea::caption},
        {104, 104, HitArea::caption},
        {295, 245, HitArea::caption},
        // top band: the left corner zone includes its limit, the right one starts at its limit
        {118, 100, HitArea::topLeft},
        {119, 100, HitArea::top},
        {281, 103, HitArea::top},
        {282, 100, HitArea::topRight},
        // bottom band
        {118, 246, HitArea::bottomLeft},
        {150, 249, HitArea::bottom},
        {282, 246, HitArea::bottomRight},
        // left and right bands
        {100, 118, HitArea::topLeft},
        {103, 119, HitArea::left},
        {100, 231, HitArea::left},
        {100, 232, HitArea::bottomLeft},
        {296, 118, HitArea::topRight},
        {299, 150, HitArea::right},
        {296, 232, HitArea::bottomRight},
    };
    for (const CHitCase& c : cases)
        EXPECT_EQ(HitTest(CPoint{c.x, c.y}, kWindow, kMetrics, false, 0), c.expected) << c.x << "," << c.y;
}

TEST(MemoHitTest, PinnedIsClientAndFitModesOnlyMove) {
    for (CPoint p : {CPoint{100, 100}, CPoint{200, 175}, CPoint{299, 249}}) {
        // Pinned wins over the fit mode. Unpinned with mode 1 or 2, even the corner (100, 100) is
        // caption, so no border can be dragged.
        EXPECT_EQ(HitTest(p, kWindow, kMetrics, true, 0), HitArea::client);
        EXPECT_EQ(HitTest(p, kWindow, kMetrics, true, 1), HitArea::client);
        EXPECT_EQ(HitTest(p, kWindow, kMetrics, false, 1), HitArea::caption);
        EXPECT_EQ(HitTest(p, kWindow, kMetrics, false, 2), HitArea::caption);
    }
}

TEST(MemoHitTest, CodesAreThePlatformValues) {
    // These equal the Windows codes HTCAPTION, HTLEFT and HTBOTTOMRIGHT.
    EXPECT_EQ(static_cast<int>(HitArea::caption), 2);
    EXPECT_EQ(static_cast<int>(HitArea::left), 10);
    EXPECT_EQ(static_cast<int>(HitArea::bottomRight), 17);
}

}  // namespace
