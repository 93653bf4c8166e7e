/*
 * Decides from memo summaries and command ids which memos are to be shown, hidden or pinned, and
 * changes no memo itself. Memos are named by their index in the list passed in, so a result holds
 * only as long as that list stays as it was. For a command id that is not theirs, SetDisplayGroup
 * and PinAll return a result whose valid is false.
 */
#include "store/display_groups.h"

#include "resource.h"

bool IsShownInDisplayGroup(int32_t group, int32_t displayGroup) {
    return group == displayGroup || (displayGroup == kDisplayAllGroups && group != memo_group::kSecret) ||
           group == memo_group::kCommon;
}

bool HidesAfterGroupChange(int32_t group, int32_t displayGroup) {
    return (group == memo_group::kSecret && displayGroup != memo_group::kSecret) ||
           (group >= memo_group::kGroup1 && displayGroup != kDisplayAllGroups && displayGroup != group);
}

CDisplayGroupChange SetDisplayGroup(int id, int32_t currentDisplayGroup, const std::vector<CMemoSummary>& memos) {
    CDisplayGroupChange change;
    if (id < ID_SHOW_GROUP_ALL || id > ID_SHOW_GROUP_3) return change;
    change.valid = true;
    // The offset from the first id is the display group, so the ids must stay consecutive and in
    // group order.
    change.displayGroup = id - ID_SHOW_GROUP_ALL;
    change.changed = change.displayGroup != currentDisplayGroup;
    change.show.reserve(memos.size());
    for (const CMemoSummary& memo : memos)
        change.show.push_back(IsShownInDisplayGroup(memo.group, change.displayGroup));
    return change;
}

std::vector<size_t> VisibleMemos(const std::vector<CMemoSummary>& memos) {
    std::vector<size_t> visible;
    for (size_t i = 0; i < memos.size(); ++i)
        if (memos[i].visible) visible.push_back(i);
    return visible;
}

CPinAll PinAll(int id, const std::vector<CMemoSummary>& memos) {
    CPinAll pin;
    if (id != ID_PIN_ALL && id != ID_UNPIN_ALL) return pin;
    pin.valid = true;
    pin.pinned = id == ID_PIN_ALL ? 1 : 0;
    pin.memos = VisibleMemos(memos);
    return pin;
}

std::vector<size_t> HiddenMemos(const std::vector<CMemoSummary>& memos) {
    std::vector<size_t> hidden;
    // The limit counts hidden memos found, not memos looked at.
    for (size_t i = 0; i < memos.size() && hidden.size() < kMaxHiddenMemoItems; ++i)
        if (!memos[i].visible) hidden.push_back(i);
    return hidden;
}

size_t HiddenMemoToShow(int id, const std::vector<CHiddenMemoRef>& refs, const std::vector<CMemoSummary>& memos) {
    for (const CHiddenMemoRef& ref : refs) {
        if (ref.id != id) continue;
        // Found by key, not by index, since the list may have changed after the item was made.
        for (size_t i = 0; i < memos.size(); ++i)
            if (memos[i].key == ref.key) return memos[i].visible ? kNoMemo : i;
        return kNoMemo;
    }
    return kNoMemo;
}
