/*
 * Draws a pattern computed from screen coordinates into a memory surface, shows it in a popup
 * window and compares screen captures with the same formula. The surface is filled before the
 * window exists, because painting only copies from it. The window paints on the thread that made
 * it, so WaitShown has to pump that thread's messages.
 */
#include "pattern_window.h"

#include "kit.h"

namespace kit {

namespace {

const char kClass[] = "TnTestPattern";

}  // namespace

uint32_t PatternRgb(int x, int y) {
    // Red and green take the low bytes of x and y, blue the next four bits of each: x 300 (0x12C)
    // and y 520 (0x208) give 0x2C0812. The pattern repeats after 4096 pixels either way.
    const uint32_t high = ((static_cast<uint32_t>(x) >> 8 & 0x0F) << 4) | (static_cast<uint32_t>(y) >> 8 & 0x0F);
    return (static_cast<uint32_t>(x) & 0xFF) << 16 | (static_cast<uint32_t>(y) & 0xFF) << 8 | high;
}

CPatternWindow::CPatternWindow(const RECT& area)
    : area_(area), pattern_(area.right - area.left, area.bottom - area.top, 0) {
    for (int y = 0; y < pattern_.Height(); ++y)
        for (int x = 0; x < pattern_.Width(); ++x) pattern_.SetRgb(x, y, PatternRgb(area.left + x, area.top + y));
    WNDCLASSA wc{};
    wc.lpfnWndProc = &CPatternWindow::Proc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = kClass;
    ::RegisterClassA(&wc);
    hwnd_ = ::CreateWindowExA(0, kClass, "pattern", WS_POPUP, area.left, area.top, pattern_.Width(), pattern_.Height(),
                              nullptr, nullptr, wc.hInstance, this);
    ::ShowWindow(hwnd_, SW_SHOW);
}

CPatternWindow::~CPatternWindow() {
    if (hwnd_) ::DestroyWindow(hwnd_);
}

bool CPatternWindow::WaitShown() {
    const RECT& a = area_;
    return PumpUntil([&] {
        const CImage shot = CaptureScreenArea(a);
        if (shot.pixels.empty()) return false;
        // A sample, every fifth pixel of every seventh row, keeps a round short; one wrong pixel
        // means another round.
        for (int y = 0; y < shot.height; y += 7)
            for (int x = 0; x < shot.width; x += 5)
                if (shot.At(x, y) != PatternRgb(a.left + x, a.top + y)) return false;
        return true;
    });
}

LRESULT CALLBACK CPatternWindow::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The object comes in as the creation parameter and is stored this early so that later
    // messages find it; until then self is null.
    if (msg == WM_NCCREATE)
        ::SetWindowLongPtrA(hwnd, GWLP_USERDATA,
                            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<CPatternWindow*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (msg == WM_PAINT && self) {
        PAINTSTRUCT ps;
        HDC dc = ::BeginPaint(hwnd, &ps);
        ::BitBlt(dc, 0, 0, self->pattern_.Width(), self->pattern_.Height(), self->pattern_.Dc(), 0, 0, SRCCOPY);
        ::EndPaint(hwnd, &ps);
        return 0;
    }
    // Reported as erased, since WM_PAINT covers the whole window anyway.
    if (msg == WM_ERASEBKGND) return 1;
    return ::DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace kit
