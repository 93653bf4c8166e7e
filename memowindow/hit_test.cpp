#include "memowindow/hit_test.h"

#include "records/memo_record.h"

namespace memo {

namespace {

// Which of three zones along an edge a coordinate falls in: the first
// corner, the edge itself, or the second corner. The first corner zone
// includes its limit, the second starts at its limit.
HitArea Zone(int64_t v, int64_t low, int64_t high, int64_t reach, HitArea first, HitArea edge, HitArea second) {
    if (v <= low + reach) return first;
    if (v < high - reach) return edge;
    return second;
}

}  // namespace

HitArea HitTest(CPoint p, const CRect& window, const CBorderMetrics& metrics, bool pinned, int32_t sizeMode) {
    if (pinned) return HitArea::client;
    if (sizeMode != size_mode::kManual) return HitArea::caption;
    const int64_t l = window.left, t = window.top, r = window.right, b = window.bottom;
    const int64_t fx = metrics.frameX, fy = metrics.frameY, c = metrics.cornerReach;
    if (p.x >= l + fx && p.x < r - fx && p.y >= t + fy && p.y < b - fy) return HitArea::caption;
    if (p.y < t + fy) return Zone(p.x, l, r, c, HitArea::topLeft, HitArea::top, HitArea::topRight);
    if (p.y >= b - fy) return Zone(p.x, l, r, c, HitArea::bottomLeft, HitArea::bottom, HitArea::bottomRight);
    if (p.x < l + fx) return Zone(p.y, t, b, c, HitArea::topLeft, HitArea::left, HitArea::bottomLeft);
    if (p.x >= r - fx) return Zone(p.y, t, b, c, HitArea::topRight, HitArea::right, HitArea::bottomRight);
    return HitArea::error;
}

}  // namespace memo
