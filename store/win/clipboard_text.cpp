/*
 * Moves text between a string and the Windows clipboard. Reading collects the Unicode and CP932
 * forms and leaves the choice between them to OfferedText. Writing fills its memory block first,
 * so a failed allocation leaves the clipboard's old contents alone.
 */
#include "store/win/clipboard_text.h"

#include <cstring>

#include "framework/handles.h"
#include "store/win/text_offer.h"

bool ClipboardHasText() {
    return ::IsClipboardFormatAvailable(CF_UNICODETEXT) || ::IsClipboardFormatAvailable(CF_TEXT);
}

bool ReadClipboardText(HWND owner, std::string& text) {
    if (!ClipboardHasText()) return false;
    CClipboardScope clipboard(owner);
    if (!clipboard.IsOpen()) return false;
    CTextOffer offer;
    offer.hasWide = WideTextOf(::GetClipboardData(CF_UNICODETEXT), offer.wide);
    offer.hasAnsi = AnsiTextOf(::GetClipboardData(CF_TEXT), offer.ansi);
    if (!offer.hasWide && !offer.hasAnsi) return false;
    text = OfferedText(offer);
    return true;
}

bool WriteClipboardText(HWND owner, const std::string& text) {
    // The extra byte holds the terminating NUL that CF_TEXT needs.
    CGlobalHandle memory(::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1));
    if (!memory) return false;
    {
        CGlobalLock lock(memory.Get());
        if (!lock.Data()) return false;
        std::memcpy(lock.Data(), text.c_str(), text.size() + 1);
    }
    CClipboardScope clipboard(owner);
    // Emptying removes the other formats too, so no older Unicode text stays beside the new
    // CF_TEXT.
    if (!clipboard.IsOpen() || !::EmptyClipboard()) return false;
    // The clipboard owns the block once it has taken it.
    if (!::SetClipboardData(CF_TEXT, memory.Get())) return false;
    memory.Release();
    return true;
}
