// Field forms shared by the memo and the style record: the rectangle, the
// font and the two-margin block are raw copies of their Win32 structures.
#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "records/archive.h"

void WriteRect(CArchive& ar, const CRect& r);
CRect ReadRect(CArchive& ar);

// Bytes after the face name's NUL are written as zeros; a face name with no
// NUL in its 32 bytes is read as ending at byte 31.
void WriteFont(CArchive& ar, const CLogFont& font);
CLogFont ReadFont(CArchive& ar);

// Two LONGs written as one 8-byte block.
void WriteMargins(CArchive& ar, int32_t marginX, int32_t marginY);
void ReadMargins(CArchive& ar, int32_t& marginX, int32_t& marginY);

// BOOL fields: written 0 or 1, any non-zero value reads as true.
inline void WriteBool(CArchive& ar, int32_t v) {
    ar.WriteLong(v != 0 ? 1 : 0);
}
inline int32_t ReadBool(CArchive& ar) {
    return ar.ReadLong() != 0 ? 1 : 0;
}
