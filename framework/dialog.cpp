/*
 * Runs a modal dialog from template to result: DoModal passes this to DialogBoxParamA, StaticProc
 * hands the messages to Dispatch, and OnOK or OnCancel ends the dialog with the value DoModal
 * returns.
 */
#include "framework/dialog.h"

#include <optional>

#include "framework/dialog_place.h"

INT_PTR CDialog::DoModal(HINSTANCE instance, HWND owner, CDialogOpenFlag* flag) {
    INT_PTR result = 0;
    {
        std::optional<CDialogOpenScope> open;
        if (flag) open.emplace(*flag);
        result = ::DialogBoxParamA(instance, MAKEINTRESOURCEA(templateId_), owner, &CDialog::StaticProc,
                                   reinterpret_cast<LPARAM>(this));
    }
    hwnd_ = nullptr;
    return result;
}

void CDialog::OnOK() {
    // A refused input keeps the dialog open.
    if (UpdateData(true)) EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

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

void CDialog::EndDialog(INT_PTR result) {
    ::EndDialog(hwnd_, result);
}

INT_PTR CALLBACK CDialog::StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The object comes from lParam at WM_INITDIALOG and from the window afterwards; for earlier
    // messages Attached gives null and Dispatch answers FALSE.
    CDialogBase* self = msg == WM_INITDIALOG ? reinterpret_cast<CDialog*>(lParam) : Attached(hwnd);
    const INT_PTR result = Dispatch(self, hwnd, msg, wParam, lParam);
    if (msg == WM_INITDIALOG) PlaceOpeningDialog(hwnd);
    return result;
}
