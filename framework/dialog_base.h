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
    // Every message but WM_INITDIALOG and WM_COMMAND passes here; return
    // true when handled, with the answer in result (for a colour request,
    // the brush). Override for messages without a named handler and call
    // the base for the rest, which unpacks them into the handlers below.
    virtual bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result);

    // Named handlers; each returns whether it handled the message. A
    // handler that acts and still wants the default processing returns
    // false.
    virtual bool OnCommand(int /*id*/, int /*code*/, HWND /*control*/) { return false; }
    virtual bool OnNotify(const NMHDR& /*header*/, INT_PTR& /*result*/) { return false; }
    virtual bool OnDrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }
    virtual bool OnMeasureItem(MEASUREITEMSTRUCT& /*item*/) { return false; }
    // A WM_CTLCOLOR* request of control: the brush of its background, or
    // null for the default colours.
    virtual HBRUSH OnCtlColor(HDC /*dc*/, HWND /*control*/) { return nullptr; }
    // A horizontal scroll bar or trackbar moved (WM_HSCROLL).
    virtual bool OnHScroll(HWND /*control*/) { return false; }
    virtual bool OnPaint() { return false; }
    // A press of the left or right button, in client coordinates.
    virtual bool OnButtonDown(POINT /*point*/) { return false; }
    virtual bool OnTimer(UINT_PTR /*id*/) { return false; }
    // The cursor is over window (WM_SETCURSOR).
    virtual bool OnSetCursor(HWND /*window*/) { return false; }
    // F1 (WM_HELP): true when help was shown.
    virtual bool OnHelpRequest() { return false; }
    virtual void OnDestroy() {}

    // Runs the exchange in the given direction; false when validation failed.
    bool UpdateData(bool saving);
    HWND Item(int id) const { return ::GetDlgItem(hwnd_, id); }

    // The dialog procedure's body for an object found by the caller; the
    // first message attaches the window. No exception leaves it.
    static INT_PTR Dispatch(CDialogBase* self, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static CDialogBase* Attached(HWND hwnd);

    HWND hwnd_ = nullptr;
};
