#include "base/cp932.h"

namespace cp932 {

size_t CharLen(const std::string& s, size_t i) {
    if (i + 1 < s.size() && IsLeadByte(static_cast<unsigned char>(s[i])) &&
        IsTrailByte(static_cast<unsigned char>(s[i + 1])))
        return 2;
    return 1;
}

bool IsBoundary(const std::string& s, size_t i) {
    size_t p = 0;
    while (p < i && p < s.size()) p += CharLen(s, p);
    return p == i;
}

size_t BoundaryAtOrBefore(const std::string& s, size_t maxBytes) {
    size_t p = 0;
    while (p < s.size()) {
        size_t next = p + CharLen(s, p);
        if (next > maxBytes) break;
        p = next;
    }
    return p;
}

size_t Find(const std::string& s, const std::string& needle, size_t from) {
    if (needle.empty()) return from <= s.size() ? from : std::string::npos;
    size_t p = 0;
    while (p < s.size()) {
        if (p >= from && s.compare(p, needle.size(), needle) == 0) return p;
        p += CharLen(s, p);
    }
    return std::string::npos;
}

std::string TrimRight(const std::string& s) {
    size_t end = s.size();
    while (end > 0 && IsWhite(s[end - 1])) --end;
    return s.substr(0, end);
}

std::string TrimLeft(const std::string& s) {
    size_t begin = 0;
    while (begin < s.size() && IsWhite(s[begin])) ++begin;
    return s.substr(begin);
}

std::string Trim(const std::string& s) { return TrimLeft(TrimRight(s)); }

std::string CutAtBoundary(const std::string& s, size_t maxBytes) {
    if (s.size() <= maxBytes) return s;
    return s.substr(0, BoundaryAtOrBefore(s, maxBytes));
}

}  // namespace cp932
