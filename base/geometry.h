// Plain geometry and font records with the Win32 memory layout (RECT,
// POINT, LOGFONTA), so that the portable core and the Win32 layer exchange
// them without conversion.
#pragma once

#include <cstdint>
#include <cstring>

using ColorRef = uint32_t;  // 0x00BBGGRR

inline ColorRef Rgb(int r, int g, int b) {
    return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
inline int RedOf(ColorRef c) {
    return c & 0xFF;
}
inline int GreenOf(ColorRef c) {
    return (c >> 8) & 0xFF;
}
inline int BlueOf(ColorRef c) {
    return (c >> 16) & 0xFF;
}

struct CPoint {
    int32_t x = 0, y = 0;
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CPoint& o) const { return !(*this == o); }
};

struct CRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    // The right and bottom edges lie outside: a rectangle from 0 to 10 contains 9 but not 10, so
    // neighbours sharing an edge never both contain a point.
    bool Contains(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // The comparisons are strict, so rectangles that merely touch, such as 0 to 10 and 10 to 20,
    // do not intersect.
    bool Intersects(const CRect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    // Both sides move, so the width shrinks by twice dx. Too large an inset swaps the edges, which
    // IsEmpty then reports.
    CRect Deflated(int32_t dx, int32_t dy) const { return CRect{left + dx, top + dy, right - dx, bottom - dy}; }
    CRect Offset(int32_t dx, int32_t dy) const { return CRect{left + dx, top + dy, right + dx, bottom + dy}; }
    bool operator==(const CRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const CRect& o) const { return !(*this == o); }
};

// rect moved to the middle of area, its size kept; one larger than area
// in a direction starts at area's edge there, so its top left shows.
inline CRect CenteredIn(const CRect& rect, const CRect& area) {
    const int32_t left = rect.Width() < area.Width() ? area.left + (area.Width() - rect.Width()) / 2 : area.left;
    const int32_t top = rect.Height() < area.Height() ? area.top + (area.Height() - rect.Height()) / 2 : area.top;
    return CRect{left, top, left + rect.Width(), top + rect.Height()};
}

// The 60-byte LOGFONTA layout; the face name is CP932.
struct CLogFont {
    // Order and types are fixed by the layout: five 4-byte fields, eight single bytes and 32 name
    // bytes make 60, with no padding.
    int32_t height = 0;
    int32_t width = 0;
    int32_t escapement = 0;
    int32_t orientation = 0;
    int32_t weight = 0;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
    char faceName[32] = {};

    void SetFaceName(const char* name) {
        // Clearing the whole array keeps stale bytes out of the memcmp comparison. At most 31
        // bytes are copied after it, so the last one stays zero as the terminator.
        std::memset(faceName, 0, sizeof faceName);
        std::strncpy(faceName, name, sizeof faceName - 1);
    }
    // Compares raw memory, including the name bytes after the terminator; this relies on the
    // structure having no padding.
    bool operator==(const CLogFont& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};

static_assert(sizeof(CRect) == 16, "RECT layout");
static_assert(sizeof(CLogFont) == 60, "LOGFONTA layout");
