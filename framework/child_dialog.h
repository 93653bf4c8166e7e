// Modeless dialogs that live inside another window, made from a template
// with the child style (a bar docked in a frame, a pane). The object owns
// its window: it destroys it when it goes first; a window destroyed with
// its parent detaches itself from the object.
#pragma once

#include <windows.h>

#include "framework/dialog_base.h"

class CChildDialog : public CDialogBase {
public:
    explicit CChildDialog(int templateId) : templateId_(templateId) {}
    ~CChildDialog() override;

    // The dialog as it is made: hidden unless the template says WS_VISIBLE.
    // False when the window could not be made.
    bool Create(HINSTANCE instance, HWND parent);
    void Destroy();

private:
    static INT_PTR CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    int templateId_;
};
