#include "pattern_window.h"

#include "kit.h"

namespace kit {

namespace {

const char kClass[] = "TnTestPattern";

}  // namespace

uint32_t PatternRgb(int x, int y) {
    const uint32_t high = ((static_cast<uint32_t>(x) >> 8 & 0x0F) << 4) | (static_cast<uint32_t>(y) >> 8 & 0x0F);
    return (static_cast<uint32_t>(x) & 0xFF) << 16 | (static_cast<uint32_t>(y) & 0xFF) << 8 | high;
}

CPatternWindow::CPatternWindow(const RECT& area) : area_(area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    dc_ = ::CreateCompatibleDC(nullptr);
    bitmap_ = ::CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    old_ = ::SelectObject(dc_, bitmap_);
    auto* pixels = static_cast<uint32_t*>(bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[y * width + x] = PatternRgb(area.left + x, area.top + y);

    WNDCLASSA wc{};
    wc.lpfnWndProc = &CPatternWindow::Proc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = kClass;
    ::RegisterClassA(&wc);
    hwnd_ = ::CreateWindowExA(0, kClass, "pattern", WS_POPUP, area.left, area.top, width, height, nullptr, nullptr,
                              wc.hInstance, this);
    ::ShowWindow(hwnd_, SW_SHOW);
}

CPatternWindow::~CPatternWindow() {
    if (hwnd_) ::DestroyWindow(hwnd_);
    ::SelectObject(dc_, old_);
    ::DeleteObject(bitmap_);
    ::DeleteDC(dc_);
}

bool CPatternWindow::WaitShown() {
    const RECT& a = area_;
    return PumpUntil([&] {
        const CImage shot = CaptureScreenArea(a);
        if (shot.pixels.empty()) return false;
        for (int y = 0; y < shot.height; y += 7)
            for (int x = 0; x < shot.width; x += 5)
                if (shot.At(x, y) != PatternRgb(a.left + x, a.top + y)) return false;
        return true;
    });
}

LRESULT CALLBACK CPatternWindow::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE)
        ::SetWindowLongPtrA(hwnd, GWLP_USERDATA,
                            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<CPatternWindow*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (msg == WM_PAINT && self) {
        PAINTSTRUCT ps;
        HDC dc = ::BeginPaint(hwnd, &ps);
        ::BitBlt(dc, 0, 0, self->area_.right - self->area_.left, self->area_.bottom - self->area_.top, self->dc_, 0, 0,
                 SRCCOPY);
        ::EndPaint(hwnd, &ps);
        return 0;
    }
    if (msg == WM_ERASEBKGND) return 1;
    return ::DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace kit
