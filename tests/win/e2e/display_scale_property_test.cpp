// The property sheet at 96, 144 and 192 DPI compared with reference
// images: the layout page's preview of a framed memo and the frame page's
// grid of frames, drawn at the display's scale in a sheet that grows with
// its dialog units.
#include "data_fixtures.h"
#include "dialog_kit.h"
#include "display_density.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_input.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "resource.h"
#include "screenshots.h"

namespace {

// A little colour noise is allowed; a glyph or a control out of place is
// not.
const int kTolerance = 24;
const int kMaxDiffering = 60;

class DisplayScalePropertyTest : public kit::CMemoTest {
protected:
    void SetUp() override {
        kit::CMemoTest::SetUp();
        ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", "2026/05/08 10:00:00");
    }
    void TearDown() override {
        ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", nullptr);
        if (sheet_ && ::IsWindow(sheet_)) {
            kit::PressSheetButton(sheet_, IDCANCEL);
            kit::WaitForGone(sheet_);
        }
        kit::CMemoTest::TearDown();
    }
    void StartWithFramedMemo(const CDateTime& alarm, const CDateTime& alarmCheckedAt = CDateTime::NoAlarm()) {
        CMemoData memo = kit::PlainMemo(CRect{40, 40, 240, 120}, "牛乳\r\nパン\r\nたまご");
        memo.backColor = 0xD0FFD0;
        memo.frameKind = 3;
        memo.marginX = 6;
        memo.marginY = 4;
        memo.lineSpacing = 2;
        memo.alarmTime = alarm;
        memo.alarmCheckedAt = alarmCheckedAt;
        StartWithMemo(memo);
    }
    void OpenSheet(int command) {
        kit::PlaceCursor(POINT{1200, 1000});
        // The program is done with starting (the memo placed in its layer
        // and drawn) before the sheet comes: else the memo may yet be
        // raised over it.
        ASSERT_TRUE(kit::WaitFor([&] { return kit::IsDrawn(memo_); }));
        ASSERT_EQ(::WaitForInputIdle(Process().Handle(), kit::kTimeoutMs), 0u);
        ::PostMessageA(memo_, WM_COMMAND, command, 0);
        sheet_ = kit::FindSheet(Process().Id(), "プロパティ");
        ASSERT_NE(sheet_, nullptr);
        ASSERT_TRUE(kit::WaitFor([&] { return kit::CurrentPage(sheet_) != nullptr; }));
        // The page comes before the sheet's tabs and buttons are drawn: the
        // picture is taken once nothing of the sheet is left to paint.
        ASSERT_TRUE(kit::WaitFor([&] { return IsDrawnWithChildren(sheet_); }));
        ASSERT_EQ(::WaitForInputIdle(Process().Handle(), kit::kTimeoutMs), 0u);
    }
    static bool IsDrawnWithChildren(HWND window) {
        bool drawn = kit::IsDrawn(window);
        ::EnumChildWindows(
            window,
            [](HWND child, LPARAM all) {
                if (::IsWindowVisible(child) && !kit::IsDrawn(child)) *reinterpret_cast<bool*>(all) = false;
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&drawn));
        return drawn;
    }
    RECT SheetArea() const {
        RECT r{};
        ::GetWindowRect(sheet_, &r);
        return r;
    }

    void ExpectPage(DWORD dpi, int command, const std::string& name) {
        kit::CDisplayDensity density(dpi);
        ASSERT_NO_FATAL_FAILURE(StartWithFramedMemo(CDateTime::NoAlarm()));
        ASSERT_NE(memo_, nullptr);
        ASSERT_NO_FATAL_FAILURE(OpenSheet(command));
        EXPECT_TRUE(kit::ScreenAreaMatches(SheetArea(), name, kTolerance, kMaxDiffering));
    }

    HWND sheet_ = nullptr;
};

TEST_F(DisplayScalePropertyTest, TheLayoutPageAt96Dpi) {
    ExpectPage(96, ID_MEMO_PROP_LAYOUT, "property-layout-96dpi");
}

TEST_F(DisplayScalePropertyTest, TheLayoutPageAt144Dpi) {
    ExpectPage(144, ID_MEMO_PROP_LAYOUT, "property-layout-144dpi");
}

TEST_F(DisplayScalePropertyTest, TheLayoutPageAt192Dpi) {
    ExpectPage(192, ID_MEMO_PROP_LAYOUT, "property-layout-192dpi");
}

TEST_F(DisplayScalePropertyTest, TheFramePageAt96Dpi) {
    ExpectPage(96, ID_MEMO_PROP_FRAME, "property-frame-96dpi");
}

TEST_F(DisplayScalePropertyTest, TheFramePageAt144Dpi) {
    ExpectPage(144, ID_MEMO_PROP_FRAME, "property-frame-144dpi");
}

TEST_F(DisplayScalePropertyTest, TheFramePageAt192Dpi) {
    ExpectPage(192, ID_MEMO_PROP_FRAME, "property-frame-192dpi");
}

}  // namespace
