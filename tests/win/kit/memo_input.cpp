#include "memo_input.h"

#include "kit.h"

namespace kit {

namespace {

void SendKey(WORD vKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    ::SendInput(1, &input, sizeof input);
}

LPARAM ScreenParam(POINT p) {
    return MAKELPARAM(static_cast<SHORT>(p.x), static_cast<SHORT>(p.y));
}

LPARAM ClientParam(HWND memo, POINT p) {
    ::ScreenToClient(memo, &p);
    return MAKELPARAM(static_cast<SHORT>(p.x), static_cast<SHORT>(p.y));
}

}  // namespace

CHeldKeys::CHeldKeys(std::initializer_list<WORD> keys) : keys_(keys) {
    for (WORD key : keys_) SendKey(key, false);
}

CHeldKeys::~CHeldKeys() {
    for (auto key = keys_.rbegin(); key != keys_.rend(); ++key) SendKey(*key, true);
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
