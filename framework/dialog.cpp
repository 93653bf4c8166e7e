#include "framework/dialog.h"

INT_PTR CDialog::DoModal(HINSTANCE instance, HWND owner, CDialogOpenFlag* flag) {
    if (flag) flag->Raise();
    INT_PTR result = ::DialogBoxParamA(instance, MAKEINTRESOURCEA(templateId_), owner, &CDialog::StaticProc,
                                       reinterpret_cast<LPARAM>(this));
    if (flag) flag->Lower();
    hwnd_ = nullptr;
    return result;
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    if (UpdateData(true)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDialog::OnCommand(int id, int /*code*/, HWND /*control*/) {
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

bool CDialog::OnMessage(UINT, WPARAM, LPARAM, INT_PTR&) { return false; }

bool CDialog::UpdateData(bool saving) {
    CDataExchange dx(hwnd_, saving);
    DoDataExchange(dx);
    return !dx.Failed();
}

void CDialog::EndDialog(INT_PTR result) { ::EndDialog(hwnd_, result); }

INT_PTR CALLBACK CDialog::StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    CDialog* self;
    if (msg == WM_INITDIALOG) {
        self = reinterpret_cast<CDialog*>(lParam);
        self->hwnd_ = hwnd;
        ::SetWindowLongPtrA(hwnd, DWLP_USER, lParam);
    } else {
        self = reinterpret_cast<CDialog*>(::GetWindowLongPtrA(hwnd, DWLP_USER));
    }
    if (!self) return FALSE;
    try {
        switch (msg) {
        case WM_INITDIALOG:
            return self->OnInitDialog() ? TRUE : FALSE;
        case WM_COMMAND:
            return self->OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)) ? TRUE : FALSE;
        default: {
            INT_PTR result = 0;
            if (self->OnMessage(msg, wParam, lParam, result)) {
                ::SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, result);
                return TRUE;
            }
            return FALSE;
        }
        }
    } catch (...) {
        return FALSE;
    }
}
