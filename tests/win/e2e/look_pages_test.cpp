// The colour, font and frame pages of a memo's property sheet, driven from
// outside: the controls of each page, the preview that follows them, and
// what OK writes to the memo file and draws on the memo.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "base/cp932.h"
#include "data_fixtures.h"
#include "dialogs/frame_grid.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_windows.h"
#include "dialog_kit.h"
#include "resource.h"
#include "screenshots.h"
#include "sheet_test.h"

namespace {

const char kSheetCaption[] = "プロパティ";
const int kColorPage = 0, kFontPage = 1, kFramePage = 2;
const int kYellowSwatch = IDC_COLOR_SWATCH_FIRST + 5;
// The page's part above the preview (the upper three fifths).
const int kPreviewTopFifths = 3;

// 0x00BBGGRR as the captures give it, 0x00RRGGBB.
uint32_t RgbOf(COLORREF c) {
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

// Texts of another process's controls are asked for in UTF-16 (Wine
// hands the list texts of an ANSI request across processes as UTF-16) and
// converted as the program converts them.
std::string EntryText(HWND combo, int index) {
    char16_t text[256] = {};
    ::SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return cp932::FromUtf16(text);
}

std::string TextOf(HWND control) {
    char16_t text[256] = {};
    ::SendMessageW(control, WM_GETTEXT, sizeof text / sizeof text[0], reinterpret_cast<LPARAM>(text));
    return cp932::FromUtf16(text);
}

std::vector<std::string> Entries(HWND combo) {
    std::vector<std::string> entries;
    const int count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) entries.push_back(EntryText(combo, i));
    return entries;
}

int EntryIndex(HWND combo, const std::string& text) {
    const std::vector<std::string> entries = Entries(combo);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] == text) return static_cast<int>(i);
    }
    return -1;
}

// The edit field of a simple combo box (its information cannot be asked
// for across processes).
HWND FieldOf(HWND combo) {
    return ::FindWindowExA(combo, nullptr, "Edit", nullptr);
}

