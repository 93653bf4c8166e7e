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

// The two ways, for tables of cases; the display's way waits as above.
enum class ETyping { display, unicodeInput };
const char* TypingName(ETyping way);
::testing::AssertionResult Type(ETyping way, const std::wstring& text, const CTextReader& read);

}  // namespace kit
