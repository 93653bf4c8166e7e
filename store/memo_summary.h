// What the tray menu, the group commands and the actions need to know of
// one memo, filled by the Win32 layer from the memo window. key tells the
// memos apart across calls (the window layer uses the memo's window
// handle), so a choice made from a menu can find its memo again.
#pragma once

#include <cstdint>
#include <string>

#include "records/memo_record.h"

struct CMemoSummary {
    uint64_t key = 0;
    bool visible = false;  // the memo window is visible
    bool pinned = false;
    int32_t group = memo_group::kCommon;
    int32_t placement = placement_kind::kNormal;
    std::string displayText;  // macros expanded, cut at the comment mark unless shown
    std::string imageFile;
    std::string alarmSummary;  // empty without an alarm
};
