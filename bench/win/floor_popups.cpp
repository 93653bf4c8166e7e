// The floor the memo benchmarks are measured against: the least a program
// can do to show N small windows under Wine. A hidden owner window and N
// owned borderless popups, each painting one line of text, spread over the
// screen as the benchmark's memos are; closing the owner ends the program
// with every popup still open, as a process that simply ends. With "clock"
// one timer repaints every popup once a second with the time of day; with
// "tray" the program has an icon in the notification area, taken away
// before it ends, as Tacknote's is. With "drop" every popup takes OLE drops
// (it refuses each), as a memo window is registered for them. With
// "places=FILE" the popups are where
// and as large as the lines of FILE say ("left top right bottom", one
// window a line: the memo windows' own rectangles), N being the count of
// lines.
//
//   floor_popups.exe N [clock] [tray] [drop] [places=FILE]
#include <windows.h>
#include <ole2.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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
                                    static_cast<int>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA)), now.wHour, now.wMinute,
                                    now.wSecond);
        ::TextOutA(dc, 4, 4, line, n);
        ::EndPaint(hwnd, &ps);
        return 0;
    }
    return ::DefWindowProcA(hwnd, msg, wParam, lParam);
}

const UINT_PTR kClockTimer = 1;
const UINT kClockMs = 1000;
const UINT kTrayIconId = 1;
const int kPopupWidth = 160, kPopupHeight = 110;
const char kPlacesArg[] = "places=";

// Where the popups go: the lines of the file named after places=, else
// spread over the screen as the benchmarks' memos are.
std::vector<RECT> Places(const char* args, int count) {
    std::vector<RECT> places;
    if (const char* at = std::strstr(args, kPlacesArg)) {
        char path[MAX_PATH] = {};
        std::sscanf(at + sizeof kPlacesArg - 1, "%259s", path);
        if (FILE* file = std::fopen(path, "r")) {
            RECT r;
            while (std::fscanf(file, "%ld %ld %ld %ld", &r.left, &r.top, &r.right, &r.bottom) == 4) places.push_back(r);
            std::fclose(file);
            return places;
        }
    }
    for (int i = 0; i < count; ++i) {
        const int x = (i * 37) % 1100, y = (i * 53) % 880;
        places.push_back(RECT{x, y, x + kPopupWidth, y + kPopupHeight});
    }
    return places;
}

NOTIFYICONDATAA TrayIcon(HWND owner) {
    NOTIFYICONDATAA icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = owner;
    icon.uID = kTrayIconId;
    icon.uFlags = NIF_ICON | NIF_TIP;
    icon.hIcon = ::LoadIconA(nullptr, IDI_APPLICATION);
    std::strcpy(icon.szTip, "floor");
    return icon;
}

// One target for every popup, as the memo windows share theirs; it lives
// as long as the program and takes nothing.
class CRefusingTarget : public IDropTarget {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_IDropTarget) {
            *out = static_cast<IDropTarget*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override { return Refuse(effect); }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override { return Refuse(effect); }
    HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject*, DWORD, POINTL, DWORD* effect) override { return Refuse(effect); }

private:
    static HRESULT Refuse(DWORD* effect) {
        *effect = DROPEFFECT_NONE;
        return S_OK;
    }
};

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
    HWND owner =
        ::CreateWindowExA(0, TN_FLOOR_OWNER_CLASS, "", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    NOTIFYICONDATAA icon = TrayIcon(owner);
    const bool tray = std::strstr(args, "tray") != nullptr;
    if (tray) ::Shell_NotifyIconA(NIM_ADD, &icon);
    const bool drop = std::strstr(args, "drop") != nullptr && SUCCEEDED(::OleInitialize(nullptr));
    CRefusingTarget target;
    const std::vector<RECT> places = Places(args, count);
    for (size_t i = 0; i < places.size(); ++i) {
        const RECT& r = places[i];
        HWND popup = ::CreateWindowExA(WS_EX_TOOLWINDOW, TN_FLOOR_POPUP_CLASS, "", WS_POPUP | WS_VISIBLE, r.left, r.top,
                                       r.right - r.left, r.bottom - r.top, owner, nullptr, instance, nullptr);
        if (!popup) continue;
        ::SetWindowLongPtrA(popup, GWLP_USERDATA, static_cast<LONG_PTR>(i));
        if (drop) ::RegisterDragDrop(popup, &target);
    }
    if (std::strstr(args, "clock")) ::SetTimer(owner, kClockTimer, kClockMs, nullptr);
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) ::DispatchMessageW(&msg);
    if (tray) ::Shell_NotifyIconA(NIM_DELETE, &icon);
    return 0;
}
