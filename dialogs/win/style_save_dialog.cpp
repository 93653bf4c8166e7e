/*
 * Collects a style name and a flag through the data exchange. Opening puts a placeholder straight
 * into the name box and selects it whole, so the first key typed replaces it.
 */
#include "dialogs/win/style_save_dialog.h"

#include "resource.h"

namespace {
const int kStyleNameMaxBytes = 20;
}

CStyleSaveDialog::CStyleSaveDialog() : CDialog(IDD_STYLE_SAVE) {}

void CStyleSaveDialog::DoDataExchange(CDataExchange& dx) {
    dx.Text(IDC_STYLE_NAME, name, kStyleNameMaxBytes);
    dx.Check(IDC_STYLE_USE_FOR_NEW, useForNew);
}

bool CStyleSaveDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    HWND edit = Item(IDC_STYLE_NAME);
    ::SetWindowTextA(edit, "<< スタイル名 >>");
    ::SetFocus(edit);
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
    ::SendMessageA(edit, EM_SCROLLCARET, 0, 0);
    return false;  // the focus is ours
}
