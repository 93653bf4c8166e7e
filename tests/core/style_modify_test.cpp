/*
 * Checks the rules of the style list dialog without the dialog: which buttons are enabled for a
 * list size and selection, and which row is selected after a deletion. An index of -1 stands for
 * no selection in both directions.
 */
#include "dialogs/style_modify.h"

#include <gtest/gtest.h>

namespace {

// Up needs a row above and down a row below, so a single style can be neither moved up nor down,
// but still edited and removed.
TEST(StyleModify, ButtonsAtTheTopTheBottomAndBetween) {
    struct {
        size_t count;
        int selected;
        bool properties, remove, up, down;
    } rows[] = {
        {3, 0, true, true, false, true},
        {3, 1, true, true, true, true},
        {3, 2, true, true, true, false},
        {1, 0, true, true, false, false},
    };
    for (const auto& row : rows) {
        const CStyleButtons b = StyleModifyButtons(row.count, row.selected);
        EXPECT_TRUE(b.update);
        EXPECT_EQ(b.properties, row.properties) << row.selected;
        EXPECT_EQ(b.remove, row.remove) << row.selected;
        EXPECT_EQ(b.up, row.up) << row.selected;
        EXPECT_EQ(b.down, row.down) << row.selected;
        EXPECT_FALSE(b.clearFontLabel);
    }
}

TEST(StyleModify, EmptyListDisablesAllAndNoSelectionLeavesThem) {
    const CStyleButtons empty = StyleModifyButtons(0, -1);
    EXPECT_TRUE(empty.update);
    EXPECT_FALSE(empty.properties || empty.remove || empty.up || empty.down);
    EXPECT_TRUE(empty.clearFontLabel);
    // When update is false the caller leaves the buttons as they are; an index equal to the count
    // is out of range and treated like no selection.
    EXPECT_FALSE(StyleModifyButtons(4, -1).update);
    EXPECT_FALSE(StyleModifyButtons(4, 4).update);
}

// The second argument is the count left after the deletion: removing row 2 of three leaves 2, so
// the selection falls back to row 1.
TEST(StyleModify, SelectionAfterDelete) {
    EXPECT_EQ(SelectionAfterDelete(0, 2), 0);  // the next one moved up
    EXPECT_EQ(SelectionAfterDelete(1, 2), 1);
    EXPECT_EQ(SelectionAfterDelete(2, 2), 1);  // the last went: the new last
    EXPECT_EQ(SelectionAfterDelete(0, 0), -1);
}

}  // namespace
