#include "memowindow/hit_test.h"

#include "records/memo_record.h"

namespace memo {

namespace {

// Which of three zones along an edge a coordinate falls in: the first
// corner, the edge itself, or the second corner. The first corner zone
// includes its limit, the second starts at its limit.
EHitArea Zone(int64_t v, int64_t low, int64_t high, int64_t reach, EHitArea first, EHitArea edge, EHitArea second) {
    if (v <= low + reach) return first;
    if (v < high - reach) return edge;
    return second;
}

}  // namespace

EHitArea HitTest(CPoint p, const CRect& window, const CBorderMetrics& metrics, bool pinned, int32_t sizeMode) {
    if (pinned) return EHitArea::client;
    if (sizeMode != size_mode::kManual) return EHitArea::caption;
    const int64_t l = window.left, t = window.top, r = window.right, b = window.bottom;
    const int64_t fx = metrics.frameX, fy = metrics.frameY, c = metrics.cornerReach;
    if (p.x >= l + fx && p.x < r - fx && p.y >= t + fy && p.y < b - fy) return EHitArea::caption;
    if (p.y < t + fy) return Zone(p.x, l, r, c, EHitArea::topLeft, EHitArea::top, EHitArea::topRight);
    if (p.y >= b - fy) return Zone(p.x, l, r, c, EHitArea::bottomLeft, EHitArea::bottom, EHitArea::bottomRight);
    if (p.x < l + fx) return Zone(p.y, t, b, c, EHitArea::topLeft, EHitArea::left, EHitArea::bottomLeft);
    if (p.x >= r - fx) return Zone(p.y, t, b, c, EHitArea::topRight, EHitArea::right, EHitArea::bottomRight);
    return EHitArea::error;
}

}  // namespace memo
