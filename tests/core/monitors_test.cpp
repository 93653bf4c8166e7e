/*
 * Checks where a memo is shown when the monitors may have changed since its place was stored.
 * ShownPlace leaves the rectangle alone if enough of it lies on a work area and otherwise moves it
 * to the nearest one; IsReachable answers the same question as a yes or no. MonitorOf picks a
 * monitor by the largest shared piece, then by distance. Right and bottom edges are exclusive, and
 * monitors left of or above the primary have negative coordinates.
 */
#include "memowindow/monitors.h"

#include <gtest/gtest.h>

#include <limits>

using memo::CMonitor;
using memo::IsReachable;
using memo::MonitorOf;
using memo::ShownPlace;

namespace {

// The distance from kMin to kMax does not fit in int32_t, so the last row of the first table fails
// if widths are taken in 32 bits.
const int32_t kMax = std::numeric_limits<int32_t>::max();
const int32_t kMin = std::numeric_limits<int32_t>::min();

// A monitor with its taskbar along the bottom.
CMonitor WithBottomTaskbar(const CRect& bounds, int32_t taskbar) {
    return CMonitor{bounds, CRect{bounds.left, bounds.top, bounds.right, bounds.bottom - taskbar}};
}
CMonitor Bare(const CRect& bounds) {
    return CMonitor{bounds, bounds};
}

// The work area ends at 1080 - 40 = 1040; the taskbar rows belong to the monitor but do not count
// as a place for a memo.
const std::vector<CMonitor> kOne{WithBottomTaskbar({0, 0, 1920, 1080}, 40)};
const std::vector<CMonitor> kSideBySide{WithBottomTaskbar({0, 0, 1920, 1080}, 40), Bare({1920, 0, 3840, 1080})};
const std::vector<CMonitor> kStacked{Bare({0, 0, 1920, 1080}), Bare({0, -1080, 1920, 0})};
const std::vector<CMonitor> kLeftOfPrimary{Bare({0, 0, 1280, 1024}), Bare({-1280, 0, 0, 1024})};
const std::vector<CMonitor> kLeftTaskbar{CMonitor{{0, 0, 1920, 1080}, {60, 0, 1920, 1080}}};

// A piece of 32 by 32 pixels is enough to stay. At x = 1888 there are 1920 - 1888 = 32 columns on
// the work area; at 1889 there are 31, and the memo moves to 1920 - 200 = 1720. A memo smaller
// than the piece must be on entirely: the 12 pixel one at 1909 has 11 columns on and moves to
// 1908.
TEST(MemoShownPlace, AMemoStaysWhileAPieceOfItIsOnAWorkAreaAndMovesToTheNearestOtherwise) {
    struct {
        const char* what;
        // A reference, so the named lists are not copied. The {} in the row without monitors makes
        // a temporary that lives as long as the table.
        const std::vector<CMonitor>& monitors;
        CRect stored, shown;
    } const cases[] = {
        {"one monitor, on it", kOne, {100, 100, 300, 200}, {100, 100, 300, 200}},
        {"one monitor, far right", kOne, {3000, 100, 3200, 200}, {1720, 100, 1920, 200}},
        {"one monitor, far below and left", kOne, {-900, 2000, -700, 2100}, {0, 940, 200, 1040}},
        {"32 pixels in at the right", kOne, {1888, 100, 2088, 200}, {1888, 100, 2088, 200}},
        {"31 pixels in at the right", kOne, {1889, 100, 2089, 200}, {1720, 100, 1920, 200}},
        {"exactly on the right edge", kOne, {1920, 100, 2120, 200}, {1720, 100, 1920, 200}},
        {"exactly on the top edge", kOne, {100, -100, 300, 0}, {100, 0, 300, 100}},
        {"31 rows in at the top", kOne, {100, -69, 300, 31}, {100, 0, 300, 100}},
        {"32 rows in at the top", kOne, {100, -68, 300, 32}, {100, -68, 300, 32}},
        {"behind the bottom taskbar", kOne, {100, 1040, 300, 1080}, {100, 1000, 300, 1040}},
        {"32 rows above the taskbar", kOne, {100, 1008, 300, 1108}, {100, 1008, 300, 1108}},
        {"side by side, on the second", kSideBySide, {3000, 100, 3200, 200}, {3000, 100, 3200, 200}},
        {"side by side, across both", kSideBySide, {1900, 100, 2100, 200}, {1900, 100, 2100, 200}},
        {"side by side, beyond the second", kSideBySide, {4000, 1050, 4200, 1150}, {3640, 980, 3840, 1080}},
        {"stacked, on the upper", kStacked, {100, -500, 300, -400}, {100, -500, 300, -400}},
        {"stacked, above the upper", kStacked, {100, -1500, 300, -1400}, {100, -1080, 300, -980}},
        {"upper monitor gone", kOne, {100, -500, 300, -400}, {100, 0, 300, 100}},
        {"left monitor, on it", kLeftOfPrimary, {-1000, 100, -800, 200}, {-1000, 100, -800, 200}},
        {"left monitor, beyond it", kLeftOfPrimary, {-5000, 100, -4800, 200}, {-1280, 100, -1080, 200}},
        {"left monitor gone", kOne, {-1000, 100, -800, 200}, {0, 100, 200, 200}},
        {"behind a left taskbar", kLeftTaskbar, {0, 100, 40, 200}, {60, 100, 100, 200}},
        {"half behind a left taskbar", kLeftTaskbar, {20, 100, 100, 200}, {20, 100, 100, 200}},
        {"larger than the monitor left", kOne, {2000, 100, 4500, 1300}, {0, 0, 2500, 1200}},
        {"wider than the monitor left", kOne, {2000, 100, 4500, 200}, {0, 100, 2500, 200}},
        {"smaller than the piece, all on", kOne, {100, 100, 112, 112}, {100, 100, 112, 112}},
        {"smaller than the piece, part off", kOne, {1909, 100, 1921, 112}, {1908, 100, 1920, 112}},
        {"no monitors known", {}, {3000, 100, 3200, 200}, {3000, 100, 3200, 200}},
        {"at the end of the coordinates", kOne, {kMax - 10, kMax - 10, kMax, kMax}, {1910, 1030, 1920, 1040}},
        {"covering all coordinates", kOne, {kMin, kMin, kMax, kMax}, {kMin, kMin, kMax, kMax}},
    };
    for (const auto& c : cases) {
        // A move keeps the size. A memo too large for the work area is lined up with its left or
        // top edge and sticks out on the other side, like the 2500 by 1200 one at (0, 0).
        EXPECT_EQ(ShownPlace(c.stored, c.monitors), c.shown) << c.what;
        // Reachable means that no move is needed, except with an empty monitor list: the place is
        // then kept but counts as unreachable.
        EXPECT_EQ(IsReachable(c.stored, c.monitors), c.stored == c.shown && !c.monitors.empty()) << c.what;
        if (!c.monitors.empty()) {
            // A place that was just corrected must pass the check, or the memo would be moved
            // again next time.
            EXPECT_TRUE(IsReachable(c.shown, c.monitors)) << c.what;
        }
    }
}

TEST(MemoMonitorOf, TheMonitorWithTheLargestPieceElseTheNearest) {
    const std::vector<CMonitor> three{Bare({0, 0, 1920, 1080}), Bare({1920, 0, 3840, 1080}), Bare({-1280, 0, 0, 1024})};
    struct {
        CRect r;
        size_t monitor;
    } const cases[] = {
        {{100, 100, 300, 200}, 0},       {{1800, 100, 2100, 200}, 1},  // more of it on the second
        {{1820, 100, 2020, 200}, 0},                                   // as much on both: the first
        {{-150, 100, 100, 200}, 2},                                    // more on the left one
        {{5000, 100, 5200, 200}, 1},                                   // nearest: the second
        {{-3000, 2000, -2900, 2100}, 2}, {{500, 1200, 700, 1300}, 0},  // below the first
        {{1920, 1080, 2000, 1100}, 0},  // touching two: no gap to either, the earlier wins
    };
    // The rectangle from 1800 to 2100 has 120 columns on the first monitor and 180 on the second.
    // The one from 1820 to 2020 has 100 on both, so the lower index wins.
    for (const auto& c : cases) EXPECT_EQ(MonitorOf(c.r, three), c.monitor) << c.r.left << "," << c.r.top;
}

}  // namespace
