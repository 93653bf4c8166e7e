#include "store/win/text_offer.h"

#include <cstring>

#include "base/cp932.h"
#include "framework/handles.h"

namespace {

// The CP932 text as the system reads it in Unicode.
std::u16string SystemWide(const std::string& ansi) {
    if (ansi.empty()) return std::u16string();
    const int size = static_cast<int>(ansi.size());
    const int units = ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0);
    if (units <= 0) return std::u16string();
    std::u16string wide(static_cast<size_t>(units), u'\0');
    ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, reinterpret_cast<wchar_t*>(&wide[0]), units);
    return wide;
}

}  // namespace

std::string OfferedText(const CTextOffer& offer) {
    if (!offer.hasWide) return offer.ansi;
    // The same characters: the CP932 bytes as they came (CP932 codes some
    // characters twice, and a round trip through Unicode would pick one).
    if (offer.hasAnsi && SystemWide(offer.ansi) == offer.wide) return offer.ansi;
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
