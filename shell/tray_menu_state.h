// The tray menu as it opens: labels with hotkeys and counts, gray states,
// the two radio groups, and the items of the hidden memos.
#pragma once

#include <string>
#include <vector>

#include "base/menu_state.h"
#include "store/display_groups.h"
#include "store/memo_summary.h"

struct CTrayCounts {
    int shown = 0;
    int hidden = 0;
    int free = 0;    // visible and not pinned
    int pinned = 0;  // visible and pinned
    int outsideSecret = 0;
    int secret = 0;
    int group[3] = {0, 0, 0};  // groups 1..3 (group values 2..4)
};

CTrayCounts CountMemos(const std::vector<CMemoSummary>& memos);

struct CTrayMenuInput {
    bool clipboardText = false;
    bool clipboardDib = false;
    std::string hotkeyTexts[4];  // actions 0..3, "(未設定)" when none is set
    int32_t taskIcon = 0;
    int32_t displayGroup = 0;
    std::string groupNames[3];  // "GroupName1".."GroupName3"
};

struct CHiddenMemoItem {
    CHiddenMemoRef ref;
    std::string text;
};

struct CTrayMenu {
    CMenuState state;
    // Replace the placeholder "非表示メモ なし" when not empty; keep the refs
    // to find the memo again when one is chosen.
    std::vector<CHiddenMemoItem> hiddenItems;

    std::vector<CHiddenMemoRef> HiddenRefs() const;
};

CTrayMenu TrayMenuState(const std::vector<CMemoSummary>& memos, const CTrayMenuInput& input);

// "[S] " and the like, the alarm summary, a tab, then the first line of the
// display text (leading white space removed) or the picture path when the
// text is empty.
std::string HiddenMemoText(const CMemoSummary& memo);
