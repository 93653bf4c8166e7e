/*
 * Checks the arithmetic behind a capture drag. The anchor, where the drag began, and the current
 * point give the normalised rectangle, the tip's text, whether the drag is big enough to capture,
 * and the tip's place. Placement also takes the side the tip was last on, since a drag still at
 * its anchor has no direction to choose one by.
 */
#include "media/capture_tip.h"

#include <gtest/gtest.h>

#include <ostream>

// gtest shows points as "(x, y)".
void PrintTo(const CPoint& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ")";
}

namespace {

const CRect kScreen{0, 0, 1280, 1024};

// Both sides must exceed 10 pixels: 11 x 11 can be captured, 10 x 11 gets the leading star. A
// point still on the anchor shows the position, without a star although nothing can be captured
// yet.
TEST(CaptureDrag, TheTipTellsThePositionOrTheSizeAndMarksWhatWouldBeIgnored) {
    struct Row {
        CPoint anchor, point;
        const char* text;
        bool capturable;
    };
    // clang-format off
    const Row rows[] = {
        {{100, 100}, {100, 100}, "100, 100", false},
        {{100, 100}, {300, 250}, "200 x 150", true},
        {{100, 100}, {105, 300}, "* 5 x 200", false},
        {{100, 100}, {300, 110}, "* 200 x 10", false},
        {{100, 100}, {110, 111}, "* 10 x 11", false},
        {{100, 100}, {111, 111}, "11 x 11", true},
        {{300, 250}, {100, 100}, "200 x 150", true},  // dragged up and to the left
        {{-50, -20}, {-50, -20}, "-50, -20", false},  // a monitor left of and above the primary one
        {{-50, -20}, {50, 80}, "100 x 100", true},
    };
    // clang-format on
    for (const Row& row : rows) {
        EXPECT_EQ(CaptureTipText(row.anchor, row.point), row.text) << row.text;
        EXPECT_EQ(IsCapturable(row.anchor, row.point), row.capturable) << row.text;
    }
}

TEST(CaptureDrag, TheRectangleIsNormalised) {
    const CRect expected{100, 100, 300, 250};
    EXPECT_EQ(DragRectangle({300, 100}, {100, 250}), expected);
    EXPECT_EQ(DragRectangle({100, 250}, {300, 100}), expected);
    EXPECT_EQ(DragRectangle({300, 250}, {100, 100}), expected);
}

TEST(CaptureTip, GoesAboveTheRectangleOrBelowItWhenDraggingUpwards) {
    struct Row {
        const char* what;
        CPoint anchor, point;
        CRect screen;
        CPoint topLeft;
        bool below;
    };
    // The tip keeps 5 pixels from the rectangle: its top is at 100 - 20 - 5 = 75 above it, or 250
    // + 5 = 255 below. From x 1240 it would end at 1300, past 1280, so it moves left by its width;
    // from 1220 it ends exactly at 1280 and stays.
    const int w = 60, h = 20;
    const Row rows[] = {
        {"down", {100, 100}, {300, 250}, kScreen, {100, 100 - h - 5}, false},
        {"up", {100, 250}, {300, 100}, kScreen, {100, 255}, true},
        {"up and left", {300, 250}, {100, 100}, kScreen, {100, 255}, true},
        {"near the right edge", {1240, 100}, {1270, 200}, kScreen, {1240 - w, 100 - h - 5}, false},
        {"just fitting", {1220, 100}, {1270, 200}, kScreen, {1220, 100 - h - 5}, false},
        {"on a monitor further right", {1240, 100}, {1270, 200}, CRect{0, 0, 2560, 1024}, {1240, 75}, false},
    };
    for (const Row& row : rows) {
        // Passing the opposite of the expected side shows that the drag's direction decides, not
        // the side used before.
        const CTipPlace place = CaptureTipPlace(row.anchor, row.point, w, h, row.screen, !row.below);
        EXPECT_EQ(place.topLeft, row.topLeft) << row.what;
        EXPECT_EQ(place.below, row.below) << row.what;
    }
}

TEST(CaptureTip, AtTheAnchorItSitsUpAndRightKeepingWhereItWasLast) {
    struct Row {
        const char* what;
        CPoint anchor;
        CRect screen;
        CPoint topLeft;
    };
    const int w = 60, h = 20;
    const Row rows[] = {
        {"room everywhere", {100, 100}, kScreen, {105, 100 - h - 5}},
        {"no room above", {100, 10}, kScreen, {105, 15}},
        {"no room on the right", {1250, 100}, kScreen, {1250 - w - 5, 75}},
        {"top-right corner", {1250, 3}, kScreen, {1250 - w - 5, 8}},
        // The edges of the virtual screen, not of the primary monitor.
        {"monitor above", {100, -1020}, CRect{0, -1024, 1280, 1024}, {105, -1015}},
        {"monitor to the left", {-1270, 30}, CRect{-1280, 0, 1280, 1024}, {-1265, 5}},
    };
    for (const Row& row : rows) {
        // Without a direction the last side is handed back unchanged, and it has no influence on
        // the position.
        for (bool wasBelow : {false, true}) {
            const CTipPlace place = CaptureTipPlace(row.anchor, row.anchor, w, h, row.screen, wasBelow);
            EXPECT_EQ(place.topLeft, row.topLeft) << row.what;
            EXPECT_EQ(place.below, wasBelow) << row.what;
        }
    }
}

}  // namespace
