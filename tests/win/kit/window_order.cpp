/*
 * Orders windows by screen position and counts the visible ones, asking the live windows at the
 * time of the call.
 */
#include "window_order.h"

#include <algorithm>

#include "memo_windows.h"

namespace kit {

std::vector<HWND> TopToBottom(std::vector<HWND> windows) {
    std::sort(windows.begin(), windows.end(), [](HWND a, HWND b) {
        const CRect ra = WindowRectOf(a), rb = WindowRectOf(b);
        // Left edges decide only between equal tops.
        return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    return windows;
}

size_t CountVisible(const std::vector<HWND>& windows) {
    return static_cast<size_t>(
        std::count_if(windows.begin(), windows.end(), [](HWND w) { return ::IsWindowVisible(w) != FALSE; }));
}

}  // namespace kit
