/*
 * One index from 0 to kActionCount - 1 picks the hotkey, its settings entry and its identifier, so
 * the ids from ID_ACTION_FIRST on must be consecutive and in action order.
 */
#include "shell/win/hotkeys.h"

#include "resource.h"
#include "settings/settings.h"

std::vector<int> RegisterHotkeys(HWND owner, const CHotkeys& hotkeys) {
    std::vector<int> failed;
    for (int n = 0; n < kActionCount; ++n) {
        const CHotkey& hotkey = hotkeys[n];
        // An unset hotkey is skipped before the call, so it never counts as failed.
        if (hotkey.IsSet() && !::RegisterHotKey(owner, ID_ACTION_FIRST + n, static_cast<UINT>(hotkey.modifiers),
                                                static_cast<UINT>(hotkey.vKey)))
            failed.push_back(n);
    }
    return failed;
}

void UnregisterHotkeys(HWND owner) {
    for (int n = 0; n < kActionCount; ++n) ::UnregisterHotKey(owner, ID_ACTION_FIRST + n);
}

void StoreHotkeys(ISettingsStore& profile, CSettings& settings) {
    for (int n = 0; n < kActionCount; ++n) settings.SetHotkey(profile, n, settings.hotkeys[n]);
}
