// Decided menu states put into the real tray menu: only the popup's own
// items change, ids and positions stay, marks and gray states are set and
// cleared.
#include <windows.h>

#include <gtest/gtest.h>

#include "framework/menu_apply.h"
#include "resource.h"

namespace {

// Each test gets its own freshly loaded copy of the tray menu, so changes made by one never show
// in another. The three popup handles belong to menu_.
class MenuApplyTest : public ::testing::Test {
protected:
    void SetUp() override {
        menu_ = ::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_TRAY_MENU));
        ASSERT_NE(menu_, nullptr);
        top_ = ::GetSubMenu(menu_, 0);
        creation_ = ::GetSubMenu(top_, 0);
        groups_ = ::GetSubMenu(top_, 1);
    }
    // Destroying the menu takes its submenus with it, so the popups need no release of their own.
    void TearDown() override { ::DestroyMenu(menu_); }

    // A missing id gives all bits set, so a flag test would then pass. Ask only for items the
    // popup or its submenus hold.
    UINT State(HMENU popup, int id) { return ::GetMenuState(popup, id, MF_BYCOMMAND); }
    // The radio bullet is part of an item's type, while the check mark is part of its state, hence
    // a second query.
    UINT Type(HMENU popup, int id) {
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE;
        ::GetMenuItemInfoA(popup, id, FALSE, &info);
        return info.fType;
    }

    HMENU menu_ = nullptr, top_ = nullptr, creation_ = nullptr, groups_ = nullptr;
};

TEST_F(MenuApplyTest, FindsItemsOfThePopupItselfOnly) {
    // Positions count from 0 and include separators.
    EXPECT_EQ(MenuPosition(creation_, ID_NEW_BITMAP), 4);
    EXPECT_EQ(MenuPosition(groups_, ID_HIDE_ALL), 6);
    EXPECT_EQ(MenuPosition(top_, ID_NEW_BITMAP), -1);  // in a submenu of it
    EXPECT_EQ(MenuPosition(top_, ID_EXIT), 10);
}

TEST_F(MenuApplyTest, RelabelsGraysAndMarksInPlace) {
    CMenuState state;
    state.Relabel(ID_NEW_CLIPBOARD, "クリップボード(&C)\tCtrl+Shift+A");
    state.Gray(ID_NEW_CLIPBOARD, true);
    // The last argument picks the marked item: 2 marks ID_SHOW_GROUP_1, and 0 further down marks
    // ID_SHOW_GROUP_ALL itself.
    state.Radio(ID_SHOW_GROUP_ALL, 5, 2);
    state.Gray(ID_HIDE_ALL, true);
    // One state serves both popups, each taking just the entries for its own items.
    ApplyMenuState(creation_, state);
    ApplyMenuState(groups_, state);

    EXPECT_EQ(MenuItemText(creation_, 1), "クリップボード(&C)\tCtrl+Shift+A");
    EXPECT_EQ(::GetMenuItemID(creation_, 1), static_cast<UINT>(ID_NEW_CLIPBOARD));
    EXPECT_TRUE(State(creation_, ID_NEW_CLIPBOARD) & MF_GRAYED);
    EXPECT_EQ(MenuItemText(creation_, 0), "テキスト入力(&T)...");  // not listed: as loaded
    EXPECT_TRUE(State(groups_, ID_SHOW_GROUP_1) & MF_CHECKED);
    EXPECT_TRUE(Type(groups_, ID_SHOW_GROUP_1) & MFT_RADIOCHECK);
    EXPECT_FALSE(State(groups_, ID_SHOW_GROUP_ALL) & MF_CHECKED);
    EXPECT_TRUE(State(groups_, ID_HIDE_ALL) & MF_GRAYED);
    // A separator is asked for by position, and it still stands just before ID_HIDE_ALL at 6.
    EXPECT_TRUE(::GetMenuState(groups_, 5, MF_BYPOSITION) & MF_SEPARATOR);

    // Marks and gray states go again when the state says so.
    CMenuState next;
    next.Radio(ID_SHOW_GROUP_ALL, 5, 0);
    next.Gray(ID_HIDE_ALL, false);
    ApplyMenuState(groups_, next);
    EXPECT_FALSE(State(groups_, ID_SHOW_GROUP_1) & MF_CHECKED);
    EXPECT_FALSE(Type(groups_, ID_SHOW_GROUP_1) & MFT_RADIOCHECK);
    EXPECT_TRUE(State(groups_, ID_SHOW_GROUP_ALL) & MF_CHECKED);
    EXPECT_FALSE(State(groups_, ID_HIDE_ALL) & MF_GRAYED);
}

// ID_HIDE_ALL sits in a sibling popup and ID_EXIT in the parent, so applying to creation_ must
// reach neither.
TEST_F(MenuApplyTest, StatesForOtherPopupsChangeNothing) {
    CMenuState state;
    state.Relabel(ID_HIDE_ALL, "elsewhere");
    state.Gray(ID_EXIT, true);
    ApplyMenuState(creation_, state);
    EXPECT_EQ(MenuItemText(groups_, 6), "全メモ一時非表示(&H)");
    EXPECT_FALSE(State(top_, ID_EXIT) & MF_GRAYED);
}

}  // namespace
