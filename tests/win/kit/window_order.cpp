#include "window_order.h"

#include <algorithm>

namespace kit {

RECT WindowRect(HWND hwnd) {
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    return r;
}

std::vector<HWND> TopToBottom(std::vector<HWND> windows) {
    std::sort(windows.begin(), windows.end(), [](HWND a, HWND b) {
        const RECT ra = WindowRect(a), rb = WindowRect(b);
        return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    return windows;
}

size_t CountVisible(const std::vector<HWND>& windows) {
    return static_cast<size_t>(std::count_if(windows.begin(), windows.end(), [](HWND w) { return ::IsWindowVisible(w) != FALSE; }));
}

}  // namespace kit
