// A hook the end-to-end tests put into Tacknote's user-interface thread:
// the system refuses to create any memo window whose left edge is at
// kRefusedLeft, and any editor window, as it refuses a window when a
// process has used up its windows.
#include <windows.h>

#include <cstring>

#include "window_identity.h"
#include "window_refusal.h"

extern "C" __declspec(dllexport) LRESULT CALLBACK TnRefuseWindow(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTA* cs = reinterpret_cast<const CBT_CREATEWNDA*>(lParam)->lpcs;
        const bool named = !IS_INTRESOURCE(cs->lpszClass);
        if (named && std::strcmp(cs->lpszClass, TN_MEMO_WINDOW_CLASS) == 0 && cs->x == kRefusedLeft) return 1;
        if (named && std::strcmp(cs->lpszClass, TN_EDITOR_WINDOW_CLASS) == 0) return 1;
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
