// CP932 text and the system's Unicode: the program's texts are CP932 bytes,
// windows and the input hold UTF-16. CP932 goes to Unicode as the system
// reads it (what an ANSI window shows of it); Unicode comes back through
// the program's own conversion (cp932::FromUtf16), whatever window or
// program it came from.
#pragma once

#include <windows.h>

#include <string>

std::wstring WidenCp932(const std::string& text);
std::string NarrowToCp932(const std::wstring& text);

// A window's whole text, in UTF-16 as the window holds it.
std::wstring WindowTextWide(HWND hwnd);
