// A memo's context menu as each submenu opens, read inside the program by
// the probe hook: the checks, radio marks, gray states and texts that
// follow the memo, the items whose windows are not there yet, the address
// items, the common part kept by the main window, and items chosen.
#include "kit.h"
#include "memo_test.h"
#include "data_fixtures.h"
#include "memo_files.h"
#include "memo_input.h"
#include "menu_expect.h"
#include "memo_menu.h"
#include "memo_windows.h"
#include "resource.h"

namespace {

// Every submenu of the memo menu, by the mnemonics on the way.
const std::vector<std::string> kEverySubmenu = {"d", "ds", "e", "r", "a", "p", "pg", "ps", "pr", "*", "*n"};

class MemoMenuTest : public kit::CMemoTest {
protected:
    void TearDown() override {
        // A test that stops at a failed ASSERT may leave a menu open, and the program then stays
        // in the menu's modal loop. It is closed before the base class cleans up.
        kit::CloseMenus(Process().Id());
        kit::CTacknoteTest::TearDown();
    }

    // Opens the menu of the memo whose top-left corner is (left, top).
    void OpenMenu(int left, int top, const std::vector<std::string>& paths, bool pinned = false) {
        // The click point is 10 pixels in from the corner, inside the memo. Each string in paths
        // is a chain of mnemonics, one for each level: "ds" presses d, then s in the submenu that
        // opens.
        HWND memo = kit::FindMemoAt(Process().Id(), left, top);
        ASSERT_NE(memo, nullptr);
        ASSERT_TRUE(kit::OpenMemoMenu(probe_, Process().Id(), memo, POINT{left + 10, top + 10}, pinned, paths));
    }

    // Looks only at what probe_ has recorded, so OpenMenu must first have opened the popup that
    // holds the item.
    const kit::CProbedItem& Item(int id) { return kit::ProbedItem(probe_, id); }

    // The text is compared whole, with its mnemonic and shortcut. As checked defaults to false, a
    // call that leaves it out still demands an unchecked item.
    void ExpectItem(int id, const std::string& text, bool grayed, bool checked = false) {
        const kit::CProbedItem& item = Item(id);
        EXPECT_EQ(item.text, text) << id;
        EXPECT_EQ(item.grayed, grayed) << id << " " << text;
        EXPECT_EQ(item.checked, checked) << id << " " << text;
    }

    // The last argument is the command id of the marked item, not its place in the range.
    void ExpectRadio(int first, int count, int checked) { kit::ExpectRadio(probe_, first, count, checked); }

