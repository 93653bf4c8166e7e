/*
 * Copies CP932 text character by character and swaps each double-byte character found in a table
 * for its single byte.
 */
#include "base/halfwidth.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "base/cp932.h"

namespace {

struct CHalfWidthPair {
    uint16_t code;
    uint8_t ascii;
};

// Must be sorted by ascending code, because the lookup is a binary search.
const CHalfWidthPair kTable[] = {
#include "base/halfwidth_table.inc"
};

}  // namespace

std::string ToHalfWidthAscii(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t len = cp932::CharLen(s, i);
        if (len == 2) {
            // The lead byte goes on top: 82 60 becomes 0x8260. The casts keep bytes above 0x7F
            // from turning negative.
            uint16_t code =
                static_cast<uint16_t>(static_cast<unsigned char>(s[i]) << 8 | static_cast<unsigned char>(s[i + 1]));
            const CHalfWidthPair* end = std::end(kTable);
            const CHalfWidthPair* at = std::lower_bound(std::begin(kTable), end, code,
                                                        [](const CHalfWidthPair& p, uint16_t c) { return p.code < c; });
            // lower_bound gives the first entry not below code, which may be a different
            // character.
            if (at != end && at->code == code) {
                out += static_cast<char>(at->ascii);
                i += 2;
                continue;
            }
        }
        out.append(s, i, len);
        i += len;
    }
    return out;
}
