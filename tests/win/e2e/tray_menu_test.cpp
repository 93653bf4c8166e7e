// The tray menu as it opens, read inside the program by the probe hook:
// labels with hotkeys and counts, gray states, radio marks and the items
// of the hidden memos; and what choosing a hidden memo's item shows.
#include "kit.h"
#include "data_fixtures.h"
#include "memo_files.h"
#include "window_order.h"
#include "menu_expect.h"
#include "menu_probe.h"
#include "memo_windows.h"
#include "resource.h"
#include "screenshots.h"

namespace {

// Mnemonics of the tray menu's submenus.
const char kAllSubmenus[] = "ngvsioh";

class TrayMenuTest : public kit::CTacknoteTest {
protected:
    void TearDown() override {
        kit::CloseMenus(Process().Id());
        kit::CTacknoteTest::TearDown();
    }

    // Opens the tray menu with a right click on the icon, then each submenu
    // named by its mnemonic in turn; every popup is read as it opens.
    void OpenMenu(const std::string& submenus) {
        ASSERT_TRUE(probe_.Attach(MainWindow()));
        const size_t before = probe_.Popups().size();
        ::PostMessageA(MainWindow(), TNM_TRAY_NOTIFY, 0, WM_RBUTTONDOWN);
        ASSERT_TRUE(probe_.WaitForPopups(before + 1)) << "the tray menu did not open";
        menu_ = kit::WaitForMenuWindow(Process().Id());
        ASSERT_NE(menu_, nullptr);
        for (size_t i = 0; i < submenus.size(); ++i) {
            // Back to the top of the menu from the submenu opened before.
            if (i > 0) kit::PressMenuVirtualKey(menu_, VK_ESCAPE);
            const size_t seen = probe_.Popups().size();
            kit::PressMenuKey(menu_, submenus[i]);
            ASSERT_TRUE(probe_.WaitForPopups(seen + 1)) << "submenu " << submenus[i];
        }
    }

    const kit::CProbedItem& Item(int id) { return kit::ProbedItem(probe_, id); }
    const kit::CProbedPopup& PopupOf(int id) { return kit::ProbedPopupOf(probe_, id); }

    void ExpectItem(int id, const std::string& text, bool grayed) {
        const kit::CProbedItem& item = Item(id);
        EXPECT_EQ(item.text, text) << id;
        EXPECT_EQ(item.grayed, grayed) << id << " " << text;
    }

    void ExpectRadio(int first, int count, int checked) { kit::ExpectRadio(probe_, first, count, checked); }

