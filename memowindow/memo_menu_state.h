// The memo's context menu as one of its submenus opens: checks, radio
// marks, gray states and the texts that depend on the memo. The blink menu
// of a ringing memo only gets its reminder text.
#pragma once

#include <cstdint>
#include <string>

#include "base/menu_state.h"
#include "records/memo_record.h"

struct CMemoMenuInput {
    bool ringing = false;
    bool displayTextEmpty = true;
    bool clipboardText = false;
    bool clipboardDib = false;
    bool styleClipboardFilled = false;
    std::string groupNames[3];     // "GroupName1".."GroupName3"
    int32_t recallMinutes = 5;     // "RecallTime"
    std::string expandedLinkFile;  // linkFile with "%EXEDIR%" expanded
};

CMenuState MemoMenuState(const CMemoData& memo, const CMemoMenuInput& input);

// "%s を実行(&R)\tEnter" with the file name and extension of the path, or
// its drive and folder when it names no file.
std::string RunLinkLabel(const std::string& expandedLinkFile);
