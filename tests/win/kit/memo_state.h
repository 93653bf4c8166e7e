// What a memo shows of its state, read from the screen.
#pragma once

#include <windows.h>

namespace kit {

// Waits until the memo blinks: the pixel near its bottom-right corner,
// inside the frame, turns into the inverse of the colour it had at first.
bool WaitForBlink(HWND memo);

}  // namespace kit
