// The resources come out of windres and the A API as the CP932 texts the
// program shows: menus with their tabs, trail bytes 0x5C and ids.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "framework/strings.h"
#include "resource.h"

namespace {

// MF_BYCOMMAND also looks through the submenus of the menu given, so an item is found from any
// menu above it. An id that isn't there leaves the zeroed buffer alone and gives an empty string.
std::string ItemText(HMENU menu, UINT id) {
    char text[256] = {};
    ::GetMenuStringA(menu, id, text, sizeof text, MF_BYCOMMAND);
    return text;
}

// For items that open a submenu, which are named by their place, counted from 0 with separators
// included.
std::string PopupText(HMENU menu, int position) {
    char text[256] = {};
    ::GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

TEST(Resources, MemoMenuTextsAndPlaces) {
    HMENU menu = ::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MEMO_MENU));
    ASSERT_NE(menu, nullptr);
    HMENU popup = ::GetSubMenu(menu, 0);
    // The tab stays in the string: it parts the item's text from the key shown at the right edge.
    EXPECT_EQ(ItemText(popup, ID_MEMO_DELETE_LOG), "削除 - ログに保存(&L)...\tDel");
    EXPECT_EQ(ItemText(popup, ID_MEMO_TEXT_ADD_CLIP), "テキスト → クリップボード(追加)(&A)");
    EXPECT_EQ(ItemText(popup, ID_MEMO_PLACE_DESKTOP), "デスクトップに貼り付く(&P)");
    EXPECT_EQ(ItemText(popup, ID_SHOW_GROUP_ALL), "全グループ(&G)");
    EXPECT_EQ(PopupText(popup, 3), "アドレス(&A)");
    HMENU address = ::GetSubMenu(popup, 3);
    // The cast keeps both sides unsigned, as GetMenuItemID returns a UINT.
    EXPECT_EQ(::GetMenuItemID(address, 0), static_cast<UINT>(ID_MEMO_ADDRESS_NONE));
    // GetMenuState returns -1 for a place that doesn't exist, which has the grayed bit set too;
    // the id checked above shows that the item is there.
    EXPECT_TRUE(::GetMenuState(address, 0, MF_BYPOSITION) & MF_GRAYED);
    ::DestroyMenu(menu);
}

TEST(Resources, TrayMenuTextsAndPlaces) {
    HMENU menu = ::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_TRAY_MENU));
    ASSERT_NE(menu, nullptr);
    HMENU popup = ::GetSubMenu(menu, 0);
    EXPECT_EQ(PopupText(popup, 1), "表示グループ(&G)");
    HMENU hidden = ::GetSubMenu(popup, 2);
    EXPECT_EQ(::GetMenuItemID(hidden, 2), static_cast<UINT>(ID_HIDDEN_NONE));
    EXPECT_EQ(ItemText(popup, ID_ACTION_SHOW_HIDE), "全メモの表示／非表示(&H)");
    EXPECT_EQ(ItemText(popup, ID_EXIT), "タックノートの終了(&X)");
    ::DestroyMenu(menu);
}

TEST(Resources, BlinkMenuAndBitmaps) {
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    HMENU menu = ::LoadMenuA(instance, MAKEINTRESOURCEA(IDR_BLINK_MENU));
    ASSERT_NE(menu, nullptr);
    // Asked of the loaded menu itself, not of a popup inside it.
    EXPECT_EQ(ItemText(menu, ID_ALARM_CONFIRM), "■■ 確認 ■■(&K)");
    ::DestroyMenu(menu);
    struct Case {
        int id;
        // Width and height in pixels; the bitmaps are square.
        int size;
    } bitmaps[] = {{IDB_VOICE, 16}, {IDB_CHECK_ON, 13}, {IDB_CHECK_OFF, 13}};
    for (const Case& c : bitmaps) {
        HBITMAP bitmap = ::LoadBitmapA(instance, MAKEINTRESOURCEA(c.id));
        ASSERT_NE(bitmap, nullptr) << c.id;
        BITMAP info{};
        ::GetObjectA(bitmap, sizeof info, &info);
        EXPECT_EQ(info.bmWidth, c.size);
        EXPECT_EQ(info.bmHeight, c.size);
        ::DeleteObject(bitmap);
    }
    // Counts through the ids, so the tray icons from ALL to GROUP3 must keep consecutive numbers
    // in resource.h.
    for (int id = IDI_TRAY_ALL; id <= IDI_TRAY_GROUP3; ++id)
        EXPECT_NE(::LoadImageA(instance, MAKEINTRESOURCEA(id), IMAGE_ICON, 16, 16, 0), nullptr) << id;
}

// The input-assist bar's prompts: the status-bar text, then after a line
// break the tool tip.
TEST(Resources, InputAssistPrompts) {
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    // The half-width katakana are one byte each in CP932 and the other Japanese characters two;
    // the comparison is byte for byte.
    EXPECT_EQ(LoadStr(instance, IDC_CALENDAR_DAY), "左ｸﾘｯｸ：日付＋ﾏｸﾛ / 右ｸﾘｯｸ：日付 挿入");
    EXPECT_EQ(LoadStr(instance, IDC_ASSIST_SPIN), "先月又は次月のｶﾚﾝﾀﾞを表示");
    EXPECT_EQ(LoadStr(instance, IDC_ASSIST_ALARM_SYNC), "ｱﾗｰﾑ日付を同時にｾｯﾄする");
    EXPECT_EQ(LoadStr(instance, IDC_ASSIST_STRINGS), "指定文字列を挿入\n文字列挿入");
}

}  // namespace
