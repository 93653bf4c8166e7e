/*
 * Detects a blink by sampling one pixel of the memo's screen image until it inverts.
 */
#include "memo_state.h"

#include "kit.h"

namespace kit {

namespace {

bool CornerPixel(HWND memo, uint32_t& rgb) {
    const CImage shot = CaptureWindow(memo);
    if (shot.width < 8 || shot.height < 8) return false;
    rgb = shot.At(shot.width - 4, shot.height - 4);
    return true;
}

}  // namespace

bool WaitForBlink(HWND memo) {
    uint32_t first = 0;
    if (!WaitFor([&] { return CornerPixel(memo, first); })) return false;
    return WaitFor([&] {
        uint32_t now = 0;
        // The XOR flips the three colour bytes: 0x00123456 must become 0x00EDCBA9.
        return CornerPixel(memo, now) && now == (first ^ 0x00FFFFFF);
    });
}

}  // namespace kit
