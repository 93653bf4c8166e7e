// The eight system-wide hotkeys of the main window. The identifier of
// action n's hotkey is its command id ID_ACTION_FIRST + n, so a WM_HOTKEY from the
// system and one from notetrigger look the same.
#pragma once

#include <windows.h>

#include <vector>

#include "settings/hotkey.h"

class CSettings;
class ISettingsStore;

// Registers each hotkey that is set. One the system refuses (a combination
// another program holds) does not work, the others do: the actions whose
// registration failed are returned, in order.
std::vector<int> RegisterHotkeys(HWND owner, const CHotkeys& hotkeys);

// All eight identifiers; one never registered is harmless.
void UnregisterHotkeys(HWND owner);

// Writes every action's "Flag"n and "VKey"n, set or not, to the profile.
void StoreHotkeys(ISettingsStore& profile, CSettings& settings);
