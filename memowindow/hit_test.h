// Hit testing of the frameless memo window: the program supplies the
// resize borders itself.
#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace memo {

// The values of the platform's WM_NCHITTEST codes.
enum class EHitArea : int32_t {
    error = -2,
    client = 1,
    caption = 2,
    left = 10,
    right = 11,
    top = 12,
    topLeft = 13,
    topRight = 14,
    bottom = 15,
    bottomLeft = 16,
    bottomRight = 17,
};

// System metrics for the borders: SM_CXFRAME, SM_CYFRAME and SM_CYCAPTION
// (how far the corner zones reach along both edges).
struct CBorderMetrics {
    int32_t frameX = 0;
    int32_t frameY = 0;
    int32_t cornerReach = 0;
};

// p and window in screen coordinates.
EHitArea HitTest(CPoint p, const CRect& window, const CBorderMetrics& metrics, bool pinned, int32_t sizeMode);

}  // namespace memo
