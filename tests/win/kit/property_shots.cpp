#include "property_shots.h"

#include "data_fixtures.h"
#include "dialog_kit.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_windows.h"
#include "resource.h"

namespace kit {

namespace {

bool IsDrawnWithChildren(HWND window) {
    bool drawn = IsDrawn(window);
    ::EnumChildWindows(
        window,
        [](HWND child, LPARAM all) {
            if (::IsWindowVisible(child) && !IsDrawn(child)) *reinterpret_cast<bool*>(all) = false;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&drawn));
    return drawn;
}

}  // namespace

void CPropertyShots::SetUp() {
    CMemoTest::SetUp();
    ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", "2026/05/08 10:00:00");
}

void CPropertyShots::TearDown() {
    ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", nullptr);
    if (sheet_ && ::IsWindow(sheet_)) {
        PressSheetButton(sheet_, IDCANCEL);
        WaitForGone(sheet_);
    }
    CMemoTest::TearDown();
}

void CPropertyShots::StartWithFramedMemo(const CDateTime& alarm, const CDateTime& alarmCheckedAt) {
    CMemoData memo = PlainMemo(CRect{40, 40, 240, 120}, "牛乳\r\nパン\r\nたまご");
    memo.backColor = 0xD0FFD0;
    memo.frameKind = 3;
    memo.marginX = 6;
    memo.marginY = 4;
    memo.lineSpacing = 2;
    memo.alarmTime = alarm;
    memo.alarmCheckedAt = alarmCheckedAt;
    StartWithMemo(memo);
}

void CPropertyShots::OpenSheet(int command) {
    PlaceCursor(POINT{1200, 1000});
    // The program is done with starting (the memo placed in its layer and
    // drawn) before the sheet comes: else the memo may yet be raised over
    // it.
    ASSERT_TRUE(WaitFor([&] { return IsDrawn(memo_); }));
    ASSERT_EQ(::WaitForInputIdle(Process().Handle(), kTimeoutMs), 0u);
    ::PostMessageA(memo_, WM_COMMAND, command, 0);
    sheet_ = FindSheet(Process().Id(), "プロパティ");
    ASSERT_NE(sheet_, nullptr);
    ASSERT_TRUE(WaitFor([&] { return CurrentPage(sheet_) != nullptr; }));
    // The page comes before the sheet's tabs and buttons are drawn: the
    // picture is taken once nothing of the sheet is left to paint.
    ASSERT_TRUE(WaitFor([&] { return IsDrawnWithChildren(sheet_); }));
    ASSERT_EQ(::WaitForInputIdle(Process().Handle(), kTimeoutMs), 0u);
}

RECT CPropertyShots::SheetArea() const {
    RECT r{};
    ::GetWindowRect(sheet_, &r);
    return r;
}

}  // namespace kit
