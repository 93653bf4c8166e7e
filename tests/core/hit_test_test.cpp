/*
 * Maps screen points to window areas in three tests that share one window and one set of metrics.
 * The first steps along the limits of the border bands and corner zones, the second shows how
 * pinning and a nonzero mode override that geometry, and the third ties area codes to numbers.
 */
#include "memowindow/hit_test.h"

#include <gtest/gtest.h>

using memo::CBorderMetrics;
using memo::EHitArea;
using memo::HitTest;

namespace {

// A 200 x 150 window with 4-pixel borders and corner zones of 18 pixels.
const CRect kWindow{100, 100, 300, 250};
// The bands cover x 100 to 103 and 296 to 299, y 100 to 103 and 246 to 249. The far corner zones
// start at 300 - 18 = 282 and 250 - 18 = 232.
const CBorderMetrics kMetrics{4, 4, 18};

struct CHitCase {
    int32_t x, y;
    EHitArea expected;
};

TEST(MemoHitTest, BordersCornersAndCaption) {
    const CHitCase cases[] = {
        {200, 175, EHitArea::caption},
        {104, 104, EHitArea::caption},
        {295, 245, EHitArea::caption},
        // top band: the left corner zone includes its limit, the right one starts at its limit
        {118, 100, EHitArea::topLeft},
        {119, 100, EHitArea::top},
        {281, 103, EHitArea::top},
        {282, 100, EHitArea::topRight},
        // bottom band
        {118, 246, EHitArea::bottomLeft},
        {150, 249, EHitArea::bottom},
        {282, 246, EHitArea::bottomRight},
        // left and right bands
        {100, 118, EHitArea::topLeft},
        {103, 119, EHitArea::left},
        {100, 231, EHitArea::left},
        {100, 232, EHitArea::bottomLeft},
        {296, 118, EHitArea::topRight},
        {299, 150, EHitArea::right},
        {296, 232, EHitArea::bottomRight},
    };
    for (const CHitCase& c : cases)
        EXPECT_EQ(HitTest(CPoint{c.x, c.y}, kWindow, kMetrics, false, 0), c.expected) << c.x << "," << c.y;
}

// Pinned is decided before the mode: with both set the answer is client, even on the corner point
// 100,100.
TEST(MemoHitTest, PinnedIsClientAndFitModesOnlyMove) {
    for (CPoint p : {CPoint{100, 100}, CPoint{200, 175}, CPoint{299, 249}}) {
        EXPECT_EQ(HitTest(p, kWindow, kMetrics, true, 0), EHitArea::client);
        EXPECT_EQ(HitTest(p, kWindow, kMetrics, true, 1), EHitArea::client);
        EXPECT_EQ(HitTest(p, kWindow, kMetrics, false, 1), EHitArea::caption);
        EXPECT_EQ(HitTest(p, kWindow, kMetrics, false, 2), EHitArea::caption);
    }
}

// These equal HTCAPTION, HTLEFT and HTBOTTOMRIGHT of Windows, so the enumerators cannot be
// renumbered freely.
TEST(MemoHitTest, CodesAreThePlatformValues) {
    EXPECT_EQ(static_cast<int>(EHitArea::caption), 2);
    EXPECT_EQ(static_cast<int>(EHitArea::left), 10);
    EXPECT_EQ(static_cast<int>(EHitArea::bottomRight), 17);
}

}  // namespace
