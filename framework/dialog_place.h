// Where a dialog or sheet opens. One opened from the tray or by a hotkey
// has the program's hidden main window (or nothing) as its owner: the
// system would put it at the owner's corner of the screen, over the tray.
// It goes to the middle of the work area of the monitor with the cursor.
// A dialog owned by a window on the screen stays where the system puts it.
#pragma once

#include <windows.h>

// For a top-level dialog or sheet being made (WM_INITDIALOG, the sheet's
// initialisation).
void PlaceOpeningDialog(HWND dialog);
