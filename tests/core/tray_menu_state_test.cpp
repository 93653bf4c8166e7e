/*
 * Checks how labels, gray states and radio marks of the tray menu follow from a list of memo
 * summaries and one input record. TrayMenuState returns item states looked up by command id, and
 * beside them the entries for hidden memos, each tied to its memo by a key. The tests build their
 * data with Memo and Input and mostly read the result through Item. An id that Find does not know
 * is an item the menu keeps as it was loaded.
 */
#include "shell/tray_menu_state.h"

#include <gtest/gtest.h>

#include "settings/hotkey_text.h"

namespace {

CMemoSummary Memo(bool visible, bool pinned, int32_t group, const std::string& text = "memo") {
    CMemoSummary memo;
    memo.visible = visible;
    memo.pinned = pinned;
    memo.group = group;
    memo.displayText = text;
    return memo;
}

// Every hotkey starts with the text for "not set", so a test that fills one slot also shows that
// the other items are unaffected.
CTrayMenuInput Input() {
    CTrayMenuInput input;
    for (std::string& text : input.hotkeyTexts) text = HotkeyText(0, 0);
    input.groupNames[0] = "グループ &1";
    input.groupNames[1] = "グループ &2";
    input.groupNames[2] = "グループ &3";
    return input;
}

const CMenuItemState& Item(const CTrayMenu& menu, int id) {
    const CMenuItemState* item = menu.state.Find(id);
    EXPECT_NE(item, nullptr) << id;
    // EXPECT_NE does not stop the test, so a missing item still needs something to return. It is
    // static because the function returns a reference.
    static const CMenuItemState missing;
    return item ? *item : missing;
}

TEST(TrayCounts, CountsByVisibilityPinAndGroup) {
    const std::vector<CMemoSummary> memos = {
        Memo(true, false, 0), Memo(true, true, 1),   Memo(false, false, 2), Memo(false, true, 1),
        Memo(true, false, 4), Memo(false, false, 3), Memo(true, true, 7),
    };
    // Free and pinned count visible memos only: the hidden pinned memo of group 1 adds to hidden
    // and secret but not to pinned. Secret is group 1 whether shown or not, and group[0] to
    // group[2] hold groups 2 to 4. Group 7 has no slot there but still counts as outside the
    // secret group, hence 7 - 2 = 5.
    CTrayCounts c = CountMemos(memos);
    EXPECT_EQ(c.shown, 4);
    EXPECT_EQ(c.hidden, 3);
    EXPECT_EQ(c.free, 2);
    EXPECT_EQ(c.pinned, 2);
    EXPECT_EQ(c.secret, 2);
    EXPECT_EQ(c.outsideSecret, 5);
    EXPECT_EQ(c.group[0], 1);
    EXPECT_EQ(c.group[1], 1);
    EXPECT_EQ(c.group[2], 1);
}

TEST(TrayMenuState, CreationItemsCarryTheHotkeys) {
    CTrayMenuInput input = Input();
    input.hotkeyTexts[1] = HotkeyText(6, 0x41);
    CTrayMenu menu = TrayMenuState({}, input);
    EXPECT_EQ(Item(menu, 32772).label, "テキスト入力(&T)...\t(未設定)");
    EXPECT_EQ(Item(menu, 32773).label, "クリップボード(&C)\tCtrl+Shift+A");
    EXPECT_EQ(Item(menu, 32798).label, "画面キャプチャー(&P)...\t(未設定)");
    EXPECT_EQ(Item(menu, 32864).label, "音声メモ(&V)...\t(未設定)");
    EXPECT_TRUE(Item(menu, 32772).relabel);
    EXPECT_EQ(menu.state.Find(32775), nullptr);  // "画像指定(&B)..." keeps its text
}

TEST(TrayMenuState, ClipboardItemNeedsTextOrBitmap) {
    // Each row holds clipboard text, clipboard bitmap and the expected gray state.
    const bool rows[][3] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
    for (const auto& row : rows) {
        CTrayMenuInput input = Input();
        input.clipboardText = row[0];
        input.clipboardDib = row[1];
        EXPECT_EQ(Item(TrayMenuState({}, input), 32773).grayed, row[2]) << row[0] << row[1];
    }
}

TEST(TrayMenuState, ArrangeNeedsTwoFreeMemos) {
    std::vector<CMemoSummary> memos = {Memo(true, false, 0), Memo(true, true, 0), Memo(false, false, 0)};
    // Of the three memos only the first is both visible and unpinned, one short of the two needed.
    CTrayMenu one = TrayMenuState(memos, Input());
    for (int id = 32834; id <= 32837; ++id) EXPECT_TRUE(Item(one, id).grayed) << id;
    // The second free memo is in another group, which makes no difference to arranging.
    memos.push_back(Memo(true, false, 2));
    CTrayMenu two = TrayMenuState(memos, Input());
    for (int id = 32834; id <= 32837; ++id) EXPECT_FALSE(Item(two, id).grayed) << id;
}

TEST(TrayMenuState, CountsInLabelsAndPinItems) {
    const std::vector<CMemoSummary> memos = {Memo(true, true, 2), Memo(true, true, 2), Memo(false, false, 2),
                                             Memo(true, true, 1), Memo(false, false, 4)};
    CTrayMenuInput input = Input();
    input.groupNames[0] = "仕事";
    // Group labels include hidden memos: group 2 has two shown and one hidden, so 3. The label for
    // all groups leaves out the secret memo, 5 - 1 = 4, while the hide-all label counts just the
    // three visible ones.
    CTrayMenu menu = TrayMenuState(memos, input);
    EXPECT_EQ(Item(menu, 32880).label, "仕事\t3件");
    EXPECT_EQ(Item(menu, 32881).label, "グループ &2\t0件");
    EXPECT_EQ(Item(menu, 32882).label, "グループ &3\t1件");
    EXPECT_EQ(Item(menu, 32878).label, "全グループ(&G)\t4件");
    EXPECT_EQ(Item(menu, 32879).label, "シークレット(&S)\t1件");
    EXPECT_EQ(Item(menu, 32823).label, "全メモ一時非表示(&H)\t3件");
    EXPECT_FALSE(Item(menu, 32823).grayed);
    EXPECT_TRUE(Item(menu, 32789).grayed);  // every visible memo is pinned
    EXPECT_FALSE(Item(menu, 32790).grayed);
}

TEST(TrayMenuState, NothingShownGraysHideAllAndUnpin) {
    CTrayMenu menu = TrayMenuState({Memo(false, true, 0)}, Input());
    EXPECT_EQ(Item(menu, 32823).label, "全メモ一時非表示(&H)\t0件");
    EXPECT_TRUE(Item(menu, 32823).grayed);
    EXPECT_TRUE(Item(menu, 32789).grayed);
    EXPECT_TRUE(Item(menu, 32790).grayed);  // a hidden pinned memo does not count
}

TEST(TrayMenuState, DisplayGroupRadioTreatsOutOfRangeAsAllGroups) {
    // Pairs of display group and the id that gets the mark. Inside the range the id is 32878 plus
    // the group, so 3 gives 32881. The values 5 and -1 fall back to 32878.
    const int rows[][2] = {{0, 32878}, {3, 32881}, {4, 32882}, {5, 32878}, {-1, 32878}};
    for (const auto& row : rows) {
        CTrayMenuInput input = Input();
        input.displayGroup = row[0];
        CTrayMenu menu = TrayMenuState({}, input);
        for (int id = 32878; id <= 32882; ++id)
            EXPECT_EQ(Item(menu, id).mark, id == row[1] ? EMenuMark::radio : EMenuMark::none) << row[0] << " " << id;
    }
}

TEST(TrayMenuState, ClickActionOutOfRangeMarksNone) {
    CTrayMenuInput input = Input();
    // One past the last action, 7. Unlike the display group, this setting has no fallback item to
    // mark.
    input.taskIcon = 8;
    CTrayMenu menu = TrayMenuState({}, input);
    for (int id = 32802; id <= 32809; ++id) EXPECT_EQ(Item(menu, id).mark, EMenuMark::none) << id;
}

TEST(TrayMenuState, NoHiddenMemoKeepsThePlaceholder) {
    CTrayMenu menu = TrayMenuState({Memo(true, false, 0)}, Input());
    EXPECT_TRUE(menu.hiddenItems.empty());
    EXPECT_EQ(menu.state.Find(32871), nullptr);  // stays grayed as loaded
}

TEST(TrayMenuState, HiddenMemoTexts) {
    struct Row {
        int32_t group;
        const char* displayText;
        const char* imageFile;
        const char* alarm;
        const char* text;
    };
    // The text is a group tag, the alarm summary, a tab and then the first line that is not blank,
    // without its leading white space. If the memo text is blank, the image path takes its place.
    // Group 9 has no tag, so its text begins with the tab.
    const Row rows[] = {
        {1, "買い物\r\n卵\r\n牛乳", "", "", "[S] \t買い物"},
        {0, "", "C:\\x.bmp", "", "[共] \tC:\\x.bmp"},
        {2, " \t\r\n  会議", "", "毎月 5日 08:30", "[G1] 毎月 5日 08:30\t会議"},
        {3, "   ", "D:\\p.bmp", "", "[G2] \tD:\\p.bmp"},
        {4, "表\r\n", "", "", "[G3] \t表"},
        {9, "x", "", "", "\tx"},
    };
    for (const Row& row : rows) {
        CMemoSummary memo = Memo(false, false, row.group, row.displayText);
        memo.imageFile = row.imageFile;
        memo.alarmSummary = row.alarm;
        EXPECT_EQ(HiddenMemoText(memo), row.text) << row.displayText;
    }
}

TEST(TrayMenuState, HiddenItemsRememberTheirMemos) {
    std::vector<CMemoSummary> memos = {Memo(false, false, 0, "A"), Memo(true, false, 0, "V"),
                                       Memo(false, false, 1, "B"), Memo(false, false, 0, "C")};
    // Keys differ from list positions, so mixing the two up would fail below. The visible memo,
    // key 101, is skipped without leaving a gap in the ids.
    for (size_t i = 0; i < memos.size(); ++i) memos[i].key = 100 + i;
    CTrayMenu menu = TrayMenuState(memos, Input());
    ASSERT_EQ(menu.hiddenItems.size(), 3u);
    const int ids[] = {35000, 35001, 35002};
    const uint64_t keys[] = {100, 102, 103};
    const char* texts[] = {"[共] \tA", "[S] \tB", "[共] \tC"};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(menu.hiddenItems[k].ref.id, ids[k]);
        EXPECT_EQ(menu.hiddenItems[k].ref.key, keys[k]);
        EXPECT_EQ(menu.hiddenItems[k].text, texts[k]);
    }
    std::vector<CHiddenMemoRef> refs = menu.HiddenRefs();
    // Id 35001 leads to the second entry, that entry to key 102, and the key to position 2 in the
    // memo list.
    EXPECT_EQ(HiddenMemoToShow(35001, refs, memos), 2u);
}

TEST(TrayMenuState, AtMostFiveHundredHiddenItems) {
    std::vector<CMemoSummary> memos(501, Memo(false, false, 0));
    CTrayMenu menu = TrayMenuState(memos, Input());
    ASSERT_EQ(menu.hiddenItems.size(), 500u);
    // Ids run from 35000, so the 500th entry has 35499 and the 501st memo gets none.
    EXPECT_EQ(menu.hiddenItems.back().ref.id, 35499);
}

}  // namespace
