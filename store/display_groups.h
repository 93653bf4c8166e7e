// Which memos the display group shows, and what switching it, pinning all
// memos and showing a hidden memo do to the memo list. The caller applies
// the decisions to the windows and the settings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "records/memo_record.h"
#include "settings/display_group.h"
#include "store/memo_summary.h"

// Any display group d but 0 shows the memos of group d (memo_group) and
// the common ones.
const size_t kMaxHiddenMemoItems = 500;
const size_t kNoMemo = SIZE_MAX;

// A memo of group g is shown under display group d when g = d, when d is
// 0 (all groups) and g is not secret, or when g is common.
bool IsShownInDisplayGroup(int32_t group, int32_t displayGroup);

// After a memo's group was changed from its menu: whether its window is to
// be hidden because the display group no longer shows it.
bool HidesAfterGroupChange(int32_t group, int32_t displayGroup);

struct CDisplayGroupChange {
    bool valid = false;        // the id is one of the display-group commands
    int32_t displayGroup = 0;  // the new display group
    bool changed = false;      // store "DisplayGrp" and change the tray icon
    std::vector<bool> show;    // per memo: show (true) or hide its window
};

// The display-group command id (ID_SHOW_GROUP_ALL..ID_SHOW_GROUP_3). Every memo's visibility is
// decided again even when the group stays, which brings back memos hidden
// one by one.
CDisplayGroupChange SetDisplayGroup(int id, int32_t currentDisplayGroup, const std::vector<CMemoSummary>& memos);

// The memos whose window is visible, in list order.
std::vector<size_t> VisibleMemos(const std::vector<CMemoSummary>& memos);

struct CPinAll {
    bool valid = false;         // pin-all or unpin-all command
    int32_t pinned = 0;         // the value to give them
    std::vector<size_t> memos;  // the visible memos: hidden ones keep theirs
};

// Pinning all or unpinning all saves the memo file even when no memo was
// visible.
CPinAll PinAll(int id, const std::vector<CMemoSummary>& memos);

// One hidden memo as a tray menu item: the command id and the memo it was
// made for.
struct CHiddenMemoRef {
    int id = 0;
    uint64_t key = 0;
};

// The hidden memos in list order, at most 500 of them, so that their
// items' ids ID_HIDDEN_FIRST upward stay inside the range the main window handles.
std::vector<size_t> HiddenMemos(const std::vector<CMemoSummary>& memos);

// The memo to show for a hidden-memo command: the one the item was made
// for, when it is still in the list and still hidden; else kNoMemo.
size_t HiddenMemoToShow(int id, const std::vector<CHiddenMemoRef>& refs, const std::vector<CMemoSummary>& memos);
