/*
 * Makes and destroys the dialog's window, and ties window and object together through DWLP_USER,
 * the slot StaticProc reads to find the object a message belongs to.
 */
#include "framework/child_dialog.h"

CChildDialog::~CChildDialog() {
    Destroy();
}

bool CChildDialog::Create(HINSTANCE instance, HWND parent) {
    if (hwnd_) return true;
    return ::CreateDialogParamA(instance, MAKEINTRESOURCEA(templateId_), parent, &CChildDialog::StaticProc,
                                reinterpret_cast<LPARAM>(this)) != nullptr;
}

void CChildDialog::Destroy() {
    if (!hwnd_) return;
    HWND hwnd = hwnd_;
    // No message of the destruction reaches an object that is going.
    ::SetWindowLongPtrA(hwnd, DWLP_USER, 0);
    // Cleared by hand: with DWLP_USER already zero, StaticProc finds no object at WM_NCDESTROY and
    // would leave the old handle here.
    hwnd_ = nullptr;
    ::DestroyWindow(hwnd);
}

INT_PTR CALLBACK CChildDialog::StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    CDialogBase* self = msg == WM_INITDIALOG ? reinterpret_cast<CChildDialog*>(lParam) : Attached(hwnd);
    const INT_PTR result = Dispatch(self, hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY && self) {
        ::SetWindowLongPtrA(hwnd, DWLP_USER, 0);
        static_cast<CChildDialog*>(self)->hwnd_ = nullptr;
    }
    return result;
}
