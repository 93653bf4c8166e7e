// What the tray menu, the group commands and the actions know of each memo
// window, in memo-list order, keyed by the memo's IMemoWindow::Key so that
// a menu item made for one memo never finds another.
#pragma once

#include <vector>

#include "store/memo_summary.h"

class IMemoStore;

// withTexts fills the display text and the alarm summary of the hidden
// memos, which only the hidden-memo menu items need.
std::vector<CMemoSummary> SummarizeMemos(const IMemoStore& store, bool withTexts = false);
