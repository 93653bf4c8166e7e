// Text typed as a user types it, in Unicode: on the X display (xdotool),
// whose key events Wine turns into characters as it does for a real
// keyboard, and through the system's input as Unicode key events
// (SendInput with KEYEVENTF_UNICODE), as an on-screen keyboard or a
// remote-desktop client types. Both go through the program's own message
// loop to whatever has the keyboard focus.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "waits.h"

namespace kit {

// What the window typed into holds now, read from outside.
using CTextReader = std::function<std::wstring()>;

// Types text on the display, to the window with the X focus. A character
// the keyboard map lacks gets a spare key of its own, bound until read
// shows that the character arrived: Wine looks a key up only when it
// handles the event, and a key unbound before that (as xdotool's own
// binding does right after the press) types nothing.
::testing::AssertionResult TypeOnDisplay(const std::wstring& text, const CTextReader& read);
// Types text through the system's input, one character (or surrogate
// pair) at a time.
void TypeUnicode(const std::wstring& text);

// Clicks into a single-line text box of the window top as the user does,
// waits until the box has the keys and empties it with End, Shift+Home
// and Delete.
::testing::AssertionResult ClickIntoField(HWND top, HWND field);

// An input method's composition in the program, through a hook of the
// probe (probe/menu_probe.cpp) on the program's user-interface thread: the
// text (at most 255 units) becomes the composition of the window's input
// context and is completed, so that the input method hands it over as its
// result.
class CCompositionProbe {
public:
    CCompositionProbe() = default;
    ~CCompositionProbe();
    CCompositionProbe(const CCompositionProbe&) = delete;
    CCompositionProbe& operator=(const CCompositionProbe&) = delete;

    // Hooks the thread of window, which takes text; false when the hook
    // could not be set.
    bool Attach(HWND window);
    // Composes text in the window.
    bool Compose(const std::wstring& text);

private:
    HWND window_ = nullptr;
    HMODULE module_ = nullptr;
    HHOOK hook_ = nullptr;
};

// The ways text comes in, for tables of cases: typed on the display,
// typed as Unicode key events, WM_IME_CHAR posted to the window (as an
// input method hands characters to a window that leaves composition to
// the system), and an input method's completed composition.
enum class ETyping { display, unicodeInput, postedImeChar, composition };
const char* TypingName(ETyping way);
// Puts text into field, which has the keys, the way given; the display's
// way waits as above, read gives what the field holds.
::testing::AssertionResult Type(ETyping way, HWND field, const std::wstring& text, const CTextReader& read);

}  // namespace kit
