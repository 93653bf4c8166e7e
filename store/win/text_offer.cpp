#include "store/win/text_offer.h"

#include <cstring>

#include "base/cp932.h"
#include "framework/handles.h"
#include "framework/wide_text.h"

std::string OfferedText(const CTextOffer& offer) {
    if (!offer.hasWide) return offer.ansi;
    // The same characters: the CP932 bytes as they came (CP932 codes some
    // characters twice, and a round trip through Unicode would pick one).
    if (offer.hasAnsi && WidenCp932(offer.ansi) == std::wstring(offer.wide.begin(), offer.wide.end()))
        return offer.ansi;
    return cp932::FromUtf16(offer.wide);
}

bool AnsiTextOf(HGLOBAL block, std::string& text) {
    CGlobalLock lock(block);
    const char* p = static_cast<const char*>(lock.Data());
    if (!p) return false;
    const size_t size = lock.Size();
    const void* nul = std::memchr(p, '\0', size);
    text.assign(p, nul ? static_cast<const char*>(nul) - p : size);
    return true;
}

bool WideTextOf(HGLOBAL block, std::u16string& text) {
    CGlobalLock lock(block);
    const auto* p = static_cast<const char16_t*>(lock.Data());
    if (!p) return false;
    const size_t units = lock.Size() / sizeof(char16_t);
    size_t length = 0;
    while (length < units && p[length] != u'\0') ++length;
    text.assign(p, length);
    return true;
}