    kit::CMenuProbe probe_;
    HWND menu_ = nullptr;
};

TEST_F(TrayMenuTest, FreshStartWithNoMemosAndAnEmptyClipboard) {
    ASSERT_TRUE(kit::EmptyClipboard());
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(OpenMenu(kAllSubmenus));

    // Without hotkeys; an empty clipboard has nothing to make a memo of.
    ExpectItem(ID_NEW_TEXT, "テキスト入力(&T)...\t(未設定)", false);
    ExpectItem(ID_NEW_CLIPBOARD, "クリップボード(&C)\t(未設定)", true);
    ExpectItem(ID_NEW_CAPTURE, "画面キャプチャー(&P)...\t(未設定)", false);
    ExpectItem(ID_NEW_VOICE, "音声メモ(&V)...\t(未設定)", false);
    ExpectItem(ID_NEW_BITMAP, "画像指定(&B)...", false);

    ExpectItem(ID_SHOW_GROUP_ALL, "全グループ(&G)\t0件", false);
    ExpectItem(ID_SHOW_GROUP_SECRET, "シークレット(&S)\t0件", false);
    ExpectItem(ID_SHOW_GROUP_1, "グループ &1\t0件", false);
    ExpectItem(ID_SHOW_GROUP_2, "グループ &2\t0件", false);
    ExpectItem(ID_SHOW_GROUP_3, "グループ &3\t0件", false);
    ExpectRadio(ID_SHOW_GROUP_ALL, 5, ID_SHOW_GROUP_ALL);
    ExpectItem(ID_HIDE_ALL, "全メモ一時非表示(&H)\t0件", true);

    const kit::CProbedPopup& hidden = PopupOf(ID_HIDDEN_NONE);
    ASSERT_EQ(hidden.size(), 3u);
    EXPECT_EQ(hidden[0].id, ID_SEARCH);
    EXPECT_FALSE(hidden[0].grayed);
    EXPECT_TRUE(hidden[1].separator);
    ExpectItem(ID_HIDDEN_NONE, "非表示メモ なし", true);

    for (int id = ID_ARRANGE_POS_LEFT; id <= ID_ARRANGE_TEXT_RIGHT; ++id) EXPECT_TRUE(Item(id).grayed) << id;
    EXPECT_TRUE(Item(ID_PIN_ALL).grayed);
    EXPECT_TRUE(Item(ID_UNPIN_ALL).grayed);

    ExpectRadio(ID_ACTION_FIRST, 8, ID_ACTION_FIRST);
    ExpectItem(ID_ACTION_NEXT_GROUP, "表示グループの切替(&G)", false);

    ExpectItem(ID_EXPORT_ALL, "全メモ内容の保存(&A)...", false);
    ExpectItem(ID_VIEW_LOG, "削除ログ等の参照(&R)...", false);
    ExpectItem(ID_OPTIONS, "オプション(&O)...", false);
    ExpectItem(ID_HELP_CONTENTS, "目次(&C)", false);
    ExpectItem(ID_ABOUT, "バージョン情報(&A)...", false);
    ExpectItem(ID_EXIT, "タックノートの終了(&X)", false);
}

class TrayMenuWithMemos : public TrayMenuTest {
protected:
    void SetUp() override {
        TrayMenuTest::SetUp();
        CMemoData pinned = kit::Memo("仕事A", 2, {300, 80, 400, 120});
        pinned.pinned = 1;
        PutFile("x.bmp", kit::BmpFileOf(kit::PackedDib(8, 8)));
        CMemoData picture = kit::Memo("", 3, {300, 260, 400, 300});
        picture.imageFile = DataPath("x.bmp");
        CMemoData planned = kit::Memo("{{%Y}}年の計画 \\\\\\ 下書き", 4, {300, 320, 400, 360});
        planned.alarmTime = CDateTime::FromParts(2099, 12, 25, 18, 0, 0);
        PutFile("Tacknote.tnd",
                kit::MemoFileBytes({kit::Memo("共通", 0, {300, 20, 400, 60}), pinned,
                                    kit::Memo("仕事B", 2, {300, 140, 400, 180}),
                                    kit::Memo("  買い物\r\n牛乳", 1, {300, 200, 400, 240}), picture, planned}));
        kit::WriteProfileInt("Common", "DisplayGrp", 2);
        kit::WriteProfileInt("Common", "TaskIcon", 6);
        kit::WriteProfileString("Common", "GroupName1", "仕事");
        kit::WriteProfileInt("HotKey", "Flag0", 2);  // Ctrl with a key the menus do not name
        kit::WriteProfileInt("HotKey", "VKey0", 0x91);
        kit::WriteProfileInt("HotKey", "Flag1", 6);  // Ctrl+Shift+A
        kit::WriteProfileInt("HotKey", "VKey1", 0x41);
        kit::WriteProfileInt("HotKey", "Flag2", 1);  // Alt+10key 0
        kit::WriteProfileInt("HotKey", "VKey2", 0x60);
        ASSERT_TRUE(kit::SetClipboardText("clipboard text"));
        ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", "2024/05/06 09:07:00");
        ASSERT_NO_FATAL_FAILURE(Start());
        ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", nullptr);
        ASSERT_TRUE(kit::WaitFor([&] { return MemoWindows().size() == 6 && kit::CountVisible(MemoWindows()) == 3; }));
    }

    // The memo windows in file order: shared, pinned, group 1, secret,
    // picture, planned.
    std::vector<HWND> Memos() { return kit::TopToBottom(MemoWindows()); }
};

TEST_F(TrayMenuWithMemos, CountsHotkeysGroupsAndHiddenMemos) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu(kAllSubmenus));

    ExpectItem(ID_NEW_TEXT, "テキスト入力(&T)...\tCtrl+(未設定)", false);
    ExpectItem(ID_NEW_CLIPBOARD, "クリップボード(&C)\tCtrl+Shift+A", false);
    ExpectItem(ID_NEW_CAPTURE, "画面キャプチャー(&P)...\tAlt+10key 0", false);
    ExpectItem(ID_NEW_VOICE, "音声メモ(&V)...\t(未設定)", false);

    // Outside secret counts hidden memos too; group 1 holds two.
    ExpectItem(ID_SHOW_GROUP_ALL, "全グループ(&G)\t5件", false);
    ExpectItem(ID_SHOW_GROUP_SECRET, "シークレット(&S)\t1件", false);
    ExpectItem(ID_SHOW_GROUP_1, "仕事\t2件", false);
    ExpectItem(ID_SHOW_GROUP_2, "グループ &2\t1件", false);
    ExpectItem(ID_SHOW_GROUP_3, "グループ &3\t1件", false);
    ExpectRadio(ID_SHOW_GROUP_ALL, 5, ID_SHOW_GROUP_1);
    ExpectItem(ID_HIDE_ALL, "全メモ一時非表示(&H)\t3件", false);

    // Two free memos can be arranged; one is pinned.
    for (int id = ID_ARRANGE_POS_LEFT; id <= ID_ARRANGE_TEXT_RIGHT; ++id) EXPECT_FALSE(Item(id).grayed) << id;
    EXPECT_FALSE(Item(ID_PIN_ALL).grayed);
    EXPECT_FALSE(Item(ID_UNPIN_ALL).grayed);
    ExpectRadio(ID_ACTION_FIRST, 8, ID_ACTION_ARRANGE);

    const kit::CProbedPopup& hidden = PopupOf(ID_HIDDEN_FIRST);
    ASSERT_EQ(hidden.size(), 5u);
    EXPECT_EQ(hidden[0].id, ID_SEARCH);
    EXPECT_TRUE(hidden[1].separator);
    EXPECT_EQ(hidden[2].id, ID_HIDDEN_FIRST);
    EXPECT_EQ(hidden[2].text, "[S] \t買い物");
    EXPECT_EQ(hidden[3].id, ID_HIDDEN_FIRST + 1);
    EXPECT_EQ(hidden[3].text, "[G2] \t" + DataPath("x.bmp"));
    EXPECT_EQ(hidden[4].id, ID_HIDDEN_FIRST + 2);
    EXPECT_EQ(hidden[4].text, "[G3] 2099/12/25 金 18:00\t2024年の計画");
    for (size_t i = 2; i < hidden.size(); ++i) EXPECT_FALSE(hidden[i].grayed) << i;
}

