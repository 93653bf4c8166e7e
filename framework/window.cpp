/*
 * Binds a C++ object to an HWND and routes the window's messages to its virtual handlers. Create
 * passes the object as the creation parameter, StaticProc stores it in GWLP_USERDATA at
 * WM_NCCREATE, and later messages look it up there and go through OnMessage to a named handler or
 * to Default. The link is cut at WM_NCDESTROY or by the destructor, whichever comes first, and
 * from then on messages get default processing.
 */
#include "framework/window.h"

// With the link cleared first, neither OnDestroy nor OnFinalDestroy runs on this path.
CWindow::~CWindow() {
    // The object goes before its window: detach so no message finds it.
    if (hwnd_) {
        ::SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
        ::DestroyWindow(hwnd_);
    }
}

bool CWindow::RegisterClass(HINSTANCE instance, const char* className, UINT style, HCURSOR cursor,
                            HBRUSH background, HICON icon) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = &CWindow::StaticProc;
    wc.hInstance = instance;
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.lpszClassName = className;
    // A class that is already registered counts as success, so repeated calls are harmless, but
    // the earlier registration's attributes stay in force.
    return ::RegisterClassExA(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool CWindow::Create(HINSTANCE instance, const char* className, const char* title, DWORD style, DWORD exStyle,
                     int x, int y, int width, int height, HWND owner, HMENU menu) {
    HWND hwnd = ::CreateWindowExA(exStyle, className, title, style, x, y, width, height, owner, menu, instance, this);
    return hwnd != nullptr;
}

void CWindow::Destroy() {
    if (hwnd_) ::DestroyWindow(hwnd_);
}

CWindow* CWindow::FromHandle(HWND hwnd) {
    return reinterpret_cast<CWindow*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

LRESULT CWindow::Default(UINT msg, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcA(hwnd_, msg, wParam, lParam);
}

LRESULT CWindow::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CREATE:
        // Returning -1 makes CreateWindowExA destroy the window and return null, so Create reports
        // false.
        return OnCreate(reinterpret_cast<CREATESTRUCTA*>(lParam)) ? 0 : -1;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_COMMAND:
        if (OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam))) return 0;
        break;
    case WM_TIMER:
        if (OnTimer(static_cast<UINT_PTR>(wParam))) return 0;
        break;
    case WM_PAINT:
        if (OnPaint()) return 0;
        break;
    }
    return Default(msg, wParam, lParam);
}

LRESULT CALLBACK CWindow::StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    CWindow* self = nullptr;
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
        self = static_cast<CWindow*>(cs->lpCreateParams);
        if (self) {
            self->hwnd_ = hwnd;
            ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
    } else {
        self = FromHandle(hwnd);
    }
    if (!self) return ::DefWindowProcA(hwnd, msg, wParam, lParam);

    LRESULT result = 0;
    try {
        result = self->OnMessage(msg, wParam, lParam);
    } catch (...) {
        // Nothing may unwind into user32.
        result = ::DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    if (msg == WM_NCDESTROY) {
        ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        // OnFinalDestroy may delete the object, so it comes last and self is not touched after it.
        // With hwnd_ already null, the destructor does not destroy the window again.
        self->hwnd_ = nullptr;
        self->OnFinalDestroy();
    }
    return result;
}
