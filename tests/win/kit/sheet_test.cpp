/*
 * Opens a memo's property sheet and works its pages for the tests. OpenSheet comes first, as it
 * sets the sheet and page handles that the other steps use. ShowPage renews the page handle,
 * because each page is a window of its own.
 */
#include "sheet_test.h"

#include "kit.h"
#include "memo_windows.h"
#include "dialog_kit.h"

namespace kit {

void CSheetTest::TearDown() {
    if (sheet_ && ::IsWindow(sheet_)) {
        PressSheetButton(sheet_, IDCANCEL);
        WaitForGone(sheet_);
    }
    CMemoTest::TearDown();
}

void CSheetTest::OpenSheet(int command) {
    // Posted: the sheet runs modally inside the memo's handler.
    ::PostMessageA(memo_, WM_COMMAND, command, 0);
    sheet_ = FindSheet(Process().Id(), "プロパティ");
    ASSERT_TRUE(sheet_) << "no sheet for " << command;
    ASSERT_TRUE(WaitFor([&] { return CurrentPage(sheet_) != nullptr; }));
    page_ = CurrentPage(sheet_);
    ASSERT_TRUE(WaitFor([&] { return IsDrawn(page_); }));
}

void CSheetTest::ShowPage(int index) {
    ChoosePage(sheet_, index);
    ASSERT_TRUE(WaitFor([&] { return CurrentPageIndex(sheet_) == index; }));
    page_ = CurrentPage(sheet_);
    ASSERT_TRUE(WaitFor([&] { return IsDrawn(page_); }));
}

void CSheetTest::PressOk() {
    PressSheetButton(sheet_, IDOK);
    ASSERT_TRUE(WaitForGone(sheet_));
    // Leaves TearDown nothing to cancel.
    sheet_ = nullptr;
}

void CSheetTest::Choose(int id, int index) {
    // CB_SETCURSEL does not notify the page, so the CBN_SELCHANGE of a user's choice is sent after
    // it.
    HWND control = Control(id);
    ::SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageA(page_, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(control));
}

}  // namespace kit
