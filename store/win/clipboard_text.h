// Text on the clipboard (CF_TEXT, CP932), read and written.
#pragma once

#include <windows.h>

#include <string>

// False when the clipboard offers no text or cannot be opened. The text
// ends at its first NUL, and never runs past the clipboard's block.
bool ReadClipboardText(HWND owner, std::string& text);

// Replaces the clipboard's contents by text. False when the clipboard
// could not be taken.
bool WriteClipboardText(HWND owner, const std::string& text);
