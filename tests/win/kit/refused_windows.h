// Windows the system refuses to create: the window-refusal hook
// (probe/window_refusal.cpp) in the program's thread makes every memo
// window whose left edge is at kRefusedLeft fail, and every editor window.
#pragma once

#include <windows.h>

#include "probe/window_refusal.h"

namespace kit {

class CRefusedWindows {
public:
    CRefusedWindows() = default;
    ~CRefusedWindows();
    CRefusedWindows(const CRefusedWindows&) = delete;
    CRefusedWindows& operator=(const CRefusedWindows&) = delete;

    // Hooks the thread; false when the hook could not be set.
    bool Attach(DWORD threadId);

private:
    HMODULE module_ = nullptr;
    HHOOK hook_ = nullptr;
};

}  // namespace kit
