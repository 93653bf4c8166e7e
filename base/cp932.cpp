/*
 * Handles CP932 text by stepping from one character start to the next, with CharLen giving the
 * size of each step. The scans begin at byte 0, because a byte taken alone does not tell whether
 * it is a trail byte or a character of its own. The path functions rest on FindLastOf: SplitPath
 * cuts the string at the offsets it finds, and FolderOf and FileNameOf join two of the parts.
 */
#include "base/cp932.h"

#include <cstring>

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
    // When i falls on a trail byte the walk steps over it: for the bytes 95 5C and i = 1, p goes
    // from 0 to 2 and the result is false. The end of the string counts as a boundary, a position
    // beyond it does not.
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
    // The walk starts at 0 even for a large from, since from itself may lie inside a character.
    size_t p = 0;
    while (p < s.size()) {
        if (p >= from && s.compare(p, needle.size(), needle) == 0) return p;
        p += CharLen(s, p);
    }
    return std::string::npos;
}

std::string ReplaceAll(const std::string& s, const std::string& needle, const std::string& replacement) {
    if (needle.empty()) return s;
    std::string out;
    size_t p = 0;
    while (p < s.size()) {
        if (s.compare(p, needle.size(), needle) == 0) {
            out += replacement;
            // The replacement goes straight to out and is not searched again, so a replacement
            // that contains the needle cannot loop.
            p += needle.size();
        } else {
            const size_t length = CharLen(s, p);
            out.append(s, p, length);
            p += length;
        }
    }
    return out;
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

std::string Trim(const std::string& s) {
    return TrimLeft(TrimRight(s));
}

std::string CutAtBoundary(const std::string& s, size_t maxBytes) {
    if (s.size() <= maxBytes) return s;
    return s.substr(0, BoundaryAtOrBefore(s, maxBytes));
}

}  // namespace cp932

namespace cp932 {

size_t FindLastOf(const std::string& s, const char* chars) {
    size_t found = std::string::npos;
    for (size_t p = 0; p < s.size(); p += CharLen(s, p)) {
        // strchr also finds the terminator of chars, so a zero byte in s has to be excluded
        // separately.
        if (CharLen(s, p) == 1 && std::strchr(chars, s[p]) && s[p] != '\0') found = p;
    }
    return found;
}

// Not std::tolower: under a Japanese run-time locale it may map bytes above
// 0x7F too.
static char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t p = 0; p < a.size();) {
        size_t len = CharLen(a, p);
        // Equal lengths at each step keep one offset p valid for both strings.
        if (len != CharLen(b, p)) return false;
        if (len == 1) {
            if (AsciiLower(a[p]) != AsciiLower(b[p])) return false;
        } else if (a.compare(p, 2, b, p, 2) != 0) {
            return false;
        }
        p += len;
    }
    return true;
}

CPathParts SplitPath(const std::string& path) {
    CPathParts parts;
    size_t start = 0;
    if (path.size() >= 2 && path[1] == ':' && CharLen(path, 0) == 1) {
        parts.drive = path.substr(0, 2);
        start = 2;
    }
    std::string rest = path.substr(start);
    size_t slash = FindLastOf(rest, "\\/");
    size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    parts.dir = rest.substr(0, nameStart);
    // The dot is looked for only after the folder is cut off: "C:\A.b\c" gives the file "c" and an
    // empty extension.
    std::string file = rest.substr(nameStart);
    size_t dot = FindLastOf(file, ".");
    parts.name = file.substr(0, dot);
    if (dot != std::string::npos) parts.ext = file.substr(dot);
    return parts;
}

std::string FolderOf(const std::string& path) {
    CPathParts parts = SplitPath(path);
    return parts.drive + parts.dir;
}

std::string FileNameOf(const std::string& path) {
    CPathParts parts = SplitPath(path);
    return parts.name + parts.ext;
}

}  // namespace cp932
