/*
 * Sets a message hook from the probe library on the main window's thread. The hook keeps its count
 * in a window property, which Ticks reads from this process.
 */
#include "timer_probe.h"

#include "kit.h"

namespace kit {

namespace {

// Must equal the name used by TnTimerProbe.
const char kTickProperty[] = "TnSignalTicks";

}  // namespace

CSignalTimerProbe::~CSignalTimerProbe() {
    if (hook_) ::UnhookWindowsHookEx(hook_);
    if (module_) ::FreeLibrary(module_);
}

bool CSignalTimerProbe::Attach(HWND mainWindow) {
    main_ = mainWindow;
    module_ = ::LoadLibraryA((ExeDir() + "tn_menu_probe.dll").c_str());
    if (!module_) return false;
    auto proc = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(::GetProcAddress(module_, "TnTimerProbe")));
    if (!proc) return false;
    hook_ = ::SetWindowsHookExA(WH_GETMESSAGE, proc, module_, ::GetWindowThreadProcessId(mainWindow, nullptr));
    return hook_ != nullptr;
}

int CSignalTimerProbe::Ticks() const {
    // A property not yet set reads as null, hence 0.
    return static_cast<int>(reinterpret_cast<INT_PTR>(::GetPropA(main_, kTickProperty)));
}

}  // namespace kit
