// The eight system-wide hotkeys of the main window. The identifier of
// action n's hotkey is its command id 32802 + n, so a WM_HOTKEY from the
// system and one from notetrigger look the same.
#pragma once

#include <windows.h>

#include <vector>

class CSettings;
class ISettingsStore;

enum HotkeysKind {
    kHotkeysRegister = 0,    // read "Flag"n and "VKey"n from the profile, register those set
    kHotkeysUnregister = 1,  // all eight identifiers; one never registered is harmless
    kHotkeysStore = 2,       // write the table to the profile
};

// A registration the system refuses (a combination another program holds)
// is not reported here: that hotkey does not work, the others do. Kind 0
// returns the actions whose registration failed, in order.
std::vector<int> Hotkeys(HWND owner, ISettingsStore& profile, CSettings& settings, int kind);
