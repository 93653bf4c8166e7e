// Integer helpers for geometry computed from stored values: the operands
// come from files and settings, so the arithmetic is done in 64 bits and
// the results are clamped back to the 32-bit fields of RECT and POINT.
#pragma once

#include <cstdint>
#include <limits>

#include "base/geometry.h"

// Division rounding toward minus infinity; a divisor below 1 counts as 1.
inline int64_t FloorDiv(int64_t a, int64_t b) {
    if (b < 1) b = 1;
    int64_t q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

inline int32_t ClampToInt32(int64_t v) {
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

inline int64_t Abs64(int64_t v) {
    return v < 0 ? -v : v;
}

// Rectangle arithmetic that cannot overflow.
inline CRect ShiftedClamped(const CRect& r, int64_t dx, int64_t dy) {
    return CRect{ClampToInt32(r.left + dx), ClampToInt32(r.top + dy), ClampToInt32(r.right + dx),
                 ClampToInt32(r.bottom + dy)};
}

// r with its left and right moved in by dx and its top and bottom by dy.
inline CRect DeflatedClamped(const CRect& r, int64_t dx, int64_t dy) {
    return CRect{ClampToInt32(r.left + dx), ClampToInt32(r.top + dy), ClampToInt32(r.right - dx),
                 ClampToInt32(r.bottom - dy)};
}