POINT CenterOnScreen(HWND window) {
    RECT r{};
    ::GetWindowRect(window, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::string At(POINT p) {
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

class LookPagesTest : public kit::CSheetTest {
protected:
    // Starts with one memo and opens its sheet on the page of the command.
    void OpenOn(const CMemoData& memo, int command) {
        ASSERT_NO_FATAL_FAILURE(StartWithMemo(memo));
        OpenSheet(command);
    }
    // Text typed for real into an emptied field, which has the focus then.
    void TypeInto(HWND field, const std::string& text) {
        ::SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        // Nothing in front of it any more (a message box that just went).
        const POINT at = CenterOnScreen(field);
        ASSERT_TRUE(kit::WaitFor([&] { return ::WindowFromPoint(at) == field; }));
        ASSERT_TRUE(kit::Xdotool("mousemove " + At(at) + " click 1"));
        ASSERT_TRUE(kit::WaitFor([&] { return ::GetForegroundWindow() == sheet_; }));
        ASSERT_TRUE(kit::Xdotool("type " + text));
        ASSERT_TRUE(kit::WaitFor([&] { return TextOf(field) == text; })) << text << " gave " << TextOf(field);
    }

    int SliderPos(int id) const { return static_cast<int>(::SendMessageA(Control(id), TBM_GETPOS, 0, 0)); }
    kit::CImage Swatch(int id) const { return kit::CaptureWindow(Control(id)); }
    // The lower two fifths of the page.
    kit::CImage Preview() const {
        RECT r{};
        ::GetWindowRect(page_, &r);
        r.top += (r.bottom - r.top) / 5 * kPreviewTopFifths;
        return kit::CaptureScreenArea(r);
    }
    bool PreviewChangesFrom(const kit::CImage& before) {
        return kit::WaitFor([&] { return kit::DifferingPixels(Preview(), before, 0) > 0; });
    }
};

CMemoData LookMemo() {
    CMemoData m = kit::PlainMemo(CRect{300, 300, 500, 400}, "配色の\r\nテスト");
    m.textColor = 0x000080;
    m.backColor = 0xC0FFFF;
    m.frameKind = 0;
    return m;
}

// The raised mark of the current swatch: highlight at the top left, shadow
// at the bottom right, two pixels in from the button's edge.
bool IsMarked(const kit::CImage& swatch) {
    return swatch.At(2, 2) == RgbOf(::GetSysColor(COLOR_BTNHIGHLIGHT)) &&
           swatch.At(swatch.width - 3, swatch.height - 3) == RgbOf(::GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(LookPagesTest, TheSlidersShowTheBackgroundAndMarkTheMatchingSwatch) {
    ASSERT_NO_FATAL_FAILURE(OpenOn(LookMemo(), ID_MEMO_PROP_COLOR));
    EXPECT_EQ(SliderPos(IDC_COLOR_RED), 0xFF);
    EXPECT_EQ(SliderPos(IDC_COLOR_GREEN), 0xFF);
    EXPECT_EQ(SliderPos(IDC_COLOR_BLUE), 0xC0);
    EXPECT_EQ(::SendMessageA(Control(IDC_COLOR_BACK), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_FALSE(IsMarked(Swatch(kYellowSwatch)));

    const kit::CImage before = Preview();
    kit::MoveSlider(page_, IDC_COLOR_BLUE, 0);
    EXPECT_TRUE(kit::WaitFor([&] { return IsMarked(Swatch(kYellowSwatch)); }));
    const kit::CImage marked = Swatch(kYellowSwatch);
    EXPECT_EQ(marked.At(marked.width / 2, marked.height / 2), 0xFFFF00u);
    EXPECT_TRUE(PreviewChangesFrom(before));

    kit::MoveSlider(page_, IDC_COLOR_GREEN, 254);
    EXPECT_TRUE(kit::WaitFor([&] { return !IsMarked(Swatch(kYellowSwatch)); }));
    EXPECT_TRUE(kit::WaitFor([&] { return Swatch(kYellowSwatch).At(2, 2) == 0xFFFF00u; }));  // the colour two pixels in

    ASSERT_NO_FATAL_FAILURE(PressOk());
    EXPECT_TRUE(WaitForSaved([](const CMemoData& m) { return m.backColor == 0x00FEFF && m.textColor == 0x000080; }));
}

TEST_F(LookPagesTest, TheTextTargetChangesTheTextColourOnly) {
    ASSERT_NO_FATAL_FAILURE(OpenOn(LookMemo(), ID_MEMO_PROP_COLOR));
    kit::Click(Control(IDC_COLOR_TEXT));
    EXPECT_TRUE(kit::WaitFor([&] { return SliderPos(IDC_COLOR_RED) == 0x80 && SliderPos(IDC_COLOR_BLUE) == 0; }));
    // 0x000080 is maroon (red 128), palette entry 10.
    EXPECT_TRUE(kit::WaitFor([&] { return IsMarked(Swatch(IDC_COLOR_SWATCH_FIRST + 10)); }));
    // A swatch's click gives the colour of that swatch.
    kit::Click(Control(IDC_COLOR_SWATCH_FIRST + 4));  // blue
    EXPECT_TRUE(kit::WaitFor([&] { return SliderPos(IDC_COLOR_BLUE) == 255 && SliderPos(IDC_COLOR_RED) == 0; }));
    EXPECT_TRUE(kit::WaitFor([&] {
        return IsMarked(Swatch(IDC_COLOR_SWATCH_FIRST + 4)) && !IsMarked(Swatch(IDC_COLOR_SWATCH_FIRST + 10));
    }));
    ASSERT_NO_FATAL_FAILURE(PressOk());
    EXPECT_TRUE(WaitForSaved([](const CMemoData& m) { return m.textColor == 0xFF0000 && m.backColor == 0xC0FFFF; }));
}

TEST_F(LookPagesTest, TheKeyboardPressesTheFocusedSwatch) {
    ASSERT_NO_FATAL_FAILURE(OpenOn(LookMemo(), ID_MEMO_PROP_COLOR));
    // A real click on the black swatch gives it the focus and its colour;
    // Tab moves the focus on to blue beside it, and the space bar presses that.
    ASSERT_TRUE(kit::Xdotool("mousemove " + At(CenterOnScreen(Control(IDC_COLOR_SWATCH_FIRST))) + " click 1"));
    EXPECT_TRUE(kit::WaitFor([&] { return IsMarked(Swatch(IDC_COLOR_SWATCH_FIRST)); }));
    EXPECT_EQ(SliderPos(IDC_COLOR_RED) + SliderPos(IDC_COLOR_GREEN) + SliderPos(IDC_COLOR_BLUE), 0);
    ASSERT_TRUE(kit::Xdotool("key Tab space"));
    EXPECT_TRUE(kit::WaitFor([&] {
        return SliderPos(IDC_COLOR_RED) == 0 && SliderPos(IDC_COLOR_GREEN) == 0 && SliderPos(IDC_COLOR_BLUE) == 255;
    }));
    EXPECT_TRUE(kit::WaitFor(
        [&] { return IsMarked(Swatch(IDC_COLOR_SWATCH_FIRST + 4)) && !IsMarked(Swatch(IDC_COLOR_SWATCH_FIRST)); }));
    ASSERT_NO_FATAL_FAILURE(PressOk());
    EXPECT_TRUE(WaitForSaved([](const CMemoData& m) { return m.backColor == 0xFF0000; }));
}

TEST_F(LookPagesTest, ASystemColourStoresItsValue) {
    ASSERT_NO_FATAL_FAILURE(OpenOn(LookMemo(), ID_MEMO_PROP_COLOR));
    HWND list = Control(IDC_COLOR_SYSTEM);
    const std::vector<std::string> entries = Entries(list);
    ASSERT_EQ(entries.size(), 21u);
    // Sorted by text as the locale orders it, not in the order they were added.
    for (size_t i = 1; i < entries.size(); ++i) {
        EXPECT_LE(
            ::CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, entries[i - 1].c_str(), -1, entries[i].c_str(), -1),
            CSTR_EQUAL)
            << i;
    }
    EXPECT_NE(entries[0], "ﾃﾞｽｸﾄｯﾌﾟ");
    EXPECT_EQ(::SendMessageA(list, CB_GETCURSEL, 0, 0), CB_ERR);

    const int window = EntryIndex(list, "ｳｨﾝﾄﾞｳの背景");
    ASSERT_GE(window, 0);
    Choose(IDC_COLOR_SYSTEM, window);
    const COLORREF windowColor = ::GetSysColor(COLOR_WINDOW);
    EXPECT_TRUE(kit::WaitFor([&] { return SliderPos(IDC_COLOR_RED) == GetRValue(windowColor); }));
    EXPECT_EQ(::SendMessageA(list, CB_GETCURSEL, 0, 0), window);  // kept while it is the colour
    kit::MoveSlider(page_, IDC_COLOR_RED, 10);
    EXPECT_EQ(::SendMessageA(list, CB_GETCURSEL, 0, 0), CB_ERR);  // gone with another colour
    Choose(IDC_COLOR_SYSTEM, window);

    ASSERT_NO_FATAL_FAILURE(PressOk());
    EXPECT_TRUE(WaitForSaved([&](const CMemoData& m) { return m.backColor == windowColor; }));
}

TEST_F(LookPagesTest, TheColourDialogsOkSetsTheColour) {
    ASSERT_NO_FATAL_FAILURE(OpenOn(LookMemo(), ID_MEMO_PROP_COLOR));
    // Posted: the dialog runs modally inside the page's handler.
    ::PostMessageA(Control(IDC_COLOR_DIALOG), BM_CLICK, 0, 0);
    HWND dialog = NextBox(sheet_);
    ASSERT_TRUE(dialog);
    // The red, green and blue fields of the full dialog.
    const int kRed = 706, kGreen = 707, kBlue = 708;
    ASSERT_TRUE(::GetDlgItem(dialog, kRed));
    EXPECT_EQ(TextOf(::GetDlgItem(dialog, kBlue)), "192");  // starts at the edited colour
    kit::SetControlText(::GetDlgItem(dialog, kRed), "12");
    kit::SetControlText(::GetDlgItem(dialog, kGreen), "34");
    kit::SetControlText(::GetDlgItem(dialog, kBlue), "56");
    ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDOK)));
    ASSERT_TRUE(kit::WaitForGone(dialog));
    EXPECT_TRUE(kit::WaitFor([&] {
        return SliderPos(IDC_COLOR_RED) == 12 && SliderPos(IDC_COLOR_GREEN) == 34 && SliderPos(IDC_COLOR_BLUE) == 56;
    }));
    EXPECT_TRUE(kit::WaitFor([&] {
        for (int i = 0; i < 16; ++i) {
            if (IsMarked(Swatch(IDC_COLOR_SWATCH_FIRST + i))) return false;
        }
        return true;
    }));
    ASSERT_NO_FATAL_FAILURE(PressOk());
    EXPECT_TRUE(WaitForSaved([](const CMemoData& m) { return m.backColor == RGB(12, 34, 56); }));
}

// The face names as Wine lists the IPA fonts.
const char kIpaGothic[] = "IPAゴシック";

TEST_F(LookPagesTest, TheIpaGothicFamilyWithItsSizesAndStyles) {
    ASSERT_NO_FATAL_FAILURE(OpenOn(LookMemo(), ID_MEMO_PROP_FONT));
    HWND faces = Control(IDC_FONT_FACE);
    EXPECT_EQ(TextOf(FieldOf(faces)), "ＭＳ Ｐゴシック");
    EXPECT_EQ(TextOf(FieldOf(Control(IDC_FONT_SIZE))), "11");  // -15 pixels at 96 dots per inch
    const std::vector<std::string> names = Entries(faces);
    for (const std::string& name : names) {
        EXPECT_NE(name[0], '@') << name;
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
    }
    const int ipa = EntryIndex(faces, kIpaGothic);
    ASSERT_GE(ipa, 0);
    Choose(IDC_FONT_FACE, ipa);
    const std::vector<std::string> sizes = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                            "20", "22", "24", "26", "28", "36", "48", "72"};
    EXPECT_EQ(Entries(Control(IDC_FONT_SIZE)), sizes);
    EXPECT_EQ(::SendMessageA(Control(IDC_FONT_SIZE), CB_GETCURSEL, 0, 0), 3);  // the size stays
    const std::vector<std::string> styles = {"標準", "太字", "斜体", "太字斜体"};
    EXPECT_EQ(Entries(Control(IDC_FONT_STYLE)), styles);

    Choose(IDC_FONT_STYLE, 3);
    Choose(IDC_FONT_SIZE, 6);
    kit::Click(Control(IDC_FONT_UNDERLINE));
    ASSERT_NO_FATAL_FAILURE(PressOk());
    EXPECT_TRUE(WaitForSaved([](const CMemoData& m) {
        return std::string(m.font.faceName) == kIpaGothic && m.font.height == -21 && m.font.weight == 700 &&
               m.font.italic == 1 && m.font.underline == 1 && m.font.strikeOut == 0 && m.font.width == 0 &&
               m.font.charSet == 128;
    }));
}

TEST_F(LookPagesTest, ASizeThatIsNotListedIsKeptThroughOk) {
    CMemoData memo = LookMemo();
    memo.font.height = -9;  // 7 points
    ASSERT_NO_FATAL_FAILURE(OpenOn(memo, ID_MEMO_PROP_FONT));
    EXPECT_EQ(TextOf(FieldOf(Control(IDC_FONT_SIZE))), "7");
    EXPECT_EQ(::SendMessageA(Control(IDC_FONT_SIZE), CB_GETCURSEL, 0, 0), CB_ERR);
    ASSERT_NO_FATAL_FAILURE(PressOk());
    EXPECT_TRUE(WaitForSaved([](const CMemoData& m) { return m.font.height == -9; }));
}

TEST_F(LookPagesTest, ATypedSizeBuildsTheFontAndHalfPointsRoundUp) {
    ASSERT_NO_FATAL_FAILURE(OpenOn(LookMemo(), ID_MEMO_PROP_FONT));
    const kit::CImage before = Preview();
    HWND field = FieldOf(Control(IDC_FONT_SIZE));
    ASSERT_NO_FATAL_FAILURE(TypeInto(field, "36"));
    EXPECT_TRUE(kit::WaitFor([&] { return ::SendMessageA(Control(IDC_FONT_SIZE), CB_GETCURSEL, 0, 0) == 13; }));
    EXPECT_TRUE(PreviewChangesFrom(before));
    ASSERT_NO_FATAL_FAILURE(TypeInto(field, "10.5"));
    EXPECT_EQ(::SendMessageA(Control(IDC_FONT_SIZE), CB_GETCURSEL, 0, 0), CB_ERR);
    ASSERT_NO_FATAL_FAILURE(PressOk());
    EXPECT_TRUE(WaitForSaved([](const CMemoData& m) { return m.font.height == -15; }));  // 11 points
}

TEST_F(LookPagesTest, ASizeOutsideTheRangeIsCorrectedWhenTheFieldIsLeft) {
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(LookMemo()));
    // A sheet for each size: on an X display without a window manager the
    // keyboard does not come back to the sheet after the message box.
    for (const char* typed : {"1639", "0"}) {
        ASSERT_NO_FATAL_FAILURE(OpenSheet(ID_MEMO_PROP_FONT));
        HWND field = FieldOf(Control(IDC_FONT_SIZE));
        ASSERT_NO_FATAL_FAILURE(TypeInto(field, typed));
        ASSERT_TRUE(kit::Xdotool("key Tab"));
        HWND box = NextBox(sheet_);
        ASSERT_TRUE(box) << typed;
        EXPECT_EQ(kit::MessageBoxText(box), "1から1638までの数値を入力して下さい");
        kit::PressButton(box, IDOK);
        ASSERT_TRUE(kit::WaitForGone(box));
        EXPECT_TRUE(kit::WaitFor([&] { return TextOf(field) == "10"; })) << typed;
        EXPECT_EQ(::SendMessageA(Control(IDC_FONT_SIZE), CB_GETCURSEL, 0, 0), CB_ERR);
        ASSERT_NO_FATAL_FAILURE(PressOk());
        EXPECT_TRUE(WaitForSaved([](const CMemoData& m) { return m.font.height == -13; })) << typed;  // 10 points
        // The next sheet starts from another size.
        ASSERT_NO_FATAL_FAILURE(OpenSheet(ID_MEMO_PROP_FONT));
        Choose(IDC_FONT_SIZE, 4);
        ASSERT_NO_FATAL_FAILURE(PressOk());
        ASSERT_TRUE(WaitForSaved([](const CMemoData& m) { return m.font.height == -16; }));
    }
}

TEST_F(LookPagesTest, RaisedLetteringChangesThePreviewAndIsSaved) {
    ASSERT_NO_FATAL_FAILURE(OpenOn(LookMemo(), ID_MEMO_PROP_FONT));
    HWND effects = Control(IDC_FONT_EFFECT);
    const std::vector<std::string> names = {"通常文字", "凸文字", "凹文字"};
    EXPECT_EQ(Entries(effects), names);
    EXPECT_EQ(::SendMessageA(effects, CB_GETCURSEL, 0, 0), 0);
    const kit::CImage before = Preview();
    Choose(IDC_FONT_EFFECT, 1);
    EXPECT_TRUE(PreviewChangesFrom(before));
    ASSERT_NO_FATAL_FAILURE(PressOk());
    EXPECT_TRUE(WaitForSaved([](const CMemoData& m) { return m.textEffect == 1 && m.font.height == -15; }));
}

TEST_F(LookPagesTest, AFaceThatIsNotInstalledLeavesOnlyTheLetteringToChange) {
    CMemoData memo = LookMemo();
    memo.font.SetFaceName("No Such Face");
    memo.font.height = -20;
    ASSERT_NO_FATAL_FAILURE(OpenOn(memo, ID_MEMO_PROP_FONT));
    for (int id : {IDC_FONT_FACE, IDC_FONT_SIZE, IDC_FONT_STYLE, IDC_FONT_STRIKE, IDC_FONT_UNDERLINE})
        EXPECT_FALSE(::IsWindowEnabled(Control(id))) << id;
    EXPECT_TRUE(::IsWindowEnabled(Control(IDC_FONT_EFFECT)));
    Choose(IDC_FONT_EFFECT, 2);
    ASSERT_NO_FATAL_FAILURE(PressOk());
    EXPECT_TRUE(WaitForSaved([&](const CMemoData& m) { return m.textEffect == 2 && m.font == memo.font; }));
}

// Where the page's frames are, in screen coordinates.
class CFrameCells {
public:
    explicit CFrameCells(HWND page) : page_(page), grid_(ClientOf(page)) {}
    POINT OnScreen(int x, int y) const {
        POINT p{x, y};
        ::ClientToScreen(page_, &p);
        return p;
    }
    const frame_page::CFrameGrid& Grid() const { return grid_; }

private:
    static CRect ClientOf(HWND page) {
        RECT r{};
        ::GetClientRect(page, &r);
        return kit::ToCRect(r);
    }
    HWND page_;
    frame_page::CFrameGrid grid_;
};

bool MarkAround(HWND page, const frame_page::CFrameGrid& grid, int kind) {
    const kit::CImage shot = kit::CaptureWindow(page);
    const CRect outer = grid.MarkOuter(kind), inner = grid.MarkInner(kind);
    return shot.At(outer.left, outer.top + 5) == 0xFFFFFF && shot.At(outer.right - 1, outer.bottom - 5) == 0xFFFFFF &&
           shot.At(inner.left + 5, inner.top) == 0x808080 && shot.At(inner.right - 5, inner.bottom - 1) == 0x808080;
}

TEST_F(LookPagesTest, AClickNearAFrameSelectsIt) {
    ASSERT_NO_FATAL_FAILURE(OpenOn(LookMemo(), ID_MEMO_PROP_FRAME));
    const CFrameCells cells(page_);
    const frame_page::CFrameGrid& grid = cells.Grid();
    EXPECT_TRUE(kit::WaitFor([&] { return MarkAround(page_, grid, 0); }));

    // Left of kind 6, within 10 pixels of its frame: between two frames.
    const CRect six = grid.Cell(6);
    ASSERT_TRUE(kit::Xdotool("mousemove " + At(cells.OnScreen(six.left - 8, six.top + 4)) + " click 1"));
    EXPECT_TRUE(kit::WaitFor([&] { return MarkAround(page_, grid, 6) && !MarkAround(page_, grid, 0); }));

    // A right click selects as well: below the "枠なし" cell.
    const CRect none = grid.Cell(11);
    ASSERT_TRUE(kit::Xdotool("mousemove " + At(cells.OnScreen(none.left + 3, none.bottom + 9)) + " click 3"));
    EXPECT_TRUE(kit::WaitFor([&] { return MarkAround(page_, grid, 11) && !MarkAround(page_, grid, 6); }));

    ASSERT_NO_FATAL_FAILURE(PressOk());
    EXPECT_TRUE(WaitForSaved([](const CMemoData& m) { return m.frameKind == 11; }));
}

}  // namespace
