// Message boxes with the program's fixed texts. "%1" is replaced literally.
#pragma once

#include <windows.h>

#include <string>

int ShowMessage(HWND owner, const std::string& text, const char* caption, UINT flags);
// pattern with every "%1" replaced by arg.
int ShowMessage1(HWND owner, const std::string& pattern, const std::string& arg, const char* caption, UINT flags);
