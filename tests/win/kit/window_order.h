// Memo windows seen from outside.
#pragma once

#include <windows.h>

#include <vector>

namespace kit {

// The windows ordered by their top edge, then their left edge: tests place
// their memos apart so that this is the memo-file order.
std::vector<HWND> TopToBottom(std::vector<HWND> windows);

// The visible ones among windows.
size_t CountVisible(const std::vector<HWND>& windows);

}  // namespace kit
