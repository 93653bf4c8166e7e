// What the tray menu, the group commands and the actions know of each memo
// window, in memo-list order. A memo's key is its window handle: unlike
// the object's address, a handle is not given to the next memo at once
// when a memo goes, so a menu item made for one memo never finds another.
#pragma once

#include <vector>

#include "store/memo_summary.h"

class CTacknoteApp;

// withTexts fills the display text and the alarm summary of the hidden
// memos, which only the hidden-memo menu items need.
std::vector<CMemoSummary> SummarizeMemos(const CTacknoteApp& app, bool withTexts = false);