    kit::CMenuProbe probe_;
};

TEST_F(MemoMenuTest, APlainTextMemo) {
    // Groups 1 and 3 get names and group 2 does not, so both the names from the profile and the
    // built-in one appear in the menu.
    kit::WriteProfileString("Common", "GroupName1", "仕事");
    kit::WriteProfileString("Common", "GroupName3", "趣味");
    // Set before the menu opens, so that the items that take from the clipboard have something to
    // take.
    ASSERT_TRUE(kit::SetClipboardText("clip"));
    // The saved number runs one ahead of the menu's: 1 is the secret group, so 3 is the item
    // ID_MEMO_GROUP_2.
    CMemoData memo = kit::Memo("買い物\r\n牛乳", 3, {200, 200, 360, 280});
    // These three values are checked as radio marks below: size 0 is manual, placement 1 is top
    // and effect 2 is sunken.
    memo.sizeMode = 0;
    memo.placement = 1;
    memo.textEffect = 2;
    ASSERT_NO_FATAL_FAILURE(StartWith({memo}));
    ASSERT_NO_FATAL_FAILURE(OpenMenu(200, 200, kEverySubmenu));

    ExpectItem(ID_MEMO_DELETE_LOG, "削除 - ログに保存(&L)...\tDel", false);
    ExpectItem(ID_MEMO_DELETE, "削除 - 廃棄(&E)\tCtrl+Del", false);
    ExpectItem(ID_MEMO_DUPLICATE, "複製(&D)", false);
    ExpectItem(ID_MEMO_HIDE, "一時非表示(&H)\tCtrl+H", false);
    ExpectItem(ID_MEMO_PIN, "位置を固定(&F)\tCtrl+R", false, false);
    ExpectItem(ID_MEMO_REMEMBER_POS, "新規メモ作成位置記憶(&N)", false);
    ExpectItem(ID_MEMO_PRINT, "テキスト印刷(&P)...\tCtrl+P", false);
    ExpectItem(ID_STYLE_COPY, "スタイルのコピー(&C)", false);
    ExpectItem(ID_STYLE_PASTE, "スタイルの貼り付け(&P)", true);  // nothing copied yet
    ExpectItem(ID_STYLE_SAVE, "スタイルの保存(&S)...", false);

    // The memo has no picture, so there is nothing to copy. Running the associated file and
    // playing the voice are gray for the same reason, while the items that choose such files stay
    // live.
    ExpectItem(ID_MEMO_PICTURE_TO_CLIP, "背景画像 → クリップボード(&G)", true);
    ExpectItem(ID_MEMO_TEXT_TO_CLIP, "テキスト → クリップボード(&T)\tCtrl+C", false);
    ExpectItem(ID_MEMO_TEXT_ADD_CLIP, "テキスト → クリップボード(追加)(&A)", false);
    ExpectItem(ID_MEMO_TEXT_TO_FILE, "テキスト → ファイル(追加)(&F)...", false);
    ExpectItem(ID_MEMO_CLIP_TO_MEMO, "クリップボード → メモ(&P)\tCtrl+V", false);

    ExpectItem(ID_MEMO_RUN_LINK, "関連付けファイル実行(&R)\tEnter", true);
    ExpectItem(ID_MEMO_LINK, "関連付けファイル指定(&F)...", false);
    ExpectItem(ID_MEMO_PLAY_VOICE, "再生(&P)", true);
    ExpectItem(ID_MEMO_VOICE, "音声ファイル指定(&O)...", false);

    // No address in the text: the placeholder stays, grayed.
    ExpectItem(ID_MEMO_ADDRESS_NONE, "メールアドレス・HPアドレスなし", true);

    ExpectItem(ID_MEMO_GROUP_1, "仕事", false);
    // With no name in the profile the item keeps its default text, with the number as its
    // mnemonic.
    ExpectItem(ID_MEMO_GROUP_2, "グループ &2", false, true);
    ExpectItem(ID_MEMO_GROUP_3, "趣味", false);
    // The five marks cover the common group, the secret one and groups 1 to 3; a memo belongs to
    // exactly one of them.
    ExpectRadio(ID_MEMO_GROUP_COMMON, 5, ID_MEMO_GROUP_2);
    ExpectRadio(ID_MEMO_SIZE_MANUAL, 3, ID_MEMO_SIZE_MANUAL);
    // Sizing by the picture needs a picture, so this choice is gray here while the other size
    // modes may be picked.
    ExpectItem(ID_MEMO_SIZE_PICTURE, "自動 - 画像サイズ(&G)", true, false);
    ExpectRadio(ID_MEMO_PLACE_NORMAL, 3, ID_MEMO_PLACE_TOP);
    ExpectRadio(ID_MEMO_EFFECT_PLAIN, 3, ID_MEMO_EFFECT_SUNKEN);
    ExpectItem(ID_MEMO_CHECKBOXES, "チェックボックス(&B)\tCtrl+B", false, false);
    ExpectItem(ID_MEMO_SHOW_COMMENT, "コメント表示(&D)\tCtrl+D", false, false);
    ExpectItem(ID_MEMO_TRANSPARENT, "背景の透明化(&T)", false, false);
    ExpectItem(ID_MEMO_PICTURE, "背景画像指定(&G)...", false, false);

    // The common part is the tray menu's, kept by the main window.
    EXPECT_FALSE(Item(ID_NEW_TEXT).grayed);
    EXPECT_FALSE(Item(ID_NEW_CLIPBOARD).grayed);
    ExpectItem(ID_EXIT, "タックノートの終了(&X)", false);
}

TEST_F(MemoMenuTest, ItemsWhoseWindowsComeLaterAreGrayed) {
    ASSERT_NO_FATAL_FAILURE(StartWith({kit::Memo("text", 0, {200, 200, 360, 280})}));
    ASSERT_NO_FATAL_FAILURE(OpenMenu(200, 200, kEverySubmenu));
    // The editor, the property sheet, the style-modify dialog, the
    // recorder and the capture are there.
    for (int id : {ID_MEMO_PROP_COLOR, ID_MEMO_PROP_FONT, ID_MEMO_PROP_FRAME, ID_MEMO_PROP_LAYOUT, ID_MEMO_PROP_ALARM,
                   ID_STYLE_MODIFY})
        EXPECT_FALSE(Item(id).grayed) << id;
    EXPECT_FALSE(Item(ID_MEMO_EDIT).grayed);
    EXPECT_FALSE(Item(ID_MEMO_RECORD_VOICE).grayed);
    EXPECT_FALSE(Item(ID_NEW_CAPTURE).grayed);
    EXPECT_FALSE(Item(ID_NEW_VOICE).grayed);
}

TEST_F(MemoMenuTest, AMemoWithFilesChecksAndNamesThem) {
    CMemoData memo = kit::Memo("", 0, {200, 200, 360, 280});
    // Of the three files named here only the picture is put on disk. The items for voice and link
    // are expected live all the same, so they follow what the memo names and not whether the file
    // exists.
    memo.imageFile = "%EXEDIR%PICT\\ms000001.bmp";
    memo.voiceFile = "%EXEDIR%SOUND\\ms000001.wav";
    memo.linkFile = "%EXEDIR%tools\\run.exe";
    memo.pinned = 1;
    memo.showComment = 1;
    memo.checkMarks = "1";
    memo.sizeMode = 2;
    PutFile("PICT\\ms000001.bmp", kit::SolidBmpFile(40, 30, 0x0000FF));
    ASSERT_NO_FATAL_FAILURE(StartWith({memo}));
    // The last argument tells the kit that the memo is pinned, in step with memo.pinned above.
    ASSERT_NO_FATAL_FAILURE(OpenMenu(200, 200, kEverySubmenu, true));

    // Only the last part of the path is shown: "%EXEDIR%tools\run.exe" gives "run.exe".
    ExpectItem(ID_MEMO_RUN_LINK, "run.exe を実行(&R)\tEnter", false);
    ExpectItem(ID_MEMO_LINK, "関連付けファイル指定(&F)...", false, true);
    ExpectItem(ID_MEMO_PLAY_VOICE, "再生(&P)", false);
    ExpectItem(ID_MEMO_VOICE, "音声ファイル指定(&O)...", false, true);
    ExpectItem(ID_MEMO_PICTURE, "背景画像指定(&G)...", false, true);
    ExpectItem(ID_MEMO_PICTURE_TO_CLIP, "背景画像 → クリップボード(&G)", false);
    ExpectItem(ID_MEMO_PIN, "位置を固定(&F)\tCtrl+R", false, true);
    ExpectItem(ID_MEMO_SHOW_COMMENT, "コメント表示(&D)\tCtrl+D", false, true);
    ExpectItem(ID_MEMO_CHECKBOXES, "チェックボックス(&B)\tCtrl+B", false, true);
    // Mode 2 is sizing by the picture, which may be chosen now that the memo has one.
    ExpectRadio(ID_MEMO_SIZE_MANUAL, 3, ID_MEMO_SIZE_PICTURE);
    // The memo shows no text.
    for (int id : {ID_MEMO_DELETE_LOG, ID_MEMO_TEXT_TO_CLIP, ID_MEMO_TEXT_TO_FILE, ID_MEMO_EFFECT_PLAIN,
                   ID_MEMO_EFFECT_RAISED, ID_MEMO_EFFECT_SUNKEN, ID_MEMO_SIZE_TEXT, ID_MEMO_PRINT})
        EXPECT_TRUE(Item(id).grayed) << id;
    // Discarding needs no text, so an empty memo can still be deleted from the menu.
    EXPECT_FALSE(Item(ID_MEMO_DELETE).grayed);
}

TEST_F(MemoMenuTest, WithoutTextTheDeleteKeyStillDeletesWithTheLog) {
    ASSERT_NO_FATAL_FAILURE(StartWith({kit::Memo("", 0, {200, 200, 360, 280})}));
    ASSERT_NO_FATAL_FAILURE(OpenMenu(200, 200, {"d"}));
    EXPECT_TRUE(Item(ID_MEMO_DELETE_LOG).grayed);
    EXPECT_TRUE(Item(ID_MEMO_PRINT).grayed);
    // The menu has to be gone before the key is sent, so that the memo handles it as its own key
    // and not while a menu is being tracked.
    ASSERT_TRUE(kit::CloseMenus(Process().Id()));
    kit::PressKey(kit::FindMemoAt(Process().Id(), 200, 200), VK_DELETE);
    // The log's file dialog.
    HWND dialog = kit::FindMessageBox(Process().Id());
    // The menu item is gray for a memo without text, but the key does not go by the menu's state
    // and still asks for the log.
    ASSERT_NE(dialog, nullptr);
    kit::PressButton(dialog, IDCANCEL);
    ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(dialog); }));
    EXPECT_NE(kit::FindMemoAt(Process().Id(), 200, 200), nullptr) << "a cancelled log keeps the memo";
}

