#include "framework/message_box.h"

#include "base/text_format.h"
#include "framework/strings.h"
#include "resource.h"

int ShowMessage(HWND owner, const std::string& text, const char* caption, UINT flags) {
    // A caption of null shows the program's own title, as the other boxes do.
    const std::string title = caption ? std::string(caption) : LoadStr(::GetModuleHandleA(nullptr), IDS_APP_TITLE);
    return ::MessageBoxA(owner, text.c_str(), title.c_str(), flags | MB_SETFOREGROUND);
}

int ShowMessage1(HWND owner, const std::string& pattern, const std::string& arg, const char* caption, UINT flags) {
    return ShowMessage(owner, FormatPercent1(pattern, arg), caption, flags);
}
