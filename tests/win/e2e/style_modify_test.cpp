// "スタイルの修正" on the real program: the list in each style's colours,
// the buttons at the top, at the bottom and on an empty list, deleting and
// moving, and the style file saved after each run from the memo, the main
// window and the editor.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include "data_fixtures.h"
#include "dialog_kit.h"
#include "editor_kit.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "records/style_list.h"
#include "resource.h"
#include "screenshots.h"
#include "style_files.h"

namespace {

// Opens the style dialog by command from a memo, the main window or the editor, works its buttons,
// and checks both what it shows and what reaches Tacknote.stl. SetUp() writes three known styles
// before a test starts the program. Open() keeps the window in dialog_, which Buttons(), Listed()
// and Close() rely on, so it has to come first. The file is checked only after Close(), and by
// polling, since the save follows the closing of the dialog.
const char kTitle[] = "スタイルの修正";

// Fields not passed in keep their DefaultStyle() values, so the samples differ only in name, two
// colours and font face.
CStyle Named(const char* name, ColorRef back, ColorRef text, const char* face) {
    CStyle style = DefaultStyle();
    style.name = name;
    style.backColor = back;
    style.textColor = text;
    style.font.SetFaceName(face);
    return style;
}

// These are the stored names: a style without a title gives "" here, while Listed() gives the
// placeholder the dialog shows for it.
std::vector<std::string> Names(const std::vector<CStyle>& styles) {
    std::vector<std::string> names;
    for (const CStyle& s : styles) names.push_back(s.name);
    return names;
}

class StyleModifyTest : public kit::CMemoTest {
protected:
    void SetUp() override {
        kit::CMemoTest::SetUp();
        // The three backgrounds all differ, so a style can be recognised by its colour even where
        // its name is empty or has been changed.
        styles_ = {Named("標準", 0x99F0FF, 0x000000, "ＭＳ Ｐゴシック"),
                   Named("", 0x802000, 0xFFFFFF, "ＭＳ 明朝"),  // listed without a name
                   Named("至急", 0x0000FF, 0x00FFFF, "ＭＳ ゴシック")};
        PutFile("Tacknote.stl", kit::EncodeStyles(styles_));
    }
    HWND Open(HWND target) {
        ::PostMessageA(target, WM_COMMAND, ID_STYLE_MODIFY, 0);
        // Null when no dialog appeared in time, so callers assert on the result before touching
        // any control.
        dialog_ = kit::WaitForDialog(Process().Id(), kTitle);
        return dialog_;
    }
    ::testing::AssertionResult Buttons(bool properties, bool up, bool down, bool remove) {
        // Same order as the parameters, so the number in a failure message reads 0 properties, 1
        // up, 2 down, 3 delete.
        const bool got[] = {kit::IsItemEnabled(dialog_, IDC_STYLE_PROPERTIES),
                            kit::IsItemEnabled(dialog_, IDC_STYLE_UP), kit::IsItemEnabled(dialog_, IDC_STYLE_DOWN),
                            kit::IsItemEnabled(dialog_, IDC_STYLE_DELETE)};
        const bool want[] = {properties, up, down, remove};
        for (int i = 0; i < 4; ++i)
            if (got[i] != want[i]) return ::testing::AssertionFailure() << "button " << i << " enabled: " << got[i];
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult Close() {
        // IDCANCEL only closes the dialog here; it takes nothing back, and the tests expect the
        // deletions and moves made before it to be saved.
        kit::PressButton(dialog_, IDCANCEL);
        if (!kit::WaitForGone(dialog_)) return ::testing::AssertionFailure() << "the dialog stayed";
        return ::testing::AssertionSuccess();
    }
    std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (int i = 0; i < kit::EntryCount(dialog_, IDC_STYLE_LIST); ++i)
            names.push_back(kit::EntryText(dialog_, IDC_STYLE_LIST, i));
        return names;
    }
    // The style file once it holds the styles named so, in that order.
    std::vector<CStyle> WaitForSaved(const std::vector<std::string>& names) {
        std::vector<CStyle> saved;
        kit::WaitFor([&] {
            saved = kit::StylesIn(DataPath("Tacknote.stl"));
            return Names(saved) == names;
        });
        // After a timeout this is whatever was read last, so callers compare the names again and a
        // failure prints what the file really held.
        return saved;
    }