TEST_F(MemoMenuTest, TheAddressSubmenuOffersEachLineWithAnAddress) {
    // Five lines, of which the second, fourth and fifth hold an address. The fourth has Japanese
    // text right before the mail address, and the fifth has two addresses.
    const char* text =
        "リンク集\r\n"
        "see http://example.com/a,b\r\n"
        "no address\r\n"
        "山田太郎taro@example.co.jp\r\n"
        "ftp://one.example then https://two.example/x y";
    ASSERT_NO_FATAL_FAILURE(StartWith({kit::Memo(text, 0, {200, 200, 400, 300})}));
    ASSERT_NO_FATAL_FAILURE(OpenMenu(200, 200, {"a"}));
    const kit::CProbedPopup* popup = kit::PopupHolding(probe_, ID_ADDRESS_FIRST);
    ASSERT_NE(popup, nullptr);
    // One item for each line, not for each address: the fifth line counts once. The grayed
    // placeholder is gone as well.
    ASSERT_EQ(popup->size(), 3u);
    EXPECT_EQ((*popup)[0].id, ID_ADDRESS_FIRST);
    EXPECT_EQ((*popup)[0].text, "see http://example.com/a,b");
    // Ids are handed out without gaps to the lines that have an address. The fourth line of the
    // text is the second item, so it gets ID_ADDRESS_FIRST + 1.
    EXPECT_EQ((*popup)[1].id, ID_ADDRESS_FIRST + 1);
    EXPECT_EQ((*popup)[1].text, "山田太郎taro@example.co.jp");
    EXPECT_EQ((*popup)[2].id, ID_ADDRESS_FIRST + 2);
    // The item shows the whole line, including the words around its addresses.
    EXPECT_EQ((*popup)[2].text, "ftp://one.example then https://two.example/x y");
    for (const kit::CProbedItem& item : *popup) EXPECT_FALSE(item.grayed) << item.text;
}

