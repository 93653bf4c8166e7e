/*
 * Checks how a click on the tray icon becomes a menu command and how the tooltip names the action
 * stored for it. Stored values 0 to 7 correspond to command ids 32802 to 32809. ClickActionValue
 * turns an id into a value, with -1 for a foreign id, and TrayClickCommand turns a value into an
 * id, with 0 when out of range.
 */
#include "shell/tray_click.h"

#include <gtest/gtest.h>

#include "shell/tray_menu_state.h"

namespace {

TEST(TrayTooltip, NamesTheClickAction) {
    EXPECT_EQ(TrayTooltip(6), "タックノート（自動整列）");
    EXPECT_EQ(TrayTooltip(0), "タックノート（新規 - テキスト入力）");
    EXPECT_EQ(TrayTooltip(7), "タックノート（表示グループの切替）");
    EXPECT_EQ(TrayTooltip(8), "タックノート（");
    EXPECT_EQ(TrayTooltip(-1), "タックノート（");
    for (int n = 0; n < 8; ++n) EXPECT_LE(TrayTooltip(n).size(), 127u) << n;
}

TEST(TrayClick, LeftPressRunsRightPressMenusRestIgnored) {
    struct Row {
        uint32_t message;
        bool dialogOpen;
        ETrayClick result;
    };
    // Button presses act, while releases, the double click and movement do not. An open dialog
    // silences the presses too.
    const Row rows[] = {
        {0x0201, false, ETrayClick::runAction}, {0x0204, false, ETrayClick::showMenu},
        {0x0202, false, ETrayClick::ignore},    {0x0205, false, ETrayClick::ignore},
        {0x0203, false, ETrayClick::ignore},    {0x0200, false, ETrayClick::ignore},
        {0x0201, true, ETrayClick::ignore},     {0x0204, true, ETrayClick::ignore},
    };
    for (const Row& row : rows) EXPECT_EQ(TrayClick(row.message, row.dialogOpen), row.result) << row.message;
}

TEST(TrayClick, CommandOnlyForAStoredValueInRange) {
    EXPECT_EQ(TrayClickCommand(0), 32802);
    EXPECT_EQ(TrayClickCommand(6), 32808);
    EXPECT_EQ(TrayClickCommand(8), 0);
    EXPECT_EQ(TrayClickCommand(-1), 0);
}

TEST(TrayClick, ChoosingVoiceMemoChecksItAndRenamesTheTip) {
    // 32805 - 32802 = 3, the value that then drives both tooltip and radio mark.
    int32_t taskIcon = ClickActionValue(32805);
    ASSERT_EQ(taskIcon, 3);
    EXPECT_EQ(TrayTooltip(taskIcon), "タックノート（新規 - 音声メモ）");
    CTrayMenuInput input;
    input.taskIcon = taskIcon;
    CTrayMenu menu = TrayMenuState({}, input);
    for (int id = 32802; id <= 32809; ++id) {
        const CMenuItemState* item = menu.state.Find(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->mark, id == 32805 ? EMenuMark::radio : EMenuMark::none) << id;
    }
    EXPECT_EQ(ClickActionValue(32801), -1);
    EXPECT_EQ(ClickActionValue(32810), -1);
}

}  // namespace
