#include "store/win/clipboard_text.h"

#include <cstring>

#include "framework/handles.h"

bool ReadClipboardText(HWND owner, std::string& text) {
    if (!::IsClipboardFormatAvailable(CF_TEXT)) return false;
    CClipboardScope clipboard(owner);
    if (!clipboard.IsOpen()) return false;
    CGlobalLock lock(::GetClipboardData(CF_TEXT));
    if (!lock.Data()) return false;
    const char* bytes = static_cast<const char*>(lock.Data());
    const void* end = std::memchr(bytes, '\0', lock.Size());
    text.assign(bytes, end ? static_cast<const char*>(end) - bytes : lock.Size());
    return true;
}
