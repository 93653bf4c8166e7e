// Text on the clipboard, read as CP932 from its Unicode or its CP932 form
// (see text_offer.h), and written as CP932 (CF_TEXT).
#pragma once

#include <windows.h>

#include <string>

// The clipboard offers text in one form or the other.
bool ClipboardHasText();

// False when the clipboard offers no text or cannot be opened. The text
// ends at its first NUL, and never runs past the clipboard's block.
bool ReadClipboardText(HWND owner, std::string& text);

// Replaces the clipboard's contents by text. False when the clipboard
// could not be taken.
bool WriteClipboardText(HWND owner, const std::string& text);
