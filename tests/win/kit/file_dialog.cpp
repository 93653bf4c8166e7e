#include "file_dialog.h"

#include "kit.h"

namespace kit {

bool ChooseFile(HWND dialog, const std::string& path) {
    // The explorer-style dialog's combo box, or the old-style edit box.
    HWND name = ::GetDlgItem(dialog, 0x47C);
    if (!name) name = ::GetDlgItem(dialog, 0x480);
    if (!name) return false;
    ::SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    PressButton(dialog, IDOK);
    return true;
}

}  // namespace kit
