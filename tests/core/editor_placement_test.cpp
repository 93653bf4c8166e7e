/*
 * Checks whether a stored editor rectangle is used again or replaced by the default place. A
 * rectangle is kept unchanged when it is at least 100 by 100 and overlaps some monitor, even if
 * part of it is off the screen.
 */
#include "editor/editor_placement.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Right and bottom edges lie outside the rectangle, so a window starting at x = 2560 only touches
// the second monitor.
const std::vector<CRect> kTwoMonitors = {CRect{0, 0, 1280, 1024}, CRect{1280, 0, 2560, 1024}};

TEST(EditorPlacement, TheStoredRectangleIsUsedWhenItCanBeWorkedIn) {
    struct {
        const char* name;
        CRect stored;
        CRect expected;
    } const cases[] = {
        {"none stored", CRect{}, CRect{50, 50, 534, 370}},
        {"on the first monitor", CRect{100, 100, 600, 400}, CRect{100, 100, 600, 400}},
        {"on the second", CRect{1500, 200, 1900, 600}, CRect{1500, 200, 1900, 600}},
        {"partly off the screen", CRect{-300, -50, 200, 300}, CRect{-300, -50, 200, 300}},
        {"across both", CRect{1000, 10, 1600, 400}, CRect{1000, 10, 1600, 400}},
        {"smallest usable", CRect{10, 10, 110, 110}, CRect{10, 10, 110, 110}},
        {"too narrow", CRect{10, 10, 109, 400}, CRect{50, 50, 534, 370}},
        {"too low", CRect{10, 10, 400, 109}, CRect{50, 50, 534, 370}},
        {"turned over", CRect{600, 400, 100, 100}, CRect{50, 50, 534, 370}},
        {"only a corner number", CRect{0, 0, 0, 5}, CRect{50, 50, 534, 370}},
        {"right of every monitor", CRect{2600, 100, 3000, 400}, CRect{50, 50, 534, 370}},
        {"touching the edge only", CRect{2560, 100, 3000, 400}, CRect{50, 50, 534, 370}},
        {"below every monitor", CRect{100, 1100, 500, 1400}, CRect{50, 50, 534, 370}},
    };
    // 10 to 110 is a width of 100 and is kept; 10 to 109 is 99 and gives the default.
    for (const auto& c : cases) EXPECT_EQ(EditorWindowRect(c.stored, kTwoMonitors), c.expected) << c.name;
}

// The first width is 4294967295, which in 32 bits would wrap to -1 and look turned over. Sizes
// must be computed in a wider type.
TEST(EditorPlacement, ExtremeNumbersFromTheRegistryDoNotOverflow) {
    const int32_t big = std::numeric_limits<int32_t>::max();
    const int32_t small = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(EditorWindowRect(CRect{small, small, big, big}, kTwoMonitors), (CRect{small, small, big, big}));
    EXPECT_EQ(EditorWindowRect(CRect{big, 0, small, 500}, kTwoMonitors), DefaultEditorRect());
}

// With no monitor to overlap, even a usable rectangle gives the default.
TEST(EditorPlacement, WithoutMonitorsTheDefaultPlaceIsUsed) {
    EXPECT_EQ(EditorWindowRect(CRect{100, 100, 600, 400}, {}), DefaultEditorRect());
}

}  // namespace
