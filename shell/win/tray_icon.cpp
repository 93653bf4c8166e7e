#include "shell/win/tray_icon.h"

#include <shellapi.h>

#include <cstring>

#include "base/cp932.h"
#include "resource.h"

bool CTrayIcon::Notify(DWORD message, UINT flags) {
    NOTIFYICONDATAA data{};
    data.cbSize = sizeof data;
    data.hWnd = owner_;
    data.uID = 0;
    data.uFlags = flags;
    data.uCallbackMessage = TNM_TRAY_NOTIFY;
    data.hIcon = icon_;
    // The tip holds 127 bytes; never cut a double-byte character in two.
    std::string tip = cp932::CutAtBoundary(tooltip_, sizeof data.szTip - 1);
    std::memcpy(data.szTip, tip.c_str(), tip.size() + 1);
    return ::Shell_NotifyIconA(message, &data) != FALSE;
}

bool CTrayIcon::Add(HICON icon, const std::string& tooltip) {
    icon_ = icon;
    tooltip_ = tooltip;
    added_ = Notify(NIM_ADD, NIF_MESSAGE | NIF_ICON | NIF_TIP);
    return added_;
}

bool CTrayIcon::SetTooltip(const std::string& tooltip) {
    tooltip_ = tooltip;
    return Notify(NIM_MODIFY, NIF_TIP);
}

bool CTrayIcon::SetIcon(HICON icon) {
    icon_ = icon;
    return Notify(NIM_MODIFY, NIF_ICON);
}

void CTrayIcon::Remove() {
    if (added_) Notify(NIM_DELETE, 0);
    added_ = false;
}

bool CTrayIcon::Readd() {
    added_ = Notify(NIM_ADD, NIF_MESSAGE | NIF_ICON | NIF_TIP);
    return added_;
}
