/*
 * Lets the user edit the hotkeys one action at a time, in the page's own copy. Choosing an action
 * loads its modifiers and key into the controls; each later click or key choice is written at once
 * to that action's entry in the copy. The shared settings receive the whole copy only in a saving
 * exchange.
 */
#include "dialogs/win/opt_hotkey.h"

#include <iterator>

#include "resource.h"

namespace {

// The two tables run in parallel: entry i of one belongs to entry i of the other, so they must be
// reordered or extended together.
const int kModifierChecks[] = {IDC_OPT_HOTKEY_ALT, IDC_OPT_HOTKEY_CTRL, IDC_OPT_HOTKEY_SHIFT, IDC_OPT_HOTKEY_WIN};
const int32_t kModifierBits[] = {kHotkeyAlt, kHotkeyCtrl, kHotkeyShift, kHotkeyWin};

}  // namespace

COptHotKey::COptHotKey(COptionContext& context)
    : COptionPage(IDD_OPT_HOTKEY, context), hotkeys_(context.values.hotkeys) {}

void COptHotKey::DoDataExchange(CDataExchange& dx) {
    // Nothing is done when loading, because the controls depend on the chosen action and are
    // filled by OnActionChosen.
    if (dx.IsSaving()) Values().hotkeys = hotkeys_;
}

bool COptHotKey::OnInitDialog() {
    HWND actions = Item(IDC_OPT_HOTKEY_ACTION);
    // The entries are added in the order of the action numbers, since Action() takes the list
    // index as the index into hotkeys_.
    for (int n = 0; n < kActionCount; ++n)
        ::SendMessageA(actions, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ActionName(n)));
    size_t count = 0;
    const CKeyName* names = HotkeyKeyNames(count);
    HWND keys = Item(IDC_OPT_HOTKEY_KEY);
    for (size_t i = 0; i < count; ++i) ::SendMessageA(keys, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(names[i].name));
    // No action is chosen yet, so there is no entry these controls could edit.
    for (int id : kModifierChecks) Enable(id, false);
    Enable(IDC_OPT_HOTKEY_KEY, false);
    return COptionPage::OnInitDialog();
}

int COptHotKey::Action() const {
    const LRESULT index = ::SendMessageA(Item(IDC_OPT_HOTKEY_ACTION), CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives CB_ERR, which is -1, when nothing is selected; the callers treat -1 as
    // nothing to do.
    return index >= 0 && index < kActionCount ? static_cast<int>(index) : -1;
}

bool COptHotKey::OnCommand(int id, int code, HWND) {
    if (id == IDC_OPT_HOTKEY_ACTION && code == CBN_SELCHANGE) {
        OnActionChosen();
        return true;
    }
    if (id == IDC_OPT_HOTKEY_KEY && code == CBN_SELCHANGE) {
        OnKeyChosen();
        return true;
    }
    // The range test needs the four check box ids to be consecutive, with Alt first and Win last.
    if (id >= IDC_OPT_HOTKEY_ALT && id <= IDC_OPT_HOTKEY_WIN && code == BN_CLICKED) {
        OnModifierClicked();
        return true;
    }
    return false;
}

void COptHotKey::OnActionChosen() {
    const int action = Action();
    if (action < 0) return;
    for (int id : kModifierChecks) Enable(id, true);
    Enable(IDC_OPT_HOTKEY_KEY, true);
    // Setting a check box from code sends no BN_CLICKED, so loading the modifiers does not write
    // them back.
    for (size_t i = 0; i < std::size(kModifierChecks); ++i)
        ::CheckDlgButton(Handle(), kModifierChecks[i],
                         (hotkeys_[action].modifiers & kModifierBits[i]) ? BST_CHECKED : BST_UNCHECKED);
    // This can change the entry in hotkeys_, so merely choosing an action may alter what is saved
    // later.
    const int key = options::ChooseHotkeyAction(hotkeys_, action);
    ::SendMessageA(Item(IDC_OPT_HOTKEY_KEY), CB_SETCURSEL, static_cast<WPARAM>(key), 0);
}

void COptHotKey::OnModifierClicked() {
    const int action = Action();
    if (action < 0) return;
    auto checked = [this](int id) { return ::IsDlgButtonChecked(Handle(), id) == BST_CHECKED; };
    hotkeys_[action].modifiers = options::ModifiersOfChecks(checked(IDC_OPT_HOTKEY_ALT), checked(IDC_OPT_HOTKEY_CTRL),
                                                            checked(IDC_OPT_HOTKEY_SHIFT), checked(IDC_OPT_HOTKEY_WIN));
}

void COptHotKey::OnKeyChosen() {
    const int action = Action();
    const LRESULT index = ::SendMessageA(Item(IDC_OPT_HOTKEY_KEY), CB_GETCURSEL, 0, 0);
    size_t count = 0;
    const CKeyName* names = HotkeyKeyNames(count);
    // The list index is used directly in the key table, so the list must keep the table's order.
    if (action < 0 || index < 0 || static_cast<size_t>(index) >= count) return;
    hotkeys_[action].vKey = names[index].vKey;
}