// The tray menu with its display-group submenu, as the display shows it:
// labels, counts, the radio mark and the highlight in the menu font. The
// picture in docs/ is made from this reference.
TEST_F(TrayMenuWithMemos, DrawnWithTheDisplayGroupSubmenu) {
    ASSERT_TRUE(kit::PlaceCursor(POINT{640, 120}));
    ASSERT_NO_FATAL_FAILURE(OpenMenu("g"));
    std::vector<HWND> menus;
    ASSERT_TRUE(kit::WaitFor([&] {
        menus = kit::MenuWindows(Process().Id());
        return menus.size() == 2;
    }));
    RECT area{};
    for (HWND menu : menus) {
        RECT r{};
        ASSERT_TRUE(::GetWindowRect(menu, &r));
        ::UnionRect(&area, &area, &r);
    }
    EXPECT_TRUE(kit::ScreenAreaMatches(area, "tray-menu", 24, 8));
}

TEST_F(TrayMenuWithMemos, ChosenHiddenMemoIsShown) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu("v"));
    // 検索, then the hidden memos; the separator is passed over.
    for (int i = 0; i < 2; ++i) kit::PressMenuVirtualKey(menu_, VK_DOWN);
    kit::PressMenuVirtualKey(menu_, VK_RETURN);
    const std::vector<HWND> memos = Memos();
    ASSERT_EQ(memos.size(), 6u);
    EXPECT_TRUE(kit::WaitFor([&] { return ::IsWindowVisible(memos[4]) != FALSE; }));
    EXPECT_FALSE(::IsWindowVisible(memos[3]));
    EXPECT_FALSE(::IsWindowVisible(memos[5]));
}

TEST_F(TrayMenuWithMemos, AnItemShowsTheMemoItWasMadeForAfterTheListChanged) {
    ASSERT_NO_FATAL_FAILURE(OpenMenu("v"));
    const std::vector<HWND> memos = Memos();
    ASSERT_EQ(memos.size(), 6u);
    // While the menu is open the secret memo comes up by other means.
    ::ShowWindow(memos[3], SW_SHOWNOACTIVATE);
    ASSERT_TRUE(kit::WaitFor([&] { return ::IsWindowVisible(memos[3]) != FALSE; }));
    ASSERT_TRUE(kit::CloseMenus(Process().Id()));

    // The item made for the picture memo still shows the picture memo,
    // though it is now the first hidden one.
    SendCommand(ID_HIDDEN_FIRST + 1);
    EXPECT_TRUE(::IsWindowVisible(memos[4]));
    EXPECT_FALSE(::IsWindowVisible(memos[5]));
    // The item of a memo no longer hidden shows nothing else.
    ::ShowWindow(memos[4], SW_HIDE);
    SendCommand(ID_HIDDEN_FIRST);
    EXPECT_FALSE(::IsWindowVisible(memos[4]));
    EXPECT_FALSE(::IsWindowVisible(memos[5]));
}

TEST_F(TrayMenuWithMemos, ClipboardItemFollowsWhatTheClipboardHolds) {
    ASSERT_TRUE(kit::EmptyClipboard());
    ASSERT_NO_FATAL_FAILURE(OpenMenu("n"));
    EXPECT_TRUE(Item(ID_NEW_CLIPBOARD).grayed);
    ASSERT_TRUE(kit::CloseMenus(Process().Id()));

    // A 1 x 1 bitmap, 24 bits.
    std::string dib(40 + 4, '\0');
    dib[0] = 40;
    dib[4] = 1;
    dib[8] = 1;
    dib[12] = 1;
    dib[14] = 24;
    ASSERT_TRUE(kit::SetClipboardDib(dib));
    ASSERT_NO_FATAL_FAILURE(OpenMenu("n"));
    EXPECT_FALSE(Item(ID_NEW_CLIPBOARD).grayed);
}

}  // namespace
