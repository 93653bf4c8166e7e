#include "framework/display_dpi.h"

namespace {

// MDT_EFFECTIVE_DPI of GetDpiForMonitor, which mingw's headers may lack.
const int kEffectiveDpi = 0;

using GetDpiForWindowProc = UINT(WINAPI*)(HWND);
using GetDpiForMonitorProc = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

template <class TProc>
TProc Lookup(const char* module, const char* name, bool load) {
    HMODULE handle = load ? ::LoadLibraryA(module) : ::GetModuleHandleA(module);
    if (!handle) return nullptr;
    return reinterpret_cast<TProc>(reinterpret_cast<void*>(::GetProcAddress(handle, name)));
}

GetDpiForWindowProc DpiForWindow() {
    static const GetDpiForWindowProc proc = Lookup<GetDpiForWindowProc>("user32.dll", "GetDpiForWindow", false);
    return proc;
}

GetDpiForMonitorProc DpiForMonitor() {
    // shcore.dll stays loaded for the rest of the process: the function is
    // asked for by every window made.
    static const GetDpiForMonitorProc proc = Lookup<GetDpiForMonitorProc>("shcore.dll", "GetDpiForMonitor", true);
    return proc;
}

CDisplayScale MonitorScale(HMONITOR monitor) {
    if (GetDpiForMonitorProc proc = DpiForMonitor()) {
        UINT x = 0, y = 0;
        if (SUCCEEDED(proc(monitor, kEffectiveDpi, &x, &y)) && y > 0) return CDisplayScale(static_cast<int32_t>(y));
    }
    return SystemScale();
}

}  // namespace

CDisplayScale SystemScale() {
    // One density for the process's life: Windows changes the system's
    // only for programs started after the change.
    static const int32_t dpi = [] {
        HDC screen = ::GetDC(nullptr);
        const int value = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : kBaseDpi;
        if (screen) ::ReleaseDC(nullptr, screen);
        return value;
    }();
    return CDisplayScale(dpi);
}

CDisplayScale WindowScale(HWND window) {
    if (GetDpiForWindowProc proc = DpiForWindow()) {
        if (const UINT dpi = proc(window)) return CDisplayScale(static_cast<int32_t>(dpi));
    }
    // Windows 8.1 tells the monitors' densities but not the windows'.
    return MonitorScale(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

CDisplayScale ScaleAt(const RECT& r) {
    return MonitorScale(::MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST));
}
