#include "framework/message_box.h"

#include "base/text_format.h"

int ShowMessage(HWND owner, const std::string& text, const char* caption, UINT flags) {
    // A caption of null shows the program's own title, as the other boxes do.
    return ::MessageBoxA(owner, text.c_str(), caption ? caption : "Tacknote", flags | MB_SETFOREGROUND);
}

int ShowMessage1(HWND owner, const std::string& pattern, const std::string& arg, const char* caption, UINT flags) {
    return ShowMessage(owner, FormatPercent1(pattern, arg), caption, flags);
}
