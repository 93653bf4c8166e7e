/*
 * Edits the general values straight in the sheet's shared copy of the settings. Both button
 * handlers follow one path: save the fields into the values, change the values, then write them
 * back to the fields. The size fields are enabled from the stored check box value, so that value
 * has to be up to date before EnableSizeFields runs.
 */
#include "dialogs/win/opt_cmn.h"

#include <shlobj.h>

#include <initializer_list>

#include "dialogs/option_rules.h"
#include "framework/handles.h"
#include "resource.h"
#include "settings/settings.h"

namespace {

const char kBrowseTitle[] = "削除ログ等の出力先フォルダを選択して下さい";

// Opens the browser at the folder given as its data.
int CALLBACK BrowseCallback(HWND hwnd, UINT msg, LPARAM, LPARAM data) {
    // A selection can be set only once the browser reports that it is initialized. TRUE says that
    // data is a path string, not an item list.
    if (msg == BFFM_INITIALIZED && data) ::SendMessageA(hwnd, BFFM_SETSELECTIONA, TRUE, data);
    return 0;
}

// The folder chosen in the shell's browser; false when it was cancelled.
bool BrowseForFolder(HWND owner, const std::string& start, std::string& chosen) {
    BROWSEINFOA info{};
    info.hwndOwner = owner;
    info.lpszTitle = kBrowseTitle;
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = &BrowseCallback;
    // The call is modal, so start outlives the pointer kept here. With an empty start the 0 makes
    // the callback skip the selection.
    info.lParam = start.empty() ? 0 : reinterpret_cast<LPARAM>(start.c_str());
    PIDLIST_ABSOLUTE list = ::SHBrowseForFolderA(&info);
    if (!list) return false;
    char path[MAX_PATH] = {};
    // The item list belongs to the caller, so it is freed whether or not a path came out of it.
    // Items without a file system path make this fail, and chosen stays as it was.
    const bool ok = ::SHGetPathFromIDListA(list, path) != FALSE;
    ::CoTaskMemFree(list);
    if (ok) chosen = path;
    return ok;
}

}  // namespace

COptCmn::COptCmn(COptionContext& context) : COptionPage(IDD_OPT_COMMON, context) {}

void COptCmn::DoDataExchange(CDataExchange& dx) {
    CSettings& v = Values();
    dx.Check(IDC_OPT_NEW_HAND, v.newHand);
    dx.Int(IDC_OPT_GRID_SIZE, v.gridSize, kGridSizeMin, kGridSizeMax);
    dx.Int(IDC_OPT_RECALL_TIME, v.recallTime, kRecallTimeMin, kRecallTimeMax);
    dx.Text(IDC_OPT_OUT_PATH, v.outPath, options::kPathMaxBytes);
    dx.Int(IDC_OPT_NEW_X, v.newX);
    dx.Int(IDC_OPT_NEW_Y, v.newY);
    // The ids of the three group name fields have to be consecutive, in the order of the list
    // below.
    int nameId = IDC_OPT_GROUP_NAME1;
    for (std::string* name : {&v.groupName1, &v.groupName2, &v.groupName3})
        dx.Text(nameId++, *name, options::kGroupNameMaxBytes);
    dx.Text(IDC_OPT_COM_MARK, v.comMark);
    options::NormalizeCommonPage(v);
}

bool COptCmn::OnInitDialog() {
    SetSpinRange(IDC_OPT_GRID_SPIN, kGridSizeMin, kGridSizeMax);
    SetSpinRange(IDC_OPT_RECALL_SPIN, kRecallTimeMin, kRecallTimeMax);
    COptionPage::OnInitDialog();
    EnableSizeFields();
    return true;
}

void COptCmn::EnableSizeFields() {
    const bool fixed = Values().newHand != 0;
    Enable(IDC_OPT_NEW_X, fixed);
    Enable(IDC_OPT_NEW_Y, fixed);
}

bool COptCmn::OnCommand(int id, int code, HWND) {
    if (code != BN_CLICKED) return false;
    switch (id) {
        case IDC_OPT_NEW_HAND:
            OnNewSizeClicked();
            return true;
        case IDC_OPT_OUT_PATH_BROWSE:
            OnBrowseOutPath();
            return true;
    }
    return false;
}

void COptCmn::OnNewSizeClicked() {
    // Saving first keeps what was typed in the other fields, which UpdateData(false) below would
    // otherwise overwrite with the older values.
    if (!UpdateData(true)) return;
    CSettings& v = Values();
    options::ToggleNewSize(v.newHand != 0, v.newX, v.newY);
    EnableSizeFields();
    UpdateData(false);
}

void COptCmn::OnBrowseOutPath() {
    if (!UpdateData(true)) return;
    std::string folder;
    // A cancelled browser leaves the path untouched.
    if (!BrowseForFolder(Handle(), options::FolderBrowseStart(Values().outPath), folder)) return;
    Values().outPath = options::OutPathOfFolder(folder);
    UpdateData(false);
}