    std::vector<CStyle> styles_;
    HWND dialog_ = nullptr;
};

TEST_F(StyleModifyTest, TheListInEachStylesColours) {
    StartWithMemo(kit::PlainMemo(CRect{700, 500, 800, 540}, "memo"));
    ASSERT_NE(Open(memo_), nullptr);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"標準", "* ﾀｲﾄﾙ未設定 *", "至急"}));
    EXPECT_EQ(kit::Selection(dialog_, IDC_STYLE_LIST), 0);
    EXPECT_EQ(kit::ItemText(dialog_, IDC_STYLE_FONT), "ＭＳ Ｐゴシック");
    HWND list = ::GetDlgItem(dialog_, IDC_STYLE_LIST);
    EXPECT_EQ(::SendMessageA(list, LB_GETITEMHEIGHT, 0, 0), 15);
    // Each entry filled with its style's background; the selected one
    // outlined in the inverse colour.
    ::SetWindowPos(dialog_, HWND_TOP, 60, 60, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    // Both windows must have painted before any pixel is read, or the comparisons below would see
    // an unfinished picture.
    ASSERT_TRUE(kit::WaitFor([&] { return kit::IsDrawn(dialog_) && kit::IsDrawn(list); }));
    RECT area{};
    ::GetWindowRect(dialog_, &area);
    // The pointer is moved away before the screen is compared, so that it is not part of the
    // picture.
    kit::PlaceCursor(POINT{1200, 1000});
    EXPECT_TRUE(kit::ScreenAreaMatches(area, "style-modify", 24, 40));
    const kit::CImage shot = kit::CaptureWindow(list);
    for (int i = 0; i < 3; ++i) {
        RECT entry{};
        ::SendMessageA(list, LB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&entry));
        const ColorRef back = styles_[i].backColor;
        // The shot's pixels have red in the high byte, so the colour is repacked: for the second
        // style, blue 0x80, green 0x20 and red 0 give 0x002080.
        const uint32_t rgb = (RedOf(back) << 16) | (GreenOf(back) << 8) | BlueOf(back);
        // Client coordinates of the list; the shot holds its border too.
        const int border = ::GetSystemMetrics(SM_CXEDGE);
        // Row 7 is the middle of a 15-pixel entry, and 4 pixels in from the right edge keeps clear
        // of the outline and of the text at the left. With a border of 2, the second entry (top
        // 15) is sampled at y = 24.
        EXPECT_EQ(shot.At(entry.right - 4 + border, entry.top + 7 + border), rgb) << i;
    }
    EXPECT_TRUE(Close());
}

TEST_F(StyleModifyTest, ButtonsAtTheTopTheBottomAndOnAnEmptyList) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(Open(MainWindow()), nullptr);
    // The dialog opens with the first of the three entries selected, so only moving up is off.
    EXPECT_TRUE(Buttons(true, false, true, true));
    kit::Choose(dialog_, IDC_STYLE_LIST, 1);
    EXPECT_TRUE(Buttons(true, true, true, true));
    EXPECT_EQ(kit::ItemText(dialog_, IDC_STYLE_FONT), "ＭＳ 明朝");
    kit::Choose(dialog_, IDC_STYLE_LIST, 2);
    EXPECT_TRUE(Buttons(true, true, false, true));

    // Deleting the last entry selects the new last one.
    kit::Click(dialog_, IDC_STYLE_DELETE);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"標準", "* ﾀｲﾄﾙ未設定 *"}));
    EXPECT_EQ(kit::Selection(dialog_, IDC_STYLE_LIST), 1);
    EXPECT_TRUE(Buttons(true, true, false, true));
    kit::Click(dialog_, IDC_STYLE_DELETE);
    EXPECT_EQ(kit::Selection(dialog_, IDC_STYLE_LIST), 0);
    // The one entry left is top and bottom at once: both moves are off, but it can still be
    // deleted.
    EXPECT_TRUE(Buttons(true, false, false, true));
    kit::Click(dialog_, IDC_STYLE_DELETE);
    EXPECT_EQ(kit::EntryCount(dialog_, IDC_STYLE_LIST), 0);
    EXPECT_TRUE(Buttons(false, false, false, false));
    EXPECT_EQ(kit::ItemText(dialog_, IDC_STYLE_FONT), "");
    EXPECT_TRUE(Close());
    // Saved when the dialog has closed: no style is left.
    EXPECT_TRUE(kit::WaitFor([&] {
        // No styles in the file is not proof enough of a save, so the file must also exist and
        // hold some bytes.
        return kit::FileExists(DataPath("Tacknote.stl")) && kit::StylesIn(DataPath("Tacknote.stl")).empty() &&
               kit::ReadFileBytes(DataPath("Tacknote.stl")).size() > 0;
    }));
}

