// A window of the test's own showing a known pattern: every pixel's colour
// follows from its screen position, so a picture of any part of it says
// exactly where it was taken.
#pragma once

#include <windows.h>

#include <cstdint>

#include "pixels.h"

namespace kit {

// 0x00RRGGBB of the pattern's pixel at the screen point.
uint32_t PatternRgb(int x, int y);

class CPatternWindow {
public:
    // A plain popup over the screen area, in front of the windows there.
    explicit CPatternWindow(const RECT& area);
    ~CPatternWindow();
    CPatternWindow(const CPatternWindow&) = delete;
    CPatternWindow& operator=(const CPatternWindow&) = delete;

    HWND Handle() const { return hwnd_; }
    // Handles this thread's messages until the screen shows the pattern.
    bool WaitShown();

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    RECT area_;
    CPixelSurface pattern_;
    HWND hwnd_ = nullptr;
};

}  // namespace kit
