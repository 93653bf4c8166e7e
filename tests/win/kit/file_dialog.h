// The common file dialogs of the program, filled in from outside.
#pragma once

#include <windows.h>

#include <string>

namespace kit {

// Types path into the file name box of an open or save dialog and presses
// its OK button. False when the dialog has no file name box.
bool ChooseFile(HWND dialog, const std::string& path);

}  // namespace kit
