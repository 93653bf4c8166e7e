// The program's dialogs and property sheets, driven from outside: a dialog
// or sheet found by its title, a sheet's pages and buttons, and the
// controls as the user works them (each change sends the notification the
// control would).
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace kit {

// Finding them.

// The first visible dialog of the process that is wanted, waited for
// and described as what; null after the timeout.
HWND WaitForVisibleDialog(DWORD processId, const std::string& what, const std::function<bool(HWND)>& wanted);
// The program's visible dialog titled title, waited for; null when none came.
HWND WaitForDialog(DWORD processId, const std::string& title);
// A visible dialog or message box of the program other than except.
HWND WaitForOtherDialog(DWORD processId, HWND except);
// The visible sheet of the process with the caption, or null after the
// timeout.
HWND FindSheet(DWORD processId, const std::string& caption);

// A sheet's pages and buttons.

int PageCount(HWND sheet);
int CurrentPageIndex(HWND sheet);
HWND CurrentPage(HWND sheet);
// The tab's text of a page.
std::string TabText(HWND sheet, int index);
// Selects another tab as a click on it does; the shown page may refuse to
// be left.
void ChoosePage(HWND sheet, int index);
// The same, waiting until the page at index is the one shown; its window,
// null on failure.
HWND ShowSheetPage(HWND sheet, int index);
// A click on the sheet's button id (IDOK, IDCANCEL, ...); the sheet goes or
// stays as its pages decide.
void PressSheetButton(HWND sheet, int id);

// Controls, of a dialog or of a page.

// Text of a control of another process, asked of the control itself.
std::string ControlText(HWND control);
void SetControlText(HWND control, const std::string& text);
std::string ItemText(HWND dialog, int id);
// The text typed into an edit or the edit of a combo box.
void SetItemText(HWND dialog, int id, const std::string& text);
bool IsChecked(HWND dialog, int id);
// Clicks the check box or radio button when its state is not checked yet.
void SetChecked(HWND dialog, int id, bool checked);
// A click on a button (or a check box), sent so that it has been handled
// on return.
void Click(HWND button);
void Click(HWND dialog, int id);
bool IsItemEnabled(HWND dialog, int id);
// A slider moved to pos, telling its page as a drag does.
void MoveSlider(HWND page, int id, int pos);

// A combo box or list box: the selection, chosen as the user chooses it.
int Selection(HWND dialog, int id);
void Choose(HWND dialog, int id, int index);
std::string EntryText(HWND dialog, int id, int index);
int EntryCount(HWND dialog, int id);

}  // namespace kit
