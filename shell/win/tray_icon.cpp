/*
 * Keeps the owner, picture and tooltip of the tray entry and sends them to the shell through
 * Notify. Attach must come before Add, since the owner window is part of what identifies the
 * entry. The icon handle is borrowed and never destroyed here.
 */
#include "shell/win/tray_icon.h"

#include <shellapi.h>

#include <cstring>

#include "base/cp932.h"
#include "resource.h"

namespace {

// Into a fixed field of the shell's record, never cutting a double-byte
// character in two.
template <size_t N>
void CopyField(char (&field)[N], const std::string& text) {
    // One byte is kept for the terminator. Two double-byte characters in a field of 4 are cut to 2
    // bytes, as 3 would split the second.
    const std::string cut = cp932::CutAtBoundary(text, N - 1);
    std::memcpy(field, cut.c_str(), cut.size() + 1);
}

}  // namespace

bool CTrayIcon::Notify(DWORD message, UINT flags, const std::string& title, const std::string& text) {
    NOTIFYICONDATAA data{};
    data.cbSize = sizeof data;
    data.hWnd = owner_;
    data.uID = 0;
    // The flags tell the shell which of the filled fields count.
    data.uFlags = flags;
    data.uCallbackMessage = TNM_TRAY_NOTIFY;
    data.hIcon = icon_;
    CopyField(data.szTip, tooltip_);
    if (flags & NIF_INFO) {
        CopyField(data.szInfoTitle, title);
        CopyField(data.szInfo, text);
        data.dwInfoFlags = NIIF_WARNING;
    }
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

bool CTrayIcon::ShowBalloon(const std::string& title, const std::string& text) {
    return added_ && Notify(NIM_MODIFY, NIF_INFO, title, text);
}

void CTrayIcon::Remove() {
    // The guard makes a second call harmless: a shutdown during an open menu removes the icon at
    // once and again when it finishes.
    if (added_) Notify(NIM_DELETE, 0);
    added_ = false;
}

bool CTrayIcon::Readd() {
    added_ = Notify(NIM_ADD, NIF_MESSAGE | NIF_ICON | NIF_TIP);
    return added_;
}
