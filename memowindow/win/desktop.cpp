/*
 * Reads the monitors, the virtual screen, the border metrics and the system colours from Windows.
 * CDisplayLayout reads the first two together on first use and answers from its members while
 * read_ is set, so its callers see one consistent layout. BorderMetrics and FrameColors keep
 * nothing and ask the system at each call.
 */
#include "memowindow/win/desktop.h"

namespace {

// The desktop work area of the primary monitor.
CRect WorkArea() {
    RECT r{};
    // If the query fails, the whole primary screen stands in for the work area.
    if (!::SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0))
        r = RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    return ToCRect(r);
}

std::vector<memo::CMonitor> ReadMonitors() {
    std::vector<memo::CMonitor> monitors;
    ::EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR handle, HDC, RECT*, LPARAM param) -> BOOL {
            MONITORINFO info{};
            // GetMonitorInfo needs the size set beforehand and fails without it.
            info.cbSize = sizeof info;
            // Returning TRUE goes on with the next monitor, so one that cannot be read is just
            // left out.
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
    // The list must never be empty: MonitorOf requires a monitor, and Around indexes the list with
    // its answer.
    if (monitors.empty()) {
        const CRect screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
        monitors.push_back(memo::CMonitor{screen, WorkArea()});
    }
    return monitors;
}

// The origin is negative when a monitor lies left of or above the primary: one 1280 wide to the
// left of a 1920 wide primary gives x -1280, width 3200 and right edge 1920.
CRect ReadVirtualScreen() {
    const int x = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int y = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    return CRect{x, y, x + ::GetSystemMetrics(SM_CXVIRTUALSCREEN), y + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

}  // namespace

void CDisplayLayout::ReadOnce() {
    if (read_) return;
    monitors_ = ReadMonitors();
    virtualScreen_ = ReadVirtualScreen();
    // Set last, so a read that throws is tried again at the next call.
    read_ = true;
}

// The reference is to the member, so it must not outlive this object.
const std::vector<memo::CMonitor>& CDisplayLayout::Monitors() {
    ReadOnce();
    return monitors_;
}

memo::CMonitor CDisplayLayout::Around(const CRect& r) {
    ReadOnce();
    return monitors_[memo::MonitorOf(r, monitors_)];
}

CRect CDisplayLayout::VirtualScreen() {
    ReadOnce();
    return virtualScreen_;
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
