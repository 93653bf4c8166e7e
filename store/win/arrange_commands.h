// Arranging the memo windows in one column, and the arrow keys that move
// the focus to the neighbouring memo.
#pragma once

class IMemoList;
class IMemoWindow;
class CSettings;

// mode: one of the four arrange command ids (ID_ARRANGE_POS_LEFT..ID_ARRANGE_TEXT_RIGHT); any other
// value arranges right-aligned by position.
void ArrangeMemos(IMemoList& list, const CSettings& settings, int mode);
// Arrange in the mode of the "SortAuto" setting.
void AutoArrange(IMemoList& list, const CSettings& settings);

// What changed in the memo list, for the automatic arrangement.
enum class EMemoChange {
    created,  // "SortNew"
    edited,   // "SortMod": text added or the memo edited
    removed,  // "SortDel"
};
// AutoArrange when the setting for the change asks for it.
void ArrangeAfterChange(IMemoList& list, const CSettings& settings, EMemoChange change);

// key: VK_LEFT, VK_UP, VK_RIGHT or VK_DOWN.
void FocusNeighbour(const IMemoList& list, const IMemoWindow& from, int key);