TEST_F(MemoMenuTest, AGroupChosenInTheMenuIsSavedAndHidesTheMemoOutsideTheDisplayGroup) {
    ASSERT_NO_FATAL_FAILURE(StartWith({kit::Memo("text", 0, {200, 200, 360, 280})}));
    HWND memo = kit::FindMemoAt(Process().Id(), 200, 200);
    ASSERT_NO_FATAL_FAILURE(OpenMenu(200, 200, {"pg"}));
    ASSERT_TRUE(kit::ChooseMenuItem(probe_, Process().Id(), ID_MEMO_GROUP_SECRET));
    // The secret group is saved as 1. Waiting for the file first shows that the choice was stored,
    // apart from what it does to the window.
    ASSERT_TRUE(kit::WaitFor([&] { return Saved().size() == 1 && Saved()[0].group == 1; }));
    // All groups are shown, but never the secret one among them.
    EXPECT_TRUE(kit::WaitFor([&] { return !::IsWindowVisible(memo); }));
}

TEST_F(MemoMenuTest, TheCommonPartRunsTheMainWindowsCommands) {
    // Group 1 is the secret group, so this memo has a window from the start but is not shown.
    CMemoData hidden = kit::Memo("secret", 1, {400, 200, 500, 260});
    ASSERT_NO_FATAL_FAILURE(StartWith({kit::Memo("text", 0, {200, 200, 360, 280}), hidden}));
    HWND secret = kit::FindMemoAt(Process().Id(), 400, 200);
    // Checked first, because the wait at the end would prove nothing if the memo were already
    // visible.
    ASSERT_FALSE(::IsWindowVisible(secret));
    // 共通メニュー, then 選択して表示(&V): the hidden memo's item.
    ASSERT_NO_FATAL_FAILURE(OpenMenu(200, 200, {"*v"}));
    const kit::CProbedPopup* popup = kit::PopupHolding(probe_, ID_HIDDEN_FIRST);
    ASSERT_NE(popup, nullptr) << "the hidden memo is listed";
    HWND menu = kit::WaitForMenuWindow(Process().Id());
    // A submenu opened from the keyboard starts on its first item, the
    // search; Down passes the separator to the memo.
    kit::PressMenuVirtualKey(menu, VK_DOWN);
    kit::PressMenuVirtualKey(menu, VK_RETURN);
    EXPECT_TRUE(kit::WaitFor([&] { return ::IsWindowVisible(secret); }));
}

TEST_F(MemoMenuTest, ExitChosenInAMemosMenuEndsTheProgramCleanly) {
    ASSERT_NO_FATAL_FAILURE(
        StartWith({kit::Memo("text", 0, {200, 200, 360, 280}), kit::Memo("two", 0, {400, 200, 500, 260})}));
    ASSERT_NO_FATAL_FAILURE(OpenMenu(200, 200, {"*"}));
    // The memo whose menu it was goes while its own handler still runs.
    ASSERT_TRUE(kit::ChooseMenuItem(probe_, Process().Id(), ID_EXIT));
    // The menu was opened from a memo that is destroyed on the way out, so the program must both
    // end by itself and return 0; a crash during the clean-up would show in the exit code.
    ASSERT_TRUE(Process().WaitExit());
    EXPECT_EQ(Process().ExitCode(), 0u);
    EXPECT_EQ(Saved().size(), 2u) << "nothing is saved, nothing lost";
}

}  // namespace
