// The floor the memo benchmarks are measured against: the least a program
// can do to show N small windows under Wine. A hidden owner window and N
// owned borderless popups, each painting one line of text, spread over the
// screen as the benchmark's memos are; closing the owner ends the program
// with every popup still open, as a process that simply ends. With "clock"
// one timer repaints every popup once a second with the time of day.
//
//   floor_popups.exe N [clock]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "floor_identity.h"

namespace {

LRESULT CALLBACK PopupProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = ::BeginPaint(hwnd, &ps);
        SYSTEMTIME now;
        ::GetLocalTime(&now);
        char line[48];
        const int n = std::snprintf(line, sizeof line, "memo %d %02d:%02d:%02d",
                                    static_cast<int>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA)), now.wHour,
                                    now.wMinute, now.wSecond);
        ::TextOutA(dc, 4, 4, line, n);
        ::EndPaint(hwnd, &ps);
        return 0;
    }
    return ::DefWindowProcA(hwnd, msg, wParam, lParam);
}

const UINT_PTR kClockTimer = 1;
const UINT kClockMs = 1000;

BOOL CALLBACK Repaint(HWND hwnd, LPARAM owner) {
    if (::GetWindow(hwnd, GW_OWNER) == reinterpret_cast<HWND>(owner)) ::InvalidateRect(hwnd, nullptr, TRUE);
    return TRUE;
}

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_TIMER) {
        ::EnumThreadWindows(::GetCurrentThreadId(), Repaint, reinterpret_cast<LPARAM>(hwnd));
        return 0;
    }
    if (msg == WM_CLOSE) {
        // Ends with the popups open: nothing is destroyed one by one.
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR args, int) {
    const int count = std::atoi(args);
    WNDCLASSA wc{};
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_INFOBK + 1);
    wc.lpfnWndProc = PopupProc;
    wc.lpszClassName = TN_FLOOR_POPUP_CLASS;
    ::RegisterClassA(&wc);
    wc.lpfnWndProc = OwnerProc;
    wc.lpszClassName = TN_FLOOR_OWNER_CLASS;
    ::RegisterClassA(&wc);
    HWND owner = ::CreateWindowExA(0, TN_FLOOR_OWNER_CLASS, "", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
                                   instance, nullptr);
    for (int i = 0; i < count; ++i) {
        const int x = (i * 37) % 1100, y = (i * 53) % 880;
        HWND popup = ::CreateWindowExA(WS_EX_TOOLWINDOW, TN_FLOOR_POPUP_CLASS, "", WS_POPUP | WS_VISIBLE, x, y,
                                       160, 110, owner, nullptr, instance, nullptr);
        if (popup) ::SetWindowLongPtrA(popup, GWLP_USERDATA, i);
    }
    if (std::strstr(args, "clock")) ::SetTimer(owner, kClockTimer, kClockMs, nullptr);
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) ::DispatchMessageW(&msg);
    return 0;
}
