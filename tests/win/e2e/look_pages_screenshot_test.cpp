// The colour, font and frame pages on the screen compared with reference
// images (the README shows them), and a memo drawn again with everything
// the three pages changed once the sheet is closed with OK.
#include <windows.h>
#include <commctrl.h>

#include "data_fixtures.h"
#include "dialogs/frame_grid.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_input.h"
#include "memo_windows.h"
#include "dialog_kit.h"
#include "resource.h"
#include "screenshots.h"
#include "sheet_test.h"

namespace {

// A little colour noise is allowed; a glyph, a mark or a frame out of
// place is not.
const int kTolerance = 24;
const int kMaxDiffering = 40;
const int kFontPage = 1, kFramePage = 2;
const int kSilver = IDC_COLOR_SWATCH_FIRST + 9, kNavy = IDC_COLOR_SWATCH_FIRST + 12;

class LookPagesScreenshotTest : public kit::CSheetTest {
protected:
    void StartWithShoppingMemo() {
        // Clear of Wine's tray window at the top left and of the sheet.
        CMemoData memo = kit::PlainMemo(CRect{480, 60, 680, 140}, "牛乳\r\nパン\r\nたまご");
        memo.textColor = 0x202020;
        memo.backColor = 0x00FFFF;  // yellow
        memo.frameKind = 3;
        memo.marginX = 6;
        memo.marginY = 4;
        memo.lineSpacing = 2;
        StartWithMemo(memo);
        // The cursor away from the sheet's controls.
        kit::PlaceCursor(POINT{1200, 1000});
    }
    RECT SheetArea() const {
        RECT r{};
        ::GetWindowRect(sheet_, &r);
        return r;
    }
};

TEST_F(LookPagesScreenshotTest, TheColourPageWithTheYellowSwatchMarked) {
    ASSERT_NO_FATAL_FAILURE(StartWithShoppingMemo());
    ASSERT_NO_FATAL_FAILURE(OpenSheet(ID_MEMO_PROP_COLOR));
    EXPECT_TRUE(kit::ScreenAreaMatches(SheetArea(), "property-color", kTolerance, kMaxDiffering));
}

TEST_F(LookPagesScreenshotTest, TheFontPageWithTheMemosFont) {
    ASSERT_NO_FATAL_FAILURE(StartWithShoppingMemo());
    ASSERT_NO_FATAL_FAILURE(OpenSheet(ID_MEMO_PROP_FONT));
    EXPECT_TRUE(kit::ScreenAreaMatches(SheetArea(), "property-font", kTolerance, kMaxDiffering));
}

TEST_F(LookPagesScreenshotTest, TheFramePageWithTheMemosFrameMarked) {
    ASSERT_NO_FATAL_FAILURE(StartWithShoppingMemo());
    ASSERT_NO_FATAL_FAILURE(OpenSheet(ID_MEMO_PROP_FRAME));
    EXPECT_TRUE(kit::ScreenAreaMatches(SheetArea(), "property-frame", kTolerance, kMaxDiffering));
}

TEST_F(LookPagesScreenshotTest, OkDrawsTheMemoWithWhatThePagesChanged) {
    ASSERT_NO_FATAL_FAILURE(StartWithShoppingMemo());
    ASSERT_NO_FATAL_FAILURE(OpenSheet(ID_MEMO_PROP_COLOR));
    // Navy text on a silver background.
    kit::Click(::GetDlgItem(page_, kSilver));
    kit::Click(::GetDlgItem(page_, IDC_COLOR_TEXT));
    kit::Click(::GetDlgItem(page_, kNavy));
    // Bold 12 points, raised.
    ASSERT_NO_FATAL_FAILURE(ShowPage(kFontPage));
    Choose(IDC_FONT_SIZE, 4);
    Choose(IDC_FONT_STYLE, 1);
    Choose(IDC_FONT_EFFECT, 1);
    // The frame of kind 6, made from the background colour.
    ASSERT_NO_FATAL_FAILURE(ShowPage(kFramePage));
    RECT client{};
    ::GetClientRect(page_, &client);
    const CRect six = frame_page::CFrameGrid(kit::ToCRect(client)).Cell(6);
    ::SendMessageA(page_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(six.left + 5, six.top + 5));
    ::SendMessageA(page_, WM_LBUTTONUP, 0, MAKELPARAM(six.left + 5, six.top + 5));

    ASSERT_NO_FATAL_FAILURE(PressOk());
    EXPECT_TRUE(WaitForSaved([](const CMemoData& m) {
        return m.backColor == 0xC0C0C0 && m.textColor == 0x800000 && m.font.height == -16 && m.font.weight == 700 &&
               m.textEffect == 1 && m.frameKind == 6;
    }));
    ASSERT_TRUE(kit::WaitFor([&] { return kit::IsDrawn(memo_); }));
    RECT memoArea{};
    ::GetWindowRect(memo_, &memoArea);
    EXPECT_TRUE(kit::ScreenAreaMatches(memoArea, "property-applied", kTolerance, kMaxDiffering));
}

}  // namespace
