// Text from the clipboard (CF_TEXT, CP932).
#pragma once

#include <windows.h>

#include <string>

// False when the clipboard offers no text or cannot be opened. The text
// ends at its first NUL, and never runs past the clipboard's block.
bool ReadClipboardText(HWND owner, std::string& text);
