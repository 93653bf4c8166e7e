/*
 * Checks the action rules as plain functions, without a window: names by index, the ids that may
 * run, the display group cycle, the show/hide flag and the memos to raise.
 */
#include "shell/actions.h"

#include <gtest/gtest.h>

namespace {

CMemoSummary Placed(int32_t placement) {
    CMemoSummary memo;
    memo.visible = true;
    memo.placement = placement;
    return memo;
}

TEST(Actions, NamesByIndex) {
    EXPECT_STREQ(ActionName(0), "新規 - テキスト入力");
    EXPECT_STREQ(ActionName(3), "新規 - 音声メモ");
    EXPECT_STREQ(ActionName(4), "全メモの表示／非表示");
    EXPECT_STREQ(ActionName(7), "表示グループの切替");
    EXPECT_STREQ(ActionName(-1), "");
    EXPECT_STREQ(ActionName(8), "");
}

// The accepted range is tested at both ends: 32802 and 32809 come back unchanged, their outer
// neighbours give 0. A valid id gives 0 too when the dialog flag is true.
TEST(Actions, OnlyActionIdsRunAndNeverWhileADialogIsOpen) {
    EXPECT_EQ(ActionToRun(32802, false), 32802);
    EXPECT_EQ(ActionToRun(32809, false), 32809);
    EXPECT_EQ(ActionToRun(32806, true), 0);
    EXPECT_EQ(ActionToRun(32801, false), 0);
    EXPECT_EQ(ActionToRun(32810, false), 0);
}

// Groups 2 and 3 have commands of their own, 32881 and 32882; the other rows, negative and too
// large ones included, fall back to 32880.
TEST(Actions, NextDisplayGroup) {
    const int rows[][2] = {{0, 32880}, {1, 32880}, {2, 32881}, {3, 32882}, {4, 32880}, {9, 32880}, {-2, 32880}};
    for (const auto& row : rows) EXPECT_EQ(NextDisplayGroupCommand(row[0]), row[1]) << row[0];
}

TEST(Actions, ShowHideToggleHidesFirstThenShowsTheGroup) {
    CShowAllToggle first = ToggleShowAll(1);  // the flag starts at 1
    EXPECT_EQ(first.memosShown, 0);
    EXPECT_FALSE(first.showDisplayGroup);
    CShowAllToggle second = ToggleShowAll(first.memosShown);
    EXPECT_EQ(second.memosShown, 1);
    EXPECT_TRUE(second.showDisplayGroup);
}

TEST(Actions, ActivateRaisesNormalMemosInListOrder) {
    std::vector<CMemoSummary> memos = {Placed(0), Placed(1), Placed(0), Placed(2), Placed(5), Placed(0)};
    memos[2].visible = false;  // a hidden memo is raised too, as the list says
    EXPECT_EQ(MemosToActivate(memos), (std::vector<size_t>{0, 2, 5}));
}

}  // namespace
