// What dialogs and property pages share: the window of the dialog, data
// exchange, and one dispatch of dialog messages to named handlers.
#pragma once

#include <windows.h>

#include "framework/data_exchange.h"

class CDialogBase {
public:
    virtual ~CDialogBase() = default;
    CDialogBase(const CDialogBase&) = delete;
    CDialogBase& operator=(const CDialogBase&) = delete;

    HWND Handle() const { return hwnd_; }

protected:
    CDialogBase() = default;

    virtual void DoDataExchange(CDataExchange&) {}
    // Return false when the handler set the focus itself.
    virtual bool OnInitDialog();
    virtual bool OnCommand(int /*id*/, int /*code*/, HWND /*control*/) { return false; }
    // Messages without a named handler; return true when handled. result
    // is the answer (for a colour request, the brush).
    virtual bool OnMessage(UINT /*msg*/, WPARAM /*wParam*/, LPARAM /*lParam*/, INT_PTR& /*result*/) { return false; }

    // Runs the exchange in the given direction; false when validation failed.
    bool UpdateData(bool saving);
    HWND Item(int id) const { return ::GetDlgItem(hwnd_, id); }

    // The dialog procedure's body for an object found by the caller; the
    // first message attaches the window. No exception leaves it.
    static INT_PTR Dispatch(CDialogBase* self, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static CDialogBase* Attached(HWND hwnd);

    HWND hwnd_ = nullptr;
};
