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

bool WriteClipboardText(HWND owner, const std::string& text) {
    CGlobalHandle memory(::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1));
    if (!memory) return false;
    {
        CGlobalLock lock(memory.Get());
        if (!lock.Data()) return false;
        std::memcpy(lock.Data(), text.c_str(), text.size() + 1);
    }
    CClipboardScope clipboard(owner);
    if (!clipboard.IsOpen() || !::EmptyClipboard()) return false;
    // The clipboard owns the block once it has taken it.
    if (!::SetClipboardData(CF_TEXT, memory.Get())) return false;
    memory.Release();
    return true;
}
