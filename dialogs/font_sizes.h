// The size list of the font page: entries in points with the height each
// stands for, kept in increasing size, and the height that the size field
// asks for when the font is built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace font_page {

// The sizes every scalable family offers, in points.
const std::vector<int>& StandardSizes();

// A size entry: negative heights are character heights in pixels, positive
// ones the cell heights of raster fonts.
struct CSizeEntry {
    int points = 0;
    int32_t height = 0;
    std::string Text() const { return std::to_string(points); }
    bool operator==(const CSizeEntry& o) const { return points == o.points && height == o.height; }
};

// a * b / c rounded half away from zero, as the system's MulDiv; c of 0
// gives -1, as MulDiv does; results beyond 32 bits are held at the ends.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

// The character height in pixels of a size in points (negative).
int32_t HeightOfPoints(int points, int pixelsPerInch);
// The size in points of a font height (either sign).
int PointsOfHeight(int32_t height, int pixelsPerInch);

// Adds a size entry, keeping the sizes in increasing order; a height of 0
// stands for the character height of the points. Returns the index of the
// new entry, or -1 when an entry of that height is already listed.
int AddSizeEntry(std::vector<CSizeEntry>& entries, int points, int32_t height, int pixelsPerInch);

// How much of the size field is read when the font is built.
constexpr size_t kSizeFieldReadBytes = 19;

// The height that the size field asks for: the selected entry's (selected
// -1 for none), else the entry whose text equals the field, else the
// field's number rounded to whole points (halves upwards). A field that is
// no number or under 1 point gives the first entry's height; 0 when there
// is no entry either.
int32_t CurrentSizeHeight(const std::vector<CSizeEntry>& entries, int selected, const std::string& field,
                          int pixelsPerInch);

// The sizes a user may type.
constexpr int kMinSize = 1;
constexpr int kMaxSize = 1638;
constexpr int kFallbackSize = 10;

// The size field read as a whole number: leading blanks skipped, an
// optional sign, the digits up to the first other character; no digits
// give 0. Values beyond 32 bits are held at the ends.
int32_t SizeFieldNumber(const std::string& field);
inline bool IsSizeAllowed(int32_t n) {
    return n >= kMinSize && n <= kMaxSize;
}

}  // namespace font_page
