// The group commands on the memo windows: switching the display group,
// hiding every memo, showing one hidden memo, pinning or unpinning every
// visible memo.
#pragma once

#include <vector>

#include "store/display_groups.h"

class IMemoStore;

// A display-group command (ID_SHOW_GROUP_ALL..ID_SHOW_GROUP_3): every memo shown or hidden by the
// group rule. True when the display group changed and was stored; the
// caller then shows the group's tray icon.
bool SetDisplayGroup(IMemoStore& store, int id);

// Hides every visible memo window.
void HideAll(IMemoStore& store);

// A hidden-memo item (ID_HIDDEN_FIRST..ID_HIDDEN_LAST) chosen from a menu filled with refs:
// the memo it was made for is shown when it is still there and hidden.
void ShowHiddenMemo(IMemoStore& store, int id, const std::vector<CHiddenMemoRef>& refs);

// ID_PIN_ALL pins, ID_UNPIN_ALL unpins every visible memo; then the memo file is saved.
void PinAll(IMemoStore& store, int id);
