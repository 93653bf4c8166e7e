// The program's one notification-area entry: owner the main window, id 0,
// callback TNM_TRAY_NOTIFY. Re-added when Explorer restarts.
#pragma once

#include <windows.h>

#include <string>

class CTrayIcon {
public:
    void Attach(HWND owner) { owner_ = owner; }
    // Adds the entry; remembers picture and tooltip for a later re-add.
    bool Add(HICON icon, const std::string& tooltip);
    bool SetTooltip(const std::string& tooltip);
    bool SetIcon(HICON icon);
    // A balloon from the icon with a warning sign; the shell decides how
    // long it stays.
    bool ShowBalloon(const std::string& title, const std::string& text);
    void Remove();
    // After the taskbar was recreated: the shell has forgotten us.
    bool Readd();

private:
    bool Notify(DWORD message, UINT flags, const std::string& title = std::string(),
                const std::string& text = std::string());

    HWND owner_ = nullptr;
    HICON icon_ = nullptr;
    std::string tooltip_;
    bool added_ = false;
};
