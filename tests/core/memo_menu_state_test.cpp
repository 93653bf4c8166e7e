/*
 * Checks the menu state that MemoMenuState derives from a memo and the surroundings given in
 * CMemoMenuInput: labels, check and radio marks, and grayed items. A test typically starts from
 * Input(), changes a field or two, and looks up single items by their command number through Item.
 * An item that Find does not return is left as the menu has it, and some tests check for just
 * that. RunLinkLabel, which words the item for the linked file, also has a table of its own.
 */
#include "memowindow/memo_menu_state.h"

#include <gtest/gtest.h>

namespace {

// Text is present here, so an item that needs text is grayed only when a test asks for it. The
// three names belong to items 32875 to 32877, the last three of the five groups that begin at
// 32873.
CMemoMenuInput Input() {
    CMemoMenuInput input;
    input.displayTextEmpty = false;
    input.groupNames[0] = "仕事";
    input.groupNames[1] = "趣味";
    input.groupNames[2] = "グループ &3";
    return input;
}

// Returns a copy because callers often pass a temporary state, and a pointer into it would be
// invalid after the call. If the item is missing, the test fails but runs on with an empty state
// instead of following a null pointer.
CMenuItemState Item(const CMenuState& state, int id) {
    const CMenuItemState* item = state.Find(id);
    EXPECT_NE(item, nullptr) << id;
    return item ? *item : CMenuItemState{};
}

bool Grayed(const CMemoData& memo, const CMemoMenuInput& input, int id) {
    return Item(MemoMenuState(memo, input), id).grayed;
}

TEST(MemoMenuState, RingingOnlyNamesTheReminder) {
    CMemoMenuInput input = Input();
    input.ringing = true;
    input.recallMinutes = 30;
    CMenuState state = MemoMenuState(CMemoData(), input);
    // While the memo rings, the reminder item is the only one with a state. Its label takes the
    // minutes as a plain number, 30 or 5, without padding.
    ASSERT_EQ(state.Items().size(), 1u);
    EXPECT_EQ(Item(state, 32839).label, "30分後に再通知(&R)");
    input.recallMinutes = 5;
    EXPECT_EQ(Item(MemoMenuState(CMemoData(), input), 32839).label, "5分後に再通知(&R)");
}

TEST(MemoMenuState, GroupNamesAndUntouchedItems) {
    CMenuState state = MemoMenuState(CMemoData(), Input());
    EXPECT_EQ(Item(state, 32875).label, "仕事");
    EXPECT_EQ(Item(state, 32876).label, "趣味");
    EXPECT_EQ(Item(state, 32877).label, "グループ &3");
    // The first two groups have fixed names, so their items keep the text they have in the menu.
    EXPECT_FALSE(Item(state, 32873).relabel);
    EXPECT_EQ(state.Find(32784), nullptr);  // the address placeholder stays grayed
    EXPECT_EQ(state.Find(32772), nullptr);  // application items are the tray's
    EXPECT_EQ(state.Find(32839), nullptr);
}

TEST(MemoMenuState, ChecksFollowTheFields) {
    struct Row {
        int id;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*set)(CMemoData&);
    };
    const Row rows[] = {
        {32778, [](CMemoData& m) { m.imageFile = "a.bmp"; }}, {32868, [](CMemoData& m) { m.voiceFile = "a.wav"; }},
        {32869, [](CMemoData& m) { m.linkFile = "a.exe"; }},  {32810, [](CMemoData& m) { m.pinned = 1; }},
        {32831, [](CMemoData& m) { m.transparent = 1; }},     {32832, [](CMemoData& m) { m.showComment = 1; }},
        {32888, [](CMemoData& m) { m.checkMarks = "1"; }},
    };
    for (const Row& row : rows) {
        // A new memo per row makes sure that the mark comes from this one field. No file is
        // created for the names used, so the marks follow the field and not the disk.
        CMemoData memo;
        EXPECT_EQ(Item(MemoMenuState(memo, Input()), row.id).mark, EMenuMark::none) << row.id;
        row.set(memo);
        CMenuState state = MemoMenuState(memo, Input());
        EXPECT_EQ(Item(state, row.id).mark, EMenuMark::check) << row.id;
        EXPECT_FALSE(Item(state, row.id).grayed) << row.id;
    }
}

TEST(MemoMenuState, RadioMarksOnlyForValuesInRange) {
    struct Row {
        // A pointer to the member lets one loop test four different fields.
        int32_t CMemoData::*field;
        int first, count;
    };
    const Row rows[] = {
        {&CMemoData::textEffect, 32811, 3},
        {&CMemoData::placement, 32814, 3},
        {&CMemoData::sizeMode, 32817, 3},
        {&CMemoData::group, 32873, 5},
    };
    for (const Row& row : rows) {
        // Runs one step past both ends. For group, value 4 marks 32873 + 4 = 32877, while -1 and 5
        // match no item, so no item of the five may carry a mark.
        for (int value = -1; value <= row.count; ++value) {
            CMemoData memo;
            memo.*row.field = value;
            CMenuState state = MemoMenuState(memo, Input());
            for (int i = 0; i < row.count; ++i) {
                EMenuMark expected = i == value ? EMenuMark::radio : EMenuMark::none;
                EXPECT_EQ(Item(state, row.first + i).mark, expected) << row.first << " value " << value;
            }
        }
    }
}

