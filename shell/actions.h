// The eight standard actions that the tray click, the hotkeys and
// notetrigger start, each by its command id ID_ACTION_FIRST + n, and the decisions
// behind the three that act on all memos.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "settings/hotkey_text.h"
#include "store/memo_summary.h"

// The action command a hotkey, tray click or notetrigger message runs; 0
// when a dialog is open or the id is not an action.
int ActionToRun(int id, bool dialogOpen);

// Action 7: group 1 goes to group 2, group 2 to group 3, anything else
// (all groups, secret, group 3, a stored value out of range) to group 1.
// The display-group command to run.
int NextDisplayGroupCommand(int32_t displayGroup);

struct CShowAllToggle {
    int memosShown = 1;             // the flag after the toggle
    bool showDisplayGroup = false;  // true: apply the display group again; false: hide all
};

// Action 4 flips the main window's memos-shown flag: the first use after
// start-up hides every memo, the next shows the display group again.
CShowAllToggle ToggleShowAll(int memosShown);

// Action 5: the memos to raise, in list order: those in normal placement.
// On-top and desktop memos keep their place in the z-order.
std::vector<size_t> MemosToActivate(const std::vector<CMemoSummary>& memos);
