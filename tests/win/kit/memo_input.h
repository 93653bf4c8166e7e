// Keys and mouse clicks on memo windows, sent from outside the way the
// system delivers them: modifier keys held through the system's input (the
// program reads their physical state), key and button messages posted to
// the memo window.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <vector>

namespace kit {

// Holds keys down (VK_CONTROL, VK_SHIFT...) until it goes: through the
// system's input, and Ctrl and Shift on the X display too. Wine keeps a
// key a process last read as up for up to 50 ms, whatever other processes
// send meanwhile: a test holds its modifiers before the program reads the
// keys, not right after it read them up.
class CHeldKeys {
public:
    explicit CHeldKeys(std::initializer_list<WORD> keys);
    ~CHeldKeys();
    CHeldKeys(const CHeldKeys&) = delete;
    CHeldKeys& operator=(const CHeldKeys&) = delete;

private:
    std::vector<WORD> keys_;
};

// One key going down or up through the system's input.
void SendKey(WORD vKey, bool up);

// WM_KEYDOWN and WM_KEYUP of the key, posted to the memo window: for keys
// that open a dialog or a menu. Keep the modifiers held until the key's
// effect is seen: the program reads them when the message arrives.
void PressKey(HWND memo, UINT vKey);
// The same, sent: handled when it returns. For keys that open nothing:
// false when the key did not return in time (it opened something).
bool SendKeyPress(HWND memo, UINT vKey);

enum class EButton { left, right };

// A button press at a screen point: a non-client message for an unpinned
// memo (the whole window answers as caption), a client one for a pinned
// memo. Posted, so that a menu or a question it opens does not hold the
// test.
void PostButtonDown(HWND memo, POINT screen, EButton button, bool pinned);
void PostDoubleClick(HWND memo, POINT screen, bool pinned);

// The window of the process that has the keyboard focus.
HWND FocusOf(HWND anyWindowOfTheThread);

}  // namespace kit
