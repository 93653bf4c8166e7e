#include "framework/dialog_place.h"

#include "base/geometry.h"

namespace {

CRect FromRect(const RECT& r) {
    return CRect{r.left, r.top, r.right, r.bottom};
}

}  // namespace

void PlaceOpeningDialog(HWND dialog) {
    HWND owner = ::GetWindow(dialog, GW_OWNER);
    if (owner && ::IsWindowVisible(owner)) return;
    POINT cursor{};
    ::GetCursorPos(&cursor);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    RECT window{};
    if (::GetMonitorInfoA(::MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST), &monitor) &&
        ::GetWindowRect(dialog, &window)) {
        const CRect place = CenteredIn(FromRect(window), FromRect(monitor.rcWork));
        ::SetWindowPos(dialog, nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
