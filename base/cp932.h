// CP932 (Shift_JIS) byte-string helpers. Every search for a delimiter in
// program text goes through these, so that the trail byte of a double-byte
// character (which may be 0x40-0x7E, including '@', '[', '\\', '{', '}')
// never matches.
#pragma once

#include <cstddef>
#include <string>

namespace cp932 {

inline bool IsLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}
inline bool IsTrailByte(unsigned char c) {
    return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

// Bytes of the character that starts at s[i]: 2 for a lead byte followed by
// a trail byte, else 1. A lead byte at the very end counts as one byte.
size_t CharLen(const std::string& s, size_t i);

// True when position i of s starts a character (scanning forward from 0).
bool IsBoundary(const std::string& s, size_t i);

// The largest character boundary that is not beyond maxBytes.
size_t BoundaryAtOrBefore(const std::string& s, size_t maxBytes);

// First occurrence of needle at or after from that starts on a character
// boundary; std::string::npos when there is none.
size_t Find(const std::string& s, const std::string& needle, size_t from = 0);

inline bool Contains(const std::string& s, const std::string& needle) {
    return Find(s, needle) != std::string::npos;
}

// Every occurrence of needle that starts on a character boundary replaced,
// from the left; an empty needle replaces nothing.
std::string ReplaceAll(const std::string& s, const std::string& needle, const std::string& replacement);

// Space, tab, CR, LF, vertical tab and form feed. None of them can be a
// trail byte, so byte-wise trimming is safe in CP932.
inline bool IsWhite(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string TrimRight(const std::string& s);
std::string TrimLeft(const std::string& s);
std::string Trim(const std::string& s);

// s cut to at most maxBytes, never between a lead and a trail byte.
std::string CutAtBoundary(const std::string& s, size_t maxBytes);

// Last position that starts a character equal to one of the single bytes in
// chars; std::string::npos when there is none.
size_t FindLastOf(const std::string& s, const char* chars);

// Equal when they differ at most in the case of single-byte ASCII letters;
// the trail byte of a double-byte character is compared exactly.
bool EqualNoCase(const std::string& a, const std::string& b);

// A path split like the C run-time's _splitpath: drive "C:" (or empty),
// directory up to and including its last '\' or '/', file name, and the
// extension from the last '.' of the name on. Concatenated they give the
// path back.
struct CPathParts {
    std::string drive, dir, name, ext;
};
CPathParts SplitPath(const std::string& path);

// "C:\A\b.txt" -> "C:\A\" and "b.txt".
std::string FolderOf(const std::string& path);
std::string FileNameOf(const std::string& path);

// UTF-16 text as CP932 bytes. A code unit CP932 has no character for, a
// surrogate pair and a lone surrogate each become one '?'.
std::string FromUtf16(const std::u16string& text);
// UTF-8 (as in the repository's text files) as UTF-16; a malformed
// sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(const std::string& text);

}  // namespace cp932
