/*
 * Turns rectangles, fonts and margin pairs into fixed blocks of 16, 60 and 8 bytes and back. Each
 * writer fills a local buffer through PutLong and hands it to the archive in one WriteRaw; its
 * reader takes the same number of bytes and decodes them with GetLong. The offsets are spelled out
 * on both sides, so a change to one must be matched in the other.
 */
#include "records/record_fields.h"

#include <cstring>

namespace {

// Little-endian fields of the raw structures, whatever the host order.
void PutLong(unsigned char* at, int32_t v) {
    // Shifting the unsigned value keeps negatives exact: -15 becomes 0xFFFFFFF1, stored as F1 FF
    // FF FF.
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(u >> (8 * i));
}

int32_t GetLong(const unsigned char* at) {
    uint32_t u = 0;
    // Starts at the highest byte, so at[0] ends up lowest.
    for (int i = 3; i >= 0; --i) u = (u << 8) | at[i];
    return static_cast<int32_t>(u);
}

}  // namespace

void WriteRect(CArchive& ar, const CRect& r) {
    unsigned char b[16];
    PutLong(b, r.left);
    PutLong(b + 4, r.top);
    PutLong(b + 8, r.right);
    PutLong(b + 12, r.bottom);
    ar.WriteRaw(b, sizeof b);
}

CRect ReadRect(CArchive& ar) {
    unsigned char b[16];
    ar.ReadRaw(b, sizeof b);
    return CRect{GetLong(b), GetLong(b + 4), GetLong(b + 8), GetLong(b + 12)};
}

void WriteFont(CArchive& ar, const CLogFont& font) {
    // The zero fill supplies the name's NUL and padding, since only nameLength bytes are copied
    // below.
    unsigned char b[60] = {};
    PutLong(b, font.height);
    PutLong(b + 4, font.width);
    PutLong(b + 8, font.escapement);
    PutLong(b + 12, font.orientation);
    PutLong(b + 16, font.weight);
    const uint8_t flags[8] = {font.italic,       font.underline,     font.strikeOut, font.charSet,
                              font.outPrecision, font.clipPrecision, font.quality,   font.pitchAndFamily};
    std::memcpy(b + 20, flags, sizeof flags);
    size_t nameLength = strnlen(font.faceName, sizeof font.faceName - 1);
    std::memcpy(b + 28, font.faceName, nameLength);
    ar.WriteRaw(b, sizeof b);
}

CLogFont ReadFont(CArchive& ar) {
    unsigned char b[60];
    ar.ReadRaw(b, sizeof b);
    CLogFont font;
    font.height = GetLong(b);
    font.width = GetLong(b + 4);
    font.escapement = GetLong(b + 8);
    font.orientation = GetLong(b + 12);
    font.weight = GetLong(b + 16);
    font.italic = b[20];
    font.underline = b[21];
    font.strikeOut = b[22];
    font.charSet = b[23];
    font.outPrecision = b[24];
    font.clipPrecision = b[25];
    font.quality = b[26];
    font.pitchAndFamily = b[27];
    size_t nameLength = strnlen(reinterpret_cast<const char*>(b + 28), sizeof font.faceName - 1);
    std::memcpy(font.faceName, b + 28, nameLength);
    return font;
}

void WriteMargins(CArchive& ar, int32_t marginX, int32_t marginY) {
    unsigned char b[8];
    PutLong(b, marginX);
    PutLong(b + 4, marginY);
    ar.WriteRaw(b, sizeof b);
}

void ReadMargins(CArchive& ar, int32_t& marginX, int32_t& marginY) {
    unsigned char b[8];
    ar.ReadRaw(b, sizeof b);
    // Assigned only once the whole block is in, so an exception from ReadRaw leaves both margins
    // unchanged.
    marginX = GetLong(b);
    marginY = GetLong(b + 4);
}
