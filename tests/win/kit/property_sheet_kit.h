// The property sheet of the program, driven from outside: the sheet found
// by its caption, its tabs, the page shown and the controls on it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace kit {

// The first visible dialog of the process that is wanted, waited for
// and described as what; null after the timeout.
HWND WaitForVisibleDialog(DWORD processId, const std::string& what, const std::function<bool(HWND)>& wanted);
// The visible sheet of the process with the caption, or null after the
// timeout.
HWND FindSheet(DWORD processId, const std::string& caption);
int PageCount(HWND sheet);
int CurrentPageIndex(HWND sheet);
HWND CurrentPage(HWND sheet);
// The tab's text of a page.
std::string TabText(HWND sheet, int index);
// Selects another tab as a click on it does; the shown page may refuse to
// be left.
void ChoosePage(HWND sheet, int index);

// Text of a control of another process, asked of the control itself.
std::string ControlText(HWND control);
void SetControlText(HWND control, const std::string& text);
// A click on a button, sent so that it has been handled on return.
void Click(HWND button);
// A slider moved to pos, telling its page as a drag does.
void MoveSlider(HWND page, int id, int pos);

// The sheet's OK or Cancel; the sheet goes or stays as its pages decide.
void PressSheetButton(HWND sheet, int id);

}  // namespace kit
