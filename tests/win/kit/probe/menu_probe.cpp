// Hooks the end-to-end tests put into Tacknote's user-interface thread. The
// menu probe: after the program has handled WM_INITMENUPOPUP, it reads the
// popup there (a menu can only be read by its own process) and sends its
// items to the test's receiver window. One line per item:
//   id|type|state|submenu|text
// Below it the timer probe and the composition probe.
#include <windows.h>
#include <imm.h>

#include <cstdio>
#include <string>

namespace {

std::string DescribePopup(HMENU popup) {
    std::string lines;
    const int count = ::GetMenuItemCount(popup);
    for (int position = 0; position < count; ++position) {
        char text[512] = {};
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = sizeof text;
        if (!::GetMenuItemInfoA(popup, position, TRUE, &info)) continue;
        char head[64];
        std::snprintf(head, sizeof head, "%u|%u|%u|%d|", info.wID, info.fType, info.fState, info.hSubMenu ? 1 : 0);
        lines += head;
        lines += text;
        lines += '\n';
    }
    return lines;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK TnMenuProbe(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_INITMENUPOPUP && HIWORD(call->lParam) == 0) {
        // This runs inside the program: nothing may unwind out of it.
        try {
            if (HWND receiver = ::FindWindowA("TacknoteMenuProbe", nullptr)) {
                std::string lines = DescribePopup(reinterpret_cast<HMENU>(call->wParam));
                COPYDATASTRUCT data{1, static_cast<DWORD>(lines.size()), &lines[0]};
                ::SendMessageTimeoutA(receiver, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, 10000,
                                      nullptr);
            }
        } catch (...) {
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// The main window's time-signal timer (id 2): every tick the program takes
// from its queue is counted in a property of the window, which the test
// reads from outside.
extern "C" __declspec(dllexport) LRESULT CALLBACK TnTimerProbe(int code, WPARAM wParam, LPARAM lParam) {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == WM_TIMER && msg->wParam == 2 && msg->hwnd) {
        char title[16] = {};
        ::GetWindowTextA(msg->hwnd, title, sizeof title);
        if (std::string(title) == "Tacknote") {
            const INT_PTR ticks = reinterpret_cast<INT_PTR>(::GetPropA(msg->hwnd, "TnSignalTicks"));
            ::SetPropA(msg->hwnd, "TnSignalTicks", reinterpret_cast<HANDLE>(ticks + 1));
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// An input method's composition, made inside the program: the message
// "TnComposeProbe" sent to a window that takes text carries a global atom
// whose name is a UTF-16 text; the text becomes the composition string of
// the window's input context and is completed at once, so that the input
// method hands it over as its result (WM_IME_COMPOSITION with
// GCS_RESULTSTR), as it does when the user confirms a conversion.
extern "C" __declspec(dllexport) LRESULT CALLBACK TnCompositionProbe(int code, WPARAM wParam, LPARAM lParam) {
    static const UINT compose = ::RegisterWindowMessageA("TnComposeProbe");
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == compose) {
        wchar_t text[256] = {};
        const UINT length = ::GlobalGetAtomNameW(static_cast<ATOM>(call->wParam), text, 256);
        if (HIMC context = length ? ::ImmGetContext(call->hwnd) : nullptr) {
            if (!::ImmGetOpenStatus(context)) ::ImmSetOpenStatus(context, TRUE);
            ::ImmSetCompositionStringW(context, SCS_SETSTR, text, length * sizeof(wchar_t), nullptr, 0);
            ::ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
            ::ImmReleaseContext(call->hwnd, context);
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
