/*
 * Turns raw dialog messages into calls of handler methods, and their answers into what a dialog
 * procedure has to return. Dispatch ties object and window together at WM_INITDIALOG, offers
 * WM_COMMAND to OnCommand first and passes other messages to OnMessage. Attached finds the object
 * again through DWLP_USER for later messages. UpdateData runs the data exchange in either
 * direction.
 */
#include "framework/dialog_base.h"

#include <windowsx.h>

namespace {

// Messages whose answer is the dialog procedure's own return value rather
// than DWLP_MSGRESULT: the colour requests answer with a brush.
bool AnswersDirectly(UINT msg) {
    return (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC) || msg == WM_COMPAREITEM || msg == WM_VKEYTOITEM ||
           msg == WM_CHARTOITEM || msg == WM_QUERYDRAGICON;
}

}  // namespace

// True means handled, with the answer in result; false leaves the message to the dialog manager's
// default handling.
bool CDialogBase::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    switch (msg) {
        case WM_NOTIFY:
            return OnNotify(*reinterpret_cast<const NMHDR*>(lParam), result);
        case WM_DRAWITEM:
            if (!OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return false;
            result = TRUE;
            return true;
        case WM_MEASUREITEM:
            if (!OnMeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))) return false;
            result = TRUE;
            return true;
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC: {
            HBRUSH brush = OnCtlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
            if (!brush) return false;
            result = reinterpret_cast<INT_PTR>(brush);
            return true;
        }
        case WM_HSCROLL:
            if (!OnHScroll(reinterpret_cast<HWND>(lParam))) return false;
            result = 0;
            return true;
        case WM_PAINT:
            if (!OnPaint()) return false;
            result = 0;
            return true;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            if (!OnButtonDown(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) return false;
            result = 0;
            return true;
        case WM_TIMER:
            return OnTimer(static_cast<UINT_PTR>(wParam));
        case WM_SETCURSOR:
            return OnSetCursor(reinterpret_cast<HWND>(wParam));
        case WM_HELP:
            if (!OnHelpRequest()) return false;
            result = TRUE;
            return true;
        // Reports false so that default handling still follows OnDestroy.
        case WM_DESTROY:
            OnDestroy();
            return false;
    }
    return false;
}

bool CDialogBase::OnInitDialog() {
    UpdateData(false);
    return true;
}

// Makes a new exchange each time, so a refusal in one attempt does not block the next.
bool CDialogBase::UpdateData(bool saving) {
    CDataExchange dx(hwnd_, saving);
    DoDataExchange(dx);
    return !dx.Failed();
}

CDialogBase* CDialogBase::Attached(HWND hwnd) {
    return reinterpret_cast<CDialogBase*>(::GetWindowLongPtrA(hwnd, DWLP_USER));
}

INT_PTR CDialogBase::Dispatch(CDialogBase* self, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!self) return FALSE;
    try {
        if (msg == WM_INITDIALOG) {
            // Set before OnInitDialog runs, which fills the controls through hwnd_.
            self->hwnd_ = hwnd;
            ::SetWindowLongPtrA(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(self));
            // TRUE lets the system give the default control the focus; FALSE keeps the focus that
            // OnInitDialog has set.
            return self->OnInitDialog() ? TRUE : FALSE;
        }
        // A command that OnCommand turns down still reaches OnMessage.
        if (msg == WM_COMMAND && self->OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)))
            return TRUE;
        INT_PTR result = 0;
        if (self->OnMessage(msg, wParam, lParam, result)) {
            // For the messages AnswersDirectly names, the dialog manager takes the returned value
            // itself; for others it takes TRUE as handled and fetches the answer from
            // DWLP_MSGRESULT.
            if (AnswersDirectly(msg)) return result;
            ::SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, result);
            return TRUE;
        }
    } catch (...) {
        // Nothing may unwind into user32.
    }
    return FALSE;
}
