/*
 * Decides what an action should do from plain values and returns the decision; carrying it out is
 * left to the caller.
 */
#include "shell/actions.h"

#include "records/memo_record.h"
#include "resource.h"

int ActionToRun(int id, bool dialogOpen) {
    if (dialogOpen || id < ID_ACTION_FIRST || id > ID_ACTION_LAST) return 0;
    return id;
}

int NextDisplayGroupCommand(int32_t displayGroup) {
    if (displayGroup == memo_group::kGroup1) return ID_SHOW_GROUP_2;
    if (displayGroup == memo_group::kGroup2) return ID_SHOW_GROUP_3;
    return ID_SHOW_GROUP_1;
}

CShowAllToggle ToggleShowAll(int memosShown) {
    CShowAllToggle toggle;
    // Any nonzero flag counts as shown, so the result is 0 or 1.
    toggle.memosShown = memosShown ? 0 : 1;
    toggle.showDisplayGroup = toggle.memosShown == 1;
    return toggle;
}

std::vector<size_t> MemosToActivate(const std::vector<CMemoSummary>& memos) {
    std::vector<size_t> order;
    // The result holds positions in memos, valid only while that list is unchanged.
    for (size_t i = 0; i < memos.size(); ++i)
        if (memos[i].placement == placement_kind::kNormal) order.push_back(i);
    return order;
}
