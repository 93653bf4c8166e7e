/*
 * Shows one line of text in a small popup that fits itself to that line. SetText stores the
 * string, measures it in the font that OnPaint later draws with and resizes the window, so a
 * caller that places the tip by its Size must set the text first. The window-text handlers answer
 * from the same stored string.
 */
#include "media/win/tip_wnd.h"

#include <cstring>

#include "base/cp932.h"
#include "framework/display_dpi.h"
#include "media/capture_identity.h"

namespace {

// Between the text and the border, on every side.
constexpr int kTextInset = 3;
constexpr DWORD kStyle = WS_POPUP | WS_BORDER;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;

}  // namespace

bool CTipWnd::CreateTip(HINSTANCE instance, HWND owner) {
    if (!RegisterWindowClass(instance, TN_TIP_WINDOW_CLASS, CS_SAVEBITS, ::LoadCursorA(nullptr, IDC_ARROW),
                             reinterpret_cast<HBRUSH>(COLOR_INFOBK + 1), nullptr))
        return false;
    LOGFONTA font{};
    if (::SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof font, &font, 0))
        font_.Reset(::CreateFontIndirectA(&font));
    return Create(instance, TN_TIP_WINDOW_CLASS, TN_TIP_WINDOW_TITLE, kStyle, kExStyle, 0, 0, 0, 0, owner);
}

void CTipWnd::SetText(const std::string& text) {
    text_ = text;
    if (text_.empty()) {
        ::ShowWindow(Handle(), SW_HIDE);
        return;
    }
    SIZE extent{};
    {
        CWindowDc dc(Handle());
        CSelectObject select(dc.Get(), font_.Get());
        ::GetTextExtentPoint32A(dc.Get(), text_.data(), static_cast<int>(text_.size()), &extent);
    }
    const int inset = WindowScale(Handle()).ToDevice(kTextInset);
    // An 80 by 12 text with an inset of 3 needs a client area of 86 by 18. The border is then
    // added outside it, which makes left and top negative, hence the differences below.
    RECT r{0, 0, extent.cx + 2 * inset, extent.cy + 2 * inset};
    ::AdjustWindowRectEx(&r, kStyle, FALSE, kExStyle);
    ::SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, r.right - r.left, r.bottom - r.top,
                   SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ::InvalidateRect(Handle(), nullptr, TRUE);
    ::UpdateWindow(Handle());
}

void CTipWnd::MoveTo(int x, int y) {
    ::SetWindowPos(Handle(), HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

// The outer size, border included, to match MoveTo, which places the outer corner.
SIZE CTipWnd::Size() const {
    RECT r{};
    ::GetWindowRect(Handle(), &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

bool CTipWnd::OnPaint() {
    CPaintDc dc(Handle());
    CSelectObject select(dc.Get(), font_.Get());
    ::SetTextColor(dc.Get(), ::GetSysColor(COLOR_INFOTEXT));
    ::SetBkMode(dc.Get(), TRANSPARENT);
    const int inset = WindowScale(Handle()).ToDevice(kTextInset);
    ::TextOutA(dc.Get(), inset, inset, text_.data(), static_cast<int>(text_.size()));
    return true;
}

bool CTipWnd::OnMouseActivate(LRESULT& answer) {
    answer = MA_NOACTIVATE;
    return true;
}

// HTTRANSPARENT passes the mouse on only to windows of the same thread, so the tip must share the
// thread of the window beneath it.
bool CTipWnd::OnNcHitTest(POINT, LRESULT& answer) {
    // The capture below takes the mouse, even under the tip.
    answer = HTTRANSPARENT;
    return true;
}

bool CTipWnd::OnGetTextLength(LRESULT& length) {
    length = static_cast<LRESULT>(text_.size());
    return true;
}

bool CTipWnd::OnGetText(char* buffer, size_t size, LRESULT& copied) {
    copied = 0;
    // There is no room even for the terminator, and size - 1 would wrap round.
    if (size == 0) return true;
    // One byte is kept for the terminator, and a double-byte character is not split: with size 4,
    // three of them are cut to 2 bytes.
    const size_t n = cp932::BoundaryAtOrBefore(text_, size - 1);
    std::memcpy(buffer, text_.data(), n);
    buffer[n] = '\0';
    copied = static_cast<LRESULT>(n);
    return true;
}
