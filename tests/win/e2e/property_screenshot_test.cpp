// The property sheet on the screen compared with reference images: its
// layout page with the preview of a framed memo, and its alarm page with a
// weekly alarm (the README shows them).
#include "data_fixtures.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_input.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "dialog_kit.h"
#include "resource.h"
#include "screenshots.h"

namespace {

// A little colour noise is allowed; a glyph or a control out of place is
// not.
const int kTolerance = 24;
const int kMaxDiffering = 40;

class PropertyScreenshotTest : public kit::CMemoTest {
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

    HWND sheet_ = nullptr;
};

TEST_F(PropertyScreenshotTest, TheLayoutPageWithItsPreview) {
    ASSERT_NO_FATAL_FAILURE(StartWithFramedMemo(CDateTime::NoAlarm()));
    ASSERT_NE(memo_, nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenSheet(ID_MEMO_PROP_LAYOUT));
    EXPECT_TRUE(kit::ScreenAreaMatches(SheetArea(), "property-layout", kTolerance, kMaxDiffering));
}

TEST_F(PropertyScreenshotTest, TheAlarmPageWithAWeeklyAlarm) {
    // Every Monday, Wednesday and Friday at 09:30.
    // Today's 09:30 was confirmed already: a memo ringing now would come
    // out in front of its sheet.
    ASSERT_NO_FATAL_FAILURE(
        StartWithFramedMemo(CDateTime::FromParts(9996, 1, 4, 9, 30, 0), CDateTime::FromParts(2026, 5, 8, 9, 45, 0)));
    ASSERT_NE(memo_, nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenSheet(ID_MEMO_PROP_ALARM));
    EXPECT_TRUE(kit::ScreenAreaMatches(SheetArea(), "property-alarm", kTolerance, kMaxDiffering));
}

}  // namespace
