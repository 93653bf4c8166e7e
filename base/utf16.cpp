// UTF-16 to CP932 through a table generated from the cp932 codec, so that
// the native build and the Windows build convert alike.
#include <algorithm>
#include <cstdint>

#include "base/cp932.h"

namespace {

struct CUnitCode {
    uint16_t unit;
    uint16_t code;
};

// Must be in ascending order of unit, since AppendCode finds entries by binary search.
const CUnitCode kTable[] = {
#include "base/utf16_to_cp932.inc"
};

void AppendCode(std::string& out, char16_t unit) {
    const CUnitCode* end = std::end(kTable);
    const CUnitCode* it =
        std::lower_bound(std::begin(kTable), end, unit, [](const CUnitCode& e, char16_t u) { return e.unit < u; });
    if (it == end || it->unit != unit) {
        out += '?';
    } else if (it->code < 0x100) {
        out += static_cast<char>(it->code);
    } else {
        // Lead byte first, then trail byte.
        out += static_cast<char>(it->code >> 8);
        out += static_cast<char>(it->code & 0xFF);
    }
}

bool IsHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

namespace cp932 {

std::string FromUtf16(const std::u16string& text) {
    std::string out;
    // One unit gives at most two bytes, so the string does not grow again.
    out.reserve(text.size() * 2);
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t u = text[i];
        // The pair is tested before single surrogates; otherwise it would give two question marks.
        if (IsHighSurrogate(u) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            out += '?';
            ++i;
        } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
            out += '?';
        } else {
            AppendCode(out, u);
        }
    }
    return out;
}

std::u16string Utf8ToUtf16(const std::string& text) {
    std::u16string out;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // Number of continuation bytes the first byte calls for; -1 when it cannot start a
        // sequence. E8 A1 A8 has two, and its bits join to 0x8868.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        // The whole sequence must lie within the text, so the loop below does not read past the
        // end.
        bool ok = extra >= 0 && i + extra < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char t = static_cast<unsigned char>(text[i + k]);
            if ((t & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (t & 0x3F);
        }
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) {
            out += u'\xFFFD';
            // Only one byte is skipped, so a good character right after a broken sequence is kept:
            // E3 41 gives U+FFFD and then "A".
            ++i;
            continue;
        }
        i += extra + 1;
        if (cp >= 0x10000) {
            // Split into a surrogate pair of ten bits each: 0x1F600 leaves 0xF600, which gives
            // D83D and DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

}  // namespace cp932
