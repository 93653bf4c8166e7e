/*
 * Registers, unregisters or stores one hotkey per action, as the kind asks. Registering first
 * reads the profile back into the settings, so values changed in memory must be stored before it
 * or they are overwritten.
 */
#include "shell/win/hotkeys.h"

#include <string>

#include "resource.h"
#include "settings/settings.h"
#include "settings/settings_store.h"
#include "shell/actions.h"

namespace {

const char kSection[] = "HotKey";

// The table entry re-read from the profile: the table follows what is stored.
int32_t ReadEntry(const ISettingsStore& profile, CSettings& settings, const std::string& key) {
    // A reference into the settings themselves, so the next line changes the table; a key missing
    // from the profile becomes 0.
    int32_t& entry = settings.*FindSetting(kSection, key)->intField;
    entry = profile.GetInt(kSection, key).value_or(0);
    return entry;
}

std::vector<int> Register(HWND owner, const ISettingsStore& profile, CSettings& settings) {
    std::vector<int> failed;
    for (int n = 0; n < kActionCount; ++n) {
        const int32_t flag = ReadEntry(profile, settings, "Flag" + std::to_string(n));
        const int32_t vKey = ReadEntry(profile, settings, "VKey" + std::to_string(n));
        // Both values 0 means no hotkey is set. Action 2, for example, reads "Flag2" and "VKey2"
        // and registers ID_ACTION_FIRST + 2.
        if ((flag != 0 || vKey != 0) &&
            !::RegisterHotKey(owner, ID_ACTION_FIRST + n, static_cast<UINT>(flag), static_cast<UINT>(vKey)))
            failed.push_back(n);
    }
    return failed;
}

}  // namespace

std::vector<int> Hotkeys(HWND owner, ISettingsStore& profile, CSettings& settings, int kind) {
    switch (kind) {
        case kHotkeysRegister:
            return Register(owner, profile, settings);
        case kHotkeysUnregister:
            for (int n = 0; n < kActionCount; ++n) ::UnregisterHotKey(owner, ID_ACTION_FIRST + n);
            break;
        case kHotkeysStore:
            for (int n = 0; n < kActionCount; ++n)
                settings.SetHotKey(profile, n, settings.HotKeyFlag(n), settings.HotKeyVKey(n));
            break;
    }
    return {};
}