TEST_F(StyleModifyTest, DownThenUpRestoresTheOrderAndTheFileFollows) {
    StartWithMemo(kit::PlainMemo(CRect{700, 500, 800, 540}, "memo"));
    ASSERT_NE(Open(memo_), nullptr);
    kit::Click(dialog_, IDC_STYLE_DOWN);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"* ﾀｲﾄﾙ未設定 *", "標準", "至急"}));
    // The selection travels with the moved style, which is why the single Up below brings the same
    // style back.
    EXPECT_EQ(kit::Selection(dialog_, IDC_STYLE_LIST), 1);
    kit::Click(dialog_, IDC_STYLE_UP);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"標準", "* ﾀｲﾄﾙ未設定 *", "至急"}));
    EXPECT_EQ(kit::Selection(dialog_, IDC_STYLE_LIST), 0);
    // Two presses carry the first style from 0 to 1 to 2, because the second acts on the entry the
    // first one moved.
    kit::Click(dialog_, IDC_STYLE_DOWN);
    kit::Click(dialog_, IDC_STYLE_DOWN);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"* ﾀｲﾄﾙ未設定 *", "至急", "標準"}));
    EXPECT_TRUE(Close());
    // The new head is the style of the next new memo.
    const std::vector<std::string> order = {"", "至急", "標準"};
    const std::vector<CStyle> saved = WaitForSaved(order);
    EXPECT_EQ(Names(saved), order);
    // The size check keeps the index valid after a timeout. The colour is the untitled style's
    // own, so the whole style moved and not just its name.
    if (saved.size() == 3) EXPECT_EQ(saved[0].backColor, 0x802000u);
}

TEST_F(StyleModifyTest, TheEditorsCommandRefillsItsSelectorAndSaves) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(RunTrigger("/1"), 0);
    HWND editor = kit::WaitForEditor(Process().Id());
    ASSERT_NE(editor, nullptr);
    // FindWindowExA looks only at direct children, so the combo box is reached level by level:
    // style bar, toolbar, combo box.
    HWND selector =
        ::FindWindowExA(::FindWindowExA(::GetDlgItem(editor, ID_EDITOR_STYLE_BAR), nullptr, "ToolbarWindow32", nullptr),
                        nullptr, "COMBOBOX", nullptr);
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(::SendMessageA(selector, CB_GETCOUNT, 0, 0), 3);
    ASSERT_NE(Open(editor), nullptr);
    EXPECT_EQ(::GetWindow(dialog_, GW_OWNER), editor);
    // Nothing was chosen first, so this deletes the initially selected style at the top, and the
    // selector must drop from 3 entries to 2.
    kit::Click(dialog_, IDC_STYLE_DELETE);
    EXPECT_TRUE(Close());
    EXPECT_TRUE(kit::WaitFor([&] { return ::SendMessageA(selector, CB_GETCOUNT, 0, 0) == 2; }));
    const std::vector<std::string> left = {"", "至急"};
    EXPECT_EQ(Names(WaitForSaved(left)), left);
}

TEST_F(StyleModifyTest, PropertiesOpenTheStylesSheetAndOkChangesTheStyle) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(Open(MainWindow()), nullptr);
    kit::Choose(dialog_, IDC_STYLE_LIST, 2);
    kit::PressButton(dialog_, IDC_STYLE_PROPERTIES);
    // The list dialog stays open behind the sheet, so the wait has to leave it out.
    HWND sheet = kit::WaitForOtherDialog(Process().Id(), dialog_);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(kit::WindowText(sheet), "スタイルのプロパティ");
    EXPECT_EQ(::GetWindow(sheet, GW_OWNER), dialog_);
    // It opens on the style page, with the chosen style's name.
    HWND page = reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(kit::ItemText(page, IDC_PRP_STYLE_NAME), "至急");
    kit::SetItemText(page, IDC_PRP_STYLE_NAME, "大至急");
    kit::PressSheetButton(sheet, IDOK);
    ASSERT_TRUE(kit::WaitForGone(sheet));
    // Polled, as the entry may be refilled only after the sheet has gone.
    EXPECT_TRUE(kit::WaitFor([&] { return kit::EntryText(dialog_, IDC_STYLE_LIST, 2) == "大至急"; }));
    EXPECT_EQ(kit::Selection(dialog_, IDC_STYLE_LIST), 2);
    EXPECT_TRUE(Buttons(true, true, false, true));
    EXPECT_TRUE(Close());
    const std::vector<std::string> renamed = {"標準", "", "大至急"};
    const std::vector<CStyle> saved = WaitForSaved(renamed);
    EXPECT_EQ(Names(saved), renamed);
    if (saved.size() == 3) EXPECT_EQ(saved[2].backColor, 0x0000FFu);  // the rest of its look as it was
}

TEST_F(StyleModifyTest, AnUnchangedListIsSavedAllTheSame) {
    // Started before the file is deleted, so that the program has already read the three styles.
    // They can then come back only from its memory, which proves that closing an untouched dialog
    // saves.
    ASSERT_NO_FATAL_FAILURE(Start());
    // The file as the sample wrote it differs from the program's own bytes
    // in nothing but its time; a missing file shows the save plainly.
    ::DeleteFileA(DataPath("Tacknote.stl").c_str());
    ASSERT_NE(Open(MainWindow()), nullptr);
    EXPECT_TRUE(Close());
    const std::vector<std::string> all = {"標準", "", "至急"};
    EXPECT_EQ(Names(WaitForSaved(all)), all);
}

}  // namespace
