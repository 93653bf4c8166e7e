// Driving the program's dialogs from outside: finding a dialog by its
// title, the pages of the options sheet, and the controls as the user
// works them (each change sends the notification the control would).
#pragma once

#include <windows.h>

#include <string>

#include "property_sheet_kit.h"  // the sheets' own helpers

namespace kit {

// The program's visible dialog titled title, waited for; null when none came.
HWND WaitForDialog(DWORD processId, const std::string& title);
// A visible dialog or message box of the program other than except.
HWND WaitForOtherDialog(DWORD processId, HWND except);

// The options sheet's page at index shown; its window, null on failure.
HWND ShowSheetPage(HWND sheet, int index);
// The sheet's OK and Cancel.
void PressSheetOk(HWND sheet);
void PressSheetCancel(HWND sheet);

std::string ItemText(HWND dialog, int id);
// The text typed into an edit or the edit of a combo box.
void SetItemText(HWND dialog, int id, const std::string& text);
bool IsChecked(HWND dialog, int id);
// Clicks the check box or radio button when its state is not checked yet.
void SetChecked(HWND dialog, int id, bool checked);
// Clicks a push button (or a check box) and waits for the click to be handled.
void Click(HWND dialog, int id);
bool IsItemEnabled(HWND dialog, int id);

// A combo box or list box: the selection, chosen as the user chooses it.
int Selection(HWND dialog, int id);
void Choose(HWND dialog, int id, int index);
std::string EntryText(HWND dialog, int id, int index);
int EntryCount(HWND dialog, int id);

// A timer of the program's main window counted by the probe hook (see
// probe/menu_probe.cpp): the number of WM_TIMER messages with the signal
// timer's id seen since the hook was set.
class CSignalTimerProbe {
public:
    CSignalTimerProbe() = default;
    ~CSignalTimerProbe();
    CSignalTimerProbe(const CSignalTimerProbe&) = delete;
    CSignalTimerProbe& operator=(const CSignalTimerProbe&) = delete;

    bool Attach(HWND mainWindow);
    int Ticks() const;

private:
    HWND main_ = nullptr;
    HMODULE module_ = nullptr;
    HHOOK hook_ = nullptr;
};

}  // namespace kit