TEST(MemoMenuState, EmptyDisplayTextGraysTheTextItems) {
    CMemoMenuInput input = Input();
    input.displayTextEmpty = true;
    // With text on the clipboard, 32783 can be gray only because the memo shows no text, and 32777
    // stays usable.
    input.clipboardText = true;
    CMenuState state = MemoMenuState(CMemoData(), input);
    for (int id : {32779, 32782, 32786, 32811, 32812, 32813, 32818, 32885, 32783})
        EXPECT_TRUE(Item(state, id).grayed) << id;
    for (int id : {32780, 32774, 32824, 32776, 32777, 32817, 32840, 32888, 32845})
        EXPECT_FALSE(Item(state, id).grayed) << id;
    input.displayTextEmpty = false;
    state = MemoMenuState(CMemoData(), input);
    for (int id : {32779, 32782, 32786, 32811, 32812, 32813, 32818, 32885, 32783})
        EXPECT_FALSE(Item(state, id).grayed) << id;
}

TEST(MemoMenuState, ClipboardItems) {
    // {text shown, clipboard text, clipboard bitmap, 32783 grayed, 32777 grayed}
    const bool rows[][5] = {
        {true, false, false, true, true},  {true, true, false, false, false}, {true, false, true, true, false},
        {false, true, false, true, false}, {false, false, true, true, false},
    };
    // Item 32777 is grayed only if the clipboard offers neither text nor a bitmap. Item 32783
    // needs text on both sides, in the memo and on the clipboard; a bitmap does not help it.
    for (const auto& row : rows) {
        CMemoMenuInput input = Input();
        // The table says whether text is shown, the input whether it is empty, hence the negation.
        input.displayTextEmpty = !row[0];
        input.clipboardText = row[1];
        input.clipboardDib = row[2];
        CMenuState state = MemoMenuState(CMemoData(), input);
        EXPECT_EQ(Item(state, 32783).grayed, row[3]) << row[0] << row[1] << row[2];
        EXPECT_EQ(Item(state, 32777).grayed, row[4]) << row[0] << row[1] << row[2];
    }
}

TEST(MemoMenuState, FileAndStyleItems) {
    CMemoData memo;
    CMemoMenuInput input = Input();
    // A new memo has nothing these items could work on. Then one condition at a time is met: 32833
    // needs transparency or a picture, 32819 a picture, 32865 a voice file and 32846 a copied
    // style.
    for (int id : {32833, 32819, 32870, 32865, 32846}) EXPECT_TRUE(Grayed(memo, input, id)) << id;
    memo.transparent = 1;
    EXPECT_FALSE(Grayed(memo, input, 32833));
    EXPECT_TRUE(Grayed(memo, input, 32819));
    // Switched off again so that the picture alone has to enable 32833.
    memo.transparent = 0;
    memo.imageFile = "p.bmp";
    EXPECT_FALSE(Grayed(memo, input, 32833));
    EXPECT_FALSE(Grayed(memo, input, 32819));
    memo.voiceFile = "v.wav";
    EXPECT_FALSE(Grayed(memo, input, 32865));
    EXPECT_TRUE(Grayed(memo, input, 32870));
    input.styleClipboardFilled = true;
    EXPECT_FALSE(Grayed(memo, input, 32846));
}

TEST(MemoMenuState, LinkItemNamesTheFile) {
    CMemoData memo;
    CMemoMenuInput input = Input();
    EXPECT_FALSE(Item(MemoMenuState(memo, input), 32870).relabel);
    memo.linkFile = "%EXEDIR%tools\\run.exe";
    input.expandedLinkFile = "C:\\Tacknote\\tools\\run.exe";
    CMenuItemState item = Item(MemoMenuState(memo, input), 32870);
    EXPECT_FALSE(item.grayed);
    EXPECT_TRUE(item.relabel);
    // The part after the tab appears in the shortcut column of a Windows menu, so a new label has
    // to bring it along or the key hint would vanish.
    EXPECT_EQ(item.label, "run.exe を実行(&R)\tEnter");
}

TEST(RunLinkLabel, NameOrFolder) {
    struct Row {
        const char* path;
        const char* label;
    };
    // The label uses what follows the last backslash, extension included. A path that ends in a
    // backslash has nothing after it, so the whole path is shown.
    const Row rows[] = {
        {"C:\\ソフト\\app.ini", "app.ini を実行(&R)\tEnter"},
        {"C:\\表", "表 を実行(&R)\tEnter"},  // 95 5C is not a folder separator
        {"D:\\資料\\", "D:\\資料\\ を実行(&R)\tEnter"},
        {"\\\\server\\share\\", "\\\\server\\share\\ を実行(&R)\tEnter"},
        {"readme", "readme を実行(&R)\tEnter"},
        {".profile", ".profile を実行(&R)\tEnter"},
    };
    for (const Row& row : rows) EXPECT_EQ(RunLinkLabel(row.path), row.label) << row.path;
}

}  // namespace
