/*
 * Edits how memos are arranged. The switches, the gap kind and the gap go through the data
 * exchange, while the arrange mode is loaded in OnInitDialog and stored as soon as another entry
 * is chosen.
 */
#include "dialogs/win/opt_sort.h"

#include "dialogs/option_rules.h"
#include "resource.h"
#include "settings/settings.h"

COptSort::COptSort(COptionContext& context) : COptionPage(IDD_OPT_SORT, context) {}

void COptSort::DoDataExchange(CDataExchange& dx) {
    CSettings& v = Values();
    dx.Check(IDC_OPT_SORT_DEL, v.sortDel);
    dx.Check(IDC_OPT_SORT_MOD, v.sortMod);
    dx.Check(IDC_OPT_SORT_NEW, v.sortNew);
    // The value is the position of the chosen button of the two, so 0 means equal gaps, as
    // EnableGap reads it.
    dx.Radio(IDC_OPT_SORT_EQUAL, 2, v.sortGrid);
    dx.Int(IDC_OPT_SORT_GAP, v.sortGap, kSortGapMin, kSortGapMax);
}

bool COptSort::OnInitDialog() {
    // The order of these entries is what ArrangeModeIndex and ArrangeModeOfIndex count by. An
    // index of -1 leaves the box without a selection.
    FillCombo(IDC_OPT_SORT_AUTO, {"位置順 - 左揃え", "位置順 - 右揃え", "内容順 - 左揃え", "内容順 - 右揃え"});
    ::SendMessageA(Item(IDC_OPT_SORT_AUTO), CB_SETCURSEL,
                   static_cast<WPARAM>(options::ArrangeModeIndex(Values().sortAuto)), 0);
    SetSpinRange(IDC_OPT_SORT_GAP_SPIN, kSortGapMin, kSortGapMax);
    COptionPage::OnInitDialog();
    EnableGap();
    return true;
}

void COptSort::EnableGap() {
    const bool equalGaps = Values().sortGrid == 0;
    Enable(IDC_OPT_SORT_GAP, equalGaps);
    Enable(IDC_OPT_SORT_GAP_SPIN, equalGaps);
}

bool COptSort::OnCommand(int id, int code, HWND control) {
    if (id == IDC_OPT_SORT_AUTO && code == CBN_SELCHANGE) {
        const LRESULT index = ::SendMessageA(control, CB_GETCURSEL, 0, 0);
        if (index >= 0) Values().sortAuto = options::ArrangeModeOfIndex(static_cast<int>(index));
        return true;
    }
    if ((id == IDC_OPT_SORT_EQUAL || id == IDC_OPT_SORT_ON_GRID) && code == BN_CLICKED) {
        // The clicked button has to reach sortGrid before EnableGap reads it.
        UpdateData(true);
        EnableGap();
        return true;
    }
    return false;
}
