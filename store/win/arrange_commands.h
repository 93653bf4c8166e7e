// Arranging the memo windows in one column, and the arrow keys that move
// the focus to the neighbouring memo.
#pragma once

class CTacknoteApp;
class CMemoWnd;

// mode: one of the four arrange command ids (32834..32837); any other
// value arranges right-aligned by position.
void ArrangeMemos(CTacknoteApp& app, int mode);
// Arrange in the mode of the "SortAuto" setting.
void AutoArrange(CTacknoteApp& app);
// key: VK_LEFT, VK_UP, VK_RIGHT or VK_DOWN.
void FocusNeighbour(CTacknoteApp& app, const CMemoWnd& from, int key);
