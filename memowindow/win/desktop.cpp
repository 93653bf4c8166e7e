/*
 * Every call asks Windows afresh and nothing is kept, so a display change shows in the next
 * answer. MonitorAround picks from the list Monitors builds, and Monitors falls back on WorkArea
 * when the enumeration yields nothing. Coordinates left of or above the primary monitor are
 * negative.
 */
#include "memowindow/win/desktop.h"

CRect WorkArea() {
    RECT r{};
    // If the query fails, the whole primary screen stands in.
    if (!::SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0))
        r = RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    return ToCRect(r);
}

std::vector<memo::CMonitor> Monitors() {
    std::vector<memo::CMonitor> monitors;
    ::EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR handle, HDC, RECT*, LPARAM param) -> BOOL {
            MONITORINFO info{};
            info.cbSize = sizeof info;
            // TRUE continues the enumeration, so an unreadable monitor is skipped and the rest are
            // still listed.
            if (!::GetMonitorInfoA(handle, &info)) return TRUE;
            auto& list = *reinterpret_cast<std::vector<memo::CMonitor>*>(param);
            const memo::CMonitor monitor{ToCRect(info.rcMonitor), ToCRect(info.rcWork)};
            // The primary first: it wins the ties of nearness.
            if (info.dwFlags & MONITORINFOF_PRIMARY)
                list.insert(list.begin(), monitor);
            else
                list.push_back(monitor);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&monitors));
    // MonitorAround indexes the list unchecked, so it must hold at least one monitor.
    if (monitors.empty()) {
        const CRect screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
        monitors.push_back(memo::CMonitor{screen, WorkArea()});
    }
    return monitors;
}

memo::CMonitor MonitorAround(const CRect& r) {
    const std::vector<memo::CMonitor> monitors = Monitors();
    return monitors[memo::MonitorOf(r, monitors)];
}

CRect VirtualScreen() {
    const int x = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int y = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    // The metrics give a size, not an edge: x = -1280 with width 3200 makes right 1920.
    return CRect{x, y, x + ::GetSystemMetrics(SM_CXVIRTUALSCREEN), y + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

memo::CBorderMetrics BorderMetrics() {
    memo::CBorderMetrics m;
    m.frameX = ::GetSystemMetrics(SM_CXFRAME);
    m.frameY = ::GetSystemMetrics(SM_CYFRAME);
    m.cornerReach = ::GetSystemMetrics(SM_CYCAPTION);
    return m;
}

memo::CSystemColors FrameColors() {
    memo::CSystemColors c;
    c.highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    c.light = ::GetSysColor(COLOR_3DLIGHT);
    c.shadow = ::GetSysColor(COLOR_BTNSHADOW);
    c.darkShadow = ::GetSysColor(COLOR_3DDKSHADOW);
    c.desktop = ::GetSysColor(COLOR_BACKGROUND);
    return c;
}
