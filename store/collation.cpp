/*
 * Compares both texts byte by byte with A to Z folded to lower case, and looks at the raw bytes
 * only when that finds them equal in content and length.
 */
#include "store/collation.h"

namespace {

bool IsUpper(unsigned char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(unsigned char c) {
    return c >= 'a' && c <= 'z';
}
unsigned char Folded(unsigned char c) {
    return IsUpper(c) ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

}  // namespace

bool CollateLess(const std::string& a, const std::string& b) {
    const size_t common = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < common; ++i) {
        const unsigned char x = Folded(static_cast<unsigned char>(a[i]));
        const unsigned char y = Folded(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y;
    }
    // A text that begins the other sorts first whatever the case: "AB" comes before "abc".
    if (a.size() != b.size()) return a.size() < b.size();
    // Equal but for case: the first difference decides, lower case first.
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return IsLower(static_cast<unsigned char>(a[i]));
    return false;
}
