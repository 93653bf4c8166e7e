// The fixture of the tests that work on a memo's property sheet: the sheet
// opened by a memo command, its pages chosen, list entries chosen as the
// user chooses them, and the sheet closed (with Cancel when a test ends
// with it open).
#pragma once

#include <windows.h>

#include "memo_test.h"

namespace kit {

class CSheetTest : public CMemoTest {
protected:
    void TearDown() override;

    // Opens the sheet of memo_ on the page of the command and waits until
    // the page is drawn.
    void OpenSheet(int command);
    void ShowPage(int index);
    // OK, and the sheet gone.
    void PressOk();

    HWND Control(int id) const { return ::GetDlgItem(page_, id); }
    // Entry index of a combo box chosen, as the user's choice tells the
    // page; handled on return.
    void Choose(int id, int index);

    HWND sheet_ = nullptr;
    HWND page_ = nullptr;
};

}  // namespace kit
