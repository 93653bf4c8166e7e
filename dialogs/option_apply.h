// What the options sheet does on OK: every value the pages changed is
// taken over and written to the profile, page by page in the settings
// table's order, as the table's CSheetUse of each says; nothing else is
// written. What the running program must then do is returned.
#pragma once

#include <string>
#include <vector>

class CSettings;
class ISettingsStore;

struct COptionEffects {
    bool comMarkChanged = false;  // every memo lays itself out again
    bool hotkeysChanged = false;  // the hotkeys are unregistered, stored and registered again
    bool signalChanged = false;   // the time-signal timer is started or stopped again
};

// current: the program's settings; edited: the pages' copy. The changed
// hotkeys are taken over in memory only: storing them all is the caller's
// part of registering them again.
COptionEffects ApplyOptions(CSettings& current, ISettingsStore& profile, const CSettings& edited);

// The message after OK when some hotkeys could not be registered: one
// line per action, its key as the menus write it and its name. Empty when
// every hotkey was registered.
std::string HotkeyFailureMessage(const std::vector<int>& failedActions, const CSettings& settings);
