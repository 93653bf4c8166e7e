// Modal dialogs from resource templates. A dialog's input and output live
// in its members: set them before DoModal, read them after IDOK. Controls
// are filled by DoDataExchange in WM_INITDIALOG and read back on OK.
#pragma once

#include <windows.h>

#include "framework/data_exchange.h"
#include "framework/dialog_open.h"

class CDialog {
public:
    explicit CDialog(int templateId) : templateId_(templateId) {}
    virtual ~CDialog() = default;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Runs the dialog; the dialog-open flag, when given, is raised while it
    // is open. Returns IDOK, IDCANCEL or the id passed to EndDialog.
    INT_PTR DoModal(HINSTANCE instance, HWND owner, CDialogOpenFlag* flag = nullptr);

    HWND Handle() const { return hwnd_; }

protected:
    virtual void DoDataExchange(CDataExchange&) {}
    // Return false when the focus was set by the handler itself.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual bool OnCommand(int id, int code, HWND control);
    // Messages without a named handler; return true when handled.
    virtual bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result);

    // Runs the exchange in the given direction; false when validation failed.
    bool UpdateData(bool saving);
    void EndDialog(INT_PTR result);
    HWND Item(int id) const { return ::GetDlgItem(hwnd_, id); }

private:
    static INT_PTR CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    int templateId_;
    HWND hwnd_ = nullptr;
};
