#include "framework/window.h"

#include <windowsx.h>

namespace {

POINT PointOf(LPARAM lParam) {
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

}  // namespace

// With the link cleared first, neither OnDestroy nor OnFinalDestroy runs on this path.
CWindow::~CWindow() {
    // The object goes before its window: detach so no message finds it.
    if (hwnd_) {
        ::SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
        ::DestroyWindow(hwnd_);
    }
}

bool CWindow::RegisterWindowClass(HINSTANCE instance, const char* className, UINT style, HCURSOR cursor,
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
    return ::RegisterClassExA(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool CWindow::Create(HINSTANCE instance, const char* className, const char* title, DWORD style, DWORD exStyle, int x,
                     int y, int width, int height, HWND owner, HMENU menu) {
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

LRESULT CWindow::Default() {
    return Default(current_.msg, current_.wParam, current_.lParam);
}

LRESULT CWindow::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (Unpack(msg, wParam, lParam, result)) return result;
    return Default(msg, wParam, lParam);
}

bool CWindow::Unpack(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (msg) {
        case WM_CREATE:
            result = OnCreate(reinterpret_cast<CREATESTRUCTA*>(lParam)) ? 0 : -1;
            return true;
        case WM_DESTROY:
            OnDestroy();
            return true;
        case WM_CLOSE:
            return OnClose();
        case WM_QUERYENDSESSION: {
            bool answer = true;
            if (!OnQueryEndSession(answer)) return false;
            result = answer ? TRUE : FALSE;
            return true;
        }
        case WM_COMMAND:
            return OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        case WM_NOTIFY:
            return OnNotify(*reinterpret_cast<const NMHDR*>(lParam), result);
        case WM_TIMER:
            return OnTimer(static_cast<UINT_PTR>(wParam));
        case WM_HOTKEY:
            return OnHotKey(static_cast<int>(wParam));
        case WM_PAINT:
            return OnPaint();
        case WM_ERASEBKGND: {
            bool erased = false;
            if (!OnEraseBackground(reinterpret_cast<HDC>(wParam), erased)) return false;
            result = erased ? 1 : 0;
            return true;
        }
        case WM_DRAWITEM:
            if (!OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return false;
            result = TRUE;
            return true;
        case WM_MEASUREITEM:
            if (!OnMeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))) return false;
            result = TRUE;
            return true;
        case WM_INITMENUPOPUP:
            return OnInitMenuPopup(reinterpret_cast<HMENU>(wParam), LOWORD(lParam), HIWORD(lParam) != 0);
        case WM_MENUSELECT:
            return OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
        case WM_SYSCOMMAND:
            // The low four bits are the system's own.
            return OnSysCommand(static_cast<UINT>(wParam & 0xFFF0));
        case WM_SIZE:
            return OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        case WM_MOVE:
            return OnMove();
        case WM_GETMINMAXINFO:
            return OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
        case WM_ENTERSIZEMOVE:
            return OnEnterSizeMove();
        case WM_EXITSIZEMOVE:
            return OnExitSizeMove();
        case WM_MOVING:
            if (!OnMoving(*reinterpret_cast<RECT*>(lParam))) return false;
            result = TRUE;
            return true;
        case WM_SIZING:
            if (!OnSizing(static_cast<UINT>(wParam), *reinterpret_cast<RECT*>(lParam))) return false;
            result = TRUE;
            return true;
        case WM_WINDOWPOSCHANGING:
            return OnWindowPosChanging(*reinterpret_cast<WINDOWPOS*>(lParam));
        case WM_DPICHANGED:
            // Both halves name the same density: Windows scales alike.
            return OnDpiChanged(HIWORD(wParam));
        case WM_ACTIVATE:
            return OnActivate(LOWORD(wParam), HIWORD(wParam) != 0);
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            return OnFocus(msg == WM_SETFOCUS);
        case WM_MOUSEACTIVATE:
            return OnMouseActivate(result);
        case WM_NCHITTEST:
            return OnNcHitTest(PointOf(lParam), result);
        case WM_KEYDOWN:
            return OnKeyDown(static_cast<UINT>(wParam));
        case WM_LBUTTONDOWN:
            return OnLButtonDown(PointOf(lParam));
        case WM_LBUTTONUP:
            return OnLButtonUp(PointOf(lParam));
        case WM_LBUTTONDBLCLK:
            return OnLButtonDblClk(PointOf(lParam));
        case WM_RBUTTONDOWN:
            return OnRButtonDown(PointOf(lParam));
        case WM_RBUTTONUP:
            return OnRButtonUp(PointOf(lParam));
        case WM_MOUSEMOVE:
            return OnMouseMove(PointOf(lParam));
        case WM_CAPTURECHANGED:
            return OnCaptureChanged();
        case WM_NCLBUTTONDOWN:
            return OnNcLButtonDown(PointOf(lParam));
        case WM_NCLBUTTONDBLCLK:
            return OnNcLButtonDblClk(PointOf(lParam));
        case WM_NCRBUTTONDOWN:
            return OnNcRButtonDown(PointOf(lParam));
        case WM_NCRBUTTONUP:
            return OnNcRButtonUp(PointOf(lParam));
        case WM_CONTEXTMENU:
            return OnContextMenu(reinterpret_cast<HWND>(wParam), PointOf(lParam));
        case WM_GETTEXTLENGTH:
            return OnGetTextLength(result);
        case WM_GETTEXT:
            return OnGetText(reinterpret_cast<char*>(lParam), static_cast<size_t>(wParam), result);
        case WM_DISPLAYCHANGE:
            return OnDisplayChange();
        case WM_SETTINGCHANGE:
            return OnSettingChange(static_cast<UINT>(wParam));
    }
    return false;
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
    const CMessage outer = self->current_;
    self->current_ = CMessage{msg, wParam, lParam};
    try {
        result = self->OnMessage(msg, wParam, lParam);
    } catch (...) {
        // Nothing may unwind into user32.
        result = ::DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    self->current_ = outer;
    if (msg == WM_NCDESTROY) {
        ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        self->OnFinalDestroy();
    }
    return result;
}
