// A timer of the program's main window counted by the probe hook (see
// probe/menu_probe.cpp): the number of WM_TIMER messages with the signal
// timer's id seen since the hook was set.
#pragma once

#include <windows.h>

namespace kit {

class CSignalTimerProbe {
public:
    CSignalTimerProbe() = default;
    ~CSignalTimerProbe();
    CSignalTimerProbe(const CSignalTimerProbe&) = delete;
    CSignalTimerProbe& operator=(const CSignalTimerProbe&) = delete;

    bool Attach(HWND mainWindow);
    int Ticks() const;

private:
    HWND main_ = nullptr;
    HMODULE module_ = nullptr;
    HHOOK hook_ = nullptr;
};

}  // namespace kit
