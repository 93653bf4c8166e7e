#include "framework/composition_guard.h"

#include <imm.h>

namespace {

// The edit's own procedure and whether a composition is under way, kept
// with the window. The edit is subclassed as a Unicode window, so that the
// characters typed reach its own Unicode procedure whole (an ANSI hop in
// between would hand it a double-byte character byte by byte).
const char kGuardProperty[] = "TacknoteCompositionGuard";

struct CGuard {
    WNDPROC original;
    bool composing;
};

LRESULT CALLBACK GuardProc(HWND edit, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* guard = static_cast<CGuard*>(::GetPropA(edit, kGuardProperty));
    if (!guard) return ::DefWindowProcW(edit, msg, wParam, lParam);
    const WNDPROC original = guard->original;
    switch (msg) {
        case WM_IME_STARTCOMPOSITION:
            guard->composing = true;
            break;
        case WM_IME_COMPOSITION:
            if (!guard->composing && !(lParam & GCS_RESULTSTR)) return 0;
            break;
        case WM_IME_ENDCOMPOSITION:
            if (!guard->composing) return 0;
            guard->composing = false;
            break;
        case WM_NCDESTROY:
            ::SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
            ::RemovePropA(edit, kGuardProperty);
            delete guard;
            break;
    }
    return ::CallWindowProcW(original, edit, msg, wParam, lParam);
}

bool IsEdit(HWND window) {
    char name[16] = {};
    ::GetClassNameA(window, name, sizeof name);
    return lstrcmpiA(name, "Edit") == 0;
}

}  // namespace

void GuardCompositions(HWND edit) {
    if (!edit || !IsEdit(edit) || ::GetPropA(edit, kGuardProperty)) return;
    auto* guard = new CGuard{nullptr, false};
    if (!::SetPropA(edit, kGuardProperty, guard)) {
        delete guard;
        return;
    }
    guard->original =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&GuardProc)));
}
