// Modal dialogs from resource templates. A dialog's input and output live
// in its members: set them before DoModal, read them after IDOK. Controls
// are filled by DoDataExchange in WM_INITDIALOG and read back on OK.
#pragma once

#include <windows.h>

#include "framework/dialog_base.h"
#include "framework/dialog_open.h"

class CDialog : public CDialogBase {
public:
    explicit CDialog(int templateId) : templateId_(templateId) {}

    // Runs the dialog; the dialog-open flag, when given, is raised while it
    // is open. Returns IDOK, IDCANCEL or the id passed to EndDialog.
    INT_PTR DoModal(HINSTANCE instance, HWND owner, CDialogOpenFlag* flag = nullptr);

protected:
    virtual void OnOK();
    virtual void OnCancel();
    bool OnCommand(int id, int code, HWND control) override;
    void EndDialog(INT_PTR result);

private:
    static INT_PTR CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    int templateId_;
};
