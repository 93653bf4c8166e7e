/*
 * Ties four check boxes to four fields of the shared settings copy through one routine for loading
 * and saving.
 */
#include "dialogs/win/opt_cmn2.h"

#include "resource.h"

COptCmn2::COptCmn2(COptionContext& context) : COptionPage(IDD_OPT_COMMON2, context) {}

void COptCmn2::DoDataExchange(CDataExchange& dx) {
    CSettings& v = Values();
    dx.Check(IDC_OPT_DEL_CONFIRM, v.delConfirm);
    dx.Check(IDC_OPT_IME, v.ime);
    dx.Check(IDC_OPT_EDIT_WND_TOP, v.editWndTop);
    dx.Check(IDC_OPT_INSIDE_DTP, v.insideDTP);
}
