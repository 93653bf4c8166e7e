#include "memo_input.h"

#include <string>

#include "kit.h"
#include "memo_windows.h"

namespace kit {

void SendKey(WORD vKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    ::SendInput(1, &input, sizeof input);
}

namespace {

LPARAM ScreenParam(POINT p) {
    return MAKELPARAM(static_cast<SHORT>(p.x), static_cast<SHORT>(p.y));
}

LPARAM ClientParam(HWND memo, POINT p) {
    ::ScreenToClient(memo, &p);
    return MAKELPARAM(static_cast<SHORT>(p.x), static_cast<SHORT>(p.y));
}

// The X name of a modifier that is held on the display too; null for keys
// held through the system's input only (Alt on the display would open the
// window's menu mode when it is let go).
const char* DisplayKeyName(WORD vKey) {
    switch (vKey) {
        case VK_CONTROL:
            return "ctrl";
        case VK_SHIFT:
            return "shift";
        default:
            return nullptr;
    }
}

// How long a key of the display may take to reach Wine when one of its
// windows has the X focus; without that it never comes.
const DWORD kDisplayKeyMs = 1000;

bool HeldHere(WORD vKey) {
    return (::GetAsyncKeyState(vKey) & 0x8000) != 0;
}

}  // namespace

CHeldKeys::CHeldKeys(std::initializer_list<WORD> keys) : keys_(keys) {
    for (WORD key : keys_) {
        // Wine sets its modifiers to the display's own state whenever one of
        // its windows gains the X focus: a modifier held only through
        // SendInput can be let go at any moment by a memo that was just
        // shown. The display's key goes first and is given the moment Wine
        // takes a while to see it (when one of its windows has the X focus):
        // seen late, it would hold the key again after it was let go.
        if (const char* name = DisplayKeyName(key)) {
            Xdotool(std::string("keydown ") + name);
            HoldsWithin(kDisplayKeyMs, [&] { return HeldHere(key); });
        }
        SendKey(key, false);
    }
    WaitFor([&] {
        for (WORD key : keys_)
            if (!HeldHere(key)) return false;
        return true;
    });
}

CHeldKeys::~CHeldKeys() {
    for (auto key = keys_.rbegin(); key != keys_.rend(); ++key) {
        // The same way back: the display's key first, seen let go when Wine
        // sees the display, then the system's.
        if (const char* name = DisplayKeyName(*key)) {
            Xdotool(std::string("keyup ") + name);
            HoldsWithin(kDisplayKeyMs, [&] { return !HeldHere(*key); });
        }
        SendKey(*key, true);
    }
    WaitFor([&] {
        for (WORD key : keys_)
            if (HeldHere(key)) return false;
        return true;
    });
}

void PressKey(HWND memo, UINT vKey) {
    ::PostMessageA(memo, WM_KEYDOWN, vKey, 1);
    ::PostMessageA(memo, WM_KEYUP, vKey, 0xC0000001);
}

bool SendKeyPress(HWND memo, UINT vKey) {
    DWORD_PTR result = 0;
    return ::SendMessageTimeoutA(memo, WM_KEYDOWN, vKey, 1, SMTO_NORMAL, kTimeoutMs, &result) &&
           ::SendMessageTimeoutA(memo, WM_KEYUP, vKey, 0xC0000001, SMTO_NORMAL, kTimeoutMs, &result);
}

void PostButtonDown(HWND memo, POINT screen, EButton button, bool pinned) {
    const bool left = button == EButton::left;
    if (pinned)
        ::PostMessageA(memo, left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, left ? MK_LBUTTON : MK_RBUTTON,
                       ClientParam(memo, screen));
    else
        ::PostMessageA(memo, left ? WM_NCLBUTTONDOWN : WM_NCRBUTTONDOWN, HTCAPTION, ScreenParam(screen));
}

void PostDoubleClick(HWND memo, POINT screen, bool pinned) {
    if (pinned)
        ::PostMessageA(memo, WM_LBUTTONDBLCLK, MK_LBUTTON, ClientParam(memo, screen));
    else
        ::PostMessageA(memo, WM_NCLBUTTONDBLCLK, HTCAPTION, ScreenParam(screen));
}

HWND FocusOf(HWND anyWindowOfTheThread) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(anyWindowOfTheThread, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

}  // namespace kit
