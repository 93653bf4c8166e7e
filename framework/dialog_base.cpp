/*
 * Routes the messages of a dialog to the virtual handlers of its object. WM_INITDIALOG stores the
 * object in DWLP_USER, and Attached reads it back for later messages. Handled messages answer
 * through DWLP_MSGRESULT or directly; FALSE leaves the rest to the system's default handling.
 */
#include "framework/dialog_base.h"

namespace {

// Messages whose answer is the dialog procedure's own return value rather
// than DWLP_MSGRESULT: the colour requests answer with a brush.
bool AnswersDirectly(UINT msg) {
    return (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC) || msg == WM_COMPAREITEM || msg == WM_VKEYTOITEM ||
           msg == WM_CHARTOITEM || msg == WM_QUERYDRAGICON;
}

}  // namespace

bool CDialogBase::OnInitDialog() {
    UpdateData(false);
    return true;
}

bool CDialogBase::UpdateData(bool saving) {
    CDataExchange dx(hwnd_, saving);
    DoDataExchange(dx);
    return !dx.Failed();
}

CDialogBase* CDialogBase::Attached(HWND hwnd) {
    return reinterpret_cast<CDialogBase*>(::GetWindowLongPtrA(hwnd, DWLP_USER));
}

INT_PTR CDialogBase::Dispatch(CDialogBase* self, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Messages that come before WM_INITDIALOG, such as WM_SETFONT, have no object yet.
    if (!self) return FALSE;
    try {
        if (msg == WM_INITDIALOG) {
            // Set before OnInitDialog, whose UpdateData builds the exchange on this handle.
            self->hwnd_ = hwnd;
            ::SetWindowLongPtrA(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(self));
            return self->OnInitDialog() ? TRUE : FALSE;
        }
        // A command that OnCommand declines still goes on to OnMessage.
        if (msg == WM_COMMAND && self->OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)))
            return TRUE;
        INT_PTR result = 0;
        if (self->OnMessage(msg, wParam, lParam, result)) {
            if (AnswersDirectly(msg)) return result;
            ::SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, result);
            return TRUE;
        }
    } catch (...) {
        // Nothing may unwind into user32.
    }
    return FALSE;
}
