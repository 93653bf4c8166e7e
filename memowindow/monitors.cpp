#include "memowindow/monitors.h"

#include <algorithm>

#include "base/int_math.h"

namespace memo {

namespace {

// How far the spans [a0, a1) and [b0, b1) overlap; 0 when they do not.
int64_t Overlap(int32_t a0, int32_t a1, int32_t b0, int32_t b1) {
    return std::max<int64_t>(0, int64_t{std::min(a1, b1)} - std::max(a0, b0));
}

// The gap between the spans; 0 when they touch or overlap.
int64_t Gap(int32_t a0, int32_t a1, int32_t b0, int32_t b1) {
    return std::max<int64_t>({0, int64_t{b0} - a1, int64_t{a0} - b1});
}

// The piece of a side of length `length` that must be on a work area.
int64_t NeededPiece(int64_t length) {
    return std::max<int64_t>(1, std::min<int64_t>(kReachablePiece, length));
}

}  // namespace

bool IsReachable(const CRect& r, const std::vector<CMonitor>& monitors) {
    const int64_t needX = NeededPiece(int64_t{r.right} - r.left);
    const int64_t needY = NeededPiece(int64_t{r.bottom} - r.top);
    for (const CMonitor& m : monitors) {
        const CRect& w = m.workArea;
        if (Overlap(r.left, r.right, w.left, w.right) >= needX && Overlap(r.top, r.bottom, w.top, w.bottom) >= needY)
            return true;
    }
    return false;
}

size_t MonitorOf(const CRect& r, const std::vector<CMonitor>& monitors) {
    size_t best = 0;
    // Both overlaps are at most a monitor's extent, so the area fits.
    uint64_t bestArea = 0;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const CRect& b = monitors[i].bounds;
        const auto area = static_cast<uint64_t>(Overlap(r.left, r.right, b.left, b.right)) *
                          static_cast<uint64_t>(Overlap(r.top, r.bottom, b.top, b.bottom));
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    if (bestArea > 0) return best;
    double bestDistance = 0;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const CRect& b = monitors[i].bounds;
        const auto dx = static_cast<double>(Gap(r.left, r.right, b.left, b.right));
        const auto dy = static_cast<double>(Gap(r.top, r.bottom, b.top, b.bottom));
        const double distance = dx * dx + dy * dy;
        if (i == 0 || distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

CRect ShownPlace(const CRect& r, const std::vector<CMonitor>& monitors) {
    if (monitors.empty() || IsReachable(r, monitors)) return r;
    const CRect& work = monitors[MonitorOf(r, monitors)].workArea;
    const int64_t width = int64_t{r.right} - r.left;
    const int64_t height = int64_t{r.bottom} - r.top;
    // The far edges first, so that a memo too large for the work area
    // keeps its top-left corner in reach.
    const int64_t x = std::max<int64_t>(std::min<int64_t>(r.left, work.right - width), work.left);
    const int64_t y = std::max<int64_t>(std::min<int64_t>(r.top, work.bottom - height), work.top);
    return CRect{ClampToInt32(x), ClampToInt32(y), ClampToInt32(x + width), ClampToInt32(y + height)};
}

}  // namespace memo
