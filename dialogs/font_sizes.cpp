#include "dialogs/font_sizes.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/cp932.h"
#include "base/int_math.h"

namespace font_page {

const std::vector<int>& StandardSizes() {
    static const std::vector<int> sizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    return sizes;
}

int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return -1;
    // The product of two 32-bit numbers needs 64 bits.
    const int64_t product = static_cast<int64_t>(a) * b;
    const int64_t divisor = c;
    const bool negative = (product < 0) != (divisor < 0);
    const int64_t p = Abs64(product), d = Abs64(divisor);
    // Adding half the divisor to the magnitudes rounds halves away from zero once the sign is
    // restored. For 10 points at 96 pixels per inch, (960 + 36) / 72 gives 13, so the height is
    // -13.
    const int64_t q = (p + d / 2) / d;
    return ClampToInt32(negative ? -q : q);
}

int32_t HeightOfPoints(int points, int pixelsPerInch) {
    return -MulDiv(pixelsPerInch, points, 72);
}

int PointsOfHeight(int32_t height, int pixelsPerInch) {
    const int32_t points = MulDiv(height, 72, pixelsPerInch);
    // The smallest 32-bit number has no positive counterpart, so abs would overflow on it.
    return points == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : std::abs(points);
}

int AddSizeEntry(std::vector<CSizeEntry>& entries, int points, int32_t height, int pixelsPerInch) {
    if (height == 0) height = HeightOfPoints(points, pixelsPerInch);
    size_t at = entries.size();
    for (size_t i = 0; i < entries.size(); ++i) {
        const int32_t listed = entries[i].height;
        // Since the list is sorted, an equal height turns up before the first larger size, and the
        // early break cannot miss a duplicate. This expects all heights in a list to share one
        // sign.
        if (listed == height) return -1;
        // Character heights are negative: a larger size has a smaller value.
        if (height <= 0 ? listed < height : listed > height) {
            at = i;
            break;
        }
    }
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), CSizeEntry{points, height});
    return static_cast<int>(at);
}

namespace {

// The field's text read as a decimal number, fraction allowed; false when
// it does not start with one.
bool ReadNumber(const std::string& text, double& value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    value = std::strtod(begin, &end);
    // Text after the number is ignored, so "10.5pt" reads as 10.5; infinity and NaN are refused.
    return end != begin && std::isfinite(value);
}

}  // namespace

int32_t CurrentSizeHeight(const std::vector<CSizeEntry>& entries, int selected, const std::string& field,
                          int pixelsPerInch) {
    if (selected >= 0 && static_cast<size_t>(selected) < entries.size()) return entries[selected].height;
    const std::string read = cp932::CutAtBoundary(field, kSizeFieldReadBytes);
    // Tried before the number is computed, so that a listed raster size keeps its own cell height
    // instead of getting a character height.
    for (const CSizeEntry& e : entries) {
        if (e.Text() == read) return e.height;
    }
    const int32_t fallback = entries.empty() ? 0 : entries.front().height;
    double value = 0;
    if (!ReadNumber(read, value)) return fallback;
    const double rounded = std::floor(value + 0.5);
    if (rounded < 1) return fallback;
    const double limit = std::numeric_limits<int32_t>::max();
    // Limited while still a double, because converting a value too large for int is undefined.
    return HeightOfPoints(static_cast<int>(rounded > limit ? limit : rounded), pixelsPerInch);
}

int32_t SizeFieldNumber(const std::string& field) {
    size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    int64_t n = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        n = n * 10 + (field[i] - '0');
        // Held one above the maximum so that a negative text can still reach the lowest 32-bit
        // value; the clamp brings a positive one back.
        if (n > std::numeric_limits<int32_t>::max()) n = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    }
    return ClampToInt32(negative ? -n : n);
}

}  // namespace font_page
