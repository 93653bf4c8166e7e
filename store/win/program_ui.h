// The program's user-interface services: where its resources are, the
// owner of the dialogs and messages of its commands, and the dialog-open
// flag raised while one is up.
#pragma once

#include <windows.h>

#include "framework/dialog_open.h"

class IProgramUi {
public:
    virtual HINSTANCE Instance() const = 0;
    // The main window.
    virtual HWND MainHandle() const = 0;
    virtual CDialogOpenFlag& DialogOpen() = 0;

protected:
    ~IProgramUi() = default;
};
