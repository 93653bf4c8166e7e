#include "base/geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(CenteredIn, KeepsTheSizeAndShowsTheTopLeftOfWhatIsTooLarge) {
    const struct {
        CRect rect, area, expected;
    } cases[] = {
        {{0, 0, 200, 100}, {0, 0, 1280, 1024}, {540, 462, 740, 562}},
        {{0, 0, 200, 100}, {0, 0, 1280, 994}, {540, 447, 740, 547}},         // a taskbar below
        {{50, 50, 250, 150}, {-1920, 0, 0, 1080}, {-1060, 490, -860, 590}},  // a monitor on the left
        {{0, 0, 201, 101}, {0, 0, 400, 300}, {99, 99, 300, 200}},            // odd sizes round down
        {{10, 10, 1500, 100}, {0, 0, 1280, 1024}, {0, 467, 1490, 557}},      // wider than the area
        {{10, 10, 110, 1500}, {100, 30, 1380, 1054}, {690, 30, 790, 1520}},  // taller than the area
    };
    for (const auto& c : cases) {
        const CRect got = CenteredIn(c.rect, c.area);
        EXPECT_EQ(got, c.expected) << got.left << "," << got.top << " " << got.right << "," << got.bottom;
    }
}

}  // namespace
