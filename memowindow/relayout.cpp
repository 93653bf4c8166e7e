/*
 * Works out a memo's window rectangle from its size mode and says what must be repainted, without
 * touching a window itself. ComputeRelayout picks a width and height, keeps the top-left corner
 * and compares the result with the current rectangle; that comparison drives the move, capture and
 * invalidate answers. Since growth goes right and down only, the result can pass the desktop's
 * edge, and KeepInsideDesktop then shifts it back.
 */
#include "memowindow/relayout.h"

#include <algorithm>

#include "base/int_math.h"
#include "memowindow/check_rows.h"
#include "memowindow/snap.h"
#include "records/memo_record.h"

namespace memo {

CRelayout ComputeRelayout(const CRelayoutInput& in) {
    CRelayout out;
    out.sizeMode = in.sizeMode;
    const CRect& r0 = in.current;
    int64_t width = int64_t{r0.right} - r0.left;
    int64_t height = int64_t{r0.bottom} - r0.top;
    const CDisplayScale& scale = in.scale;
    const int64_t b = scale.ToDevice(in.frameWidth);
    if (in.sizeMode == size_mode::kFitText) {
        width = in.textSize.cx + 2 * (b + scale.ToDevice(in.marginX));
        height = in.textSize.cy + 2 * (b + scale.ToDevice(in.marginY));
        if (in.iconColumn) width += scale.ToDevice(kIconColumnWidth);
        if (in.checkColumn) width += scale.ToDevice(kCheckColumnWidth);
        const int64_t workWidth = int64_t{in.workArea.right} - in.workArea.left;
        const int64_t workHeight = int64_t{in.workArea.bottom} - in.workArea.top;
        if (width > workWidth) {
            width = workWidth;
            // Manual mode takes neither size branch on the next relayout, so the cut size stays
            // instead of being fitted again.
            out.sizeMode = size_mode::kManual;
        }
        if (height > workHeight) {
            height = workHeight;
            out.sizeMode = size_mode::kManual;
        }
    } else if (in.sizeMode == size_mode::kFitPicture) {
        // Scaled as one stored length, so that the size stored back is the
        // picture's with its frame at every scale.
        width = scale.ToDevice(ClampToInt32(int64_t{in.pictureSize.cx} + 2 * int64_t{in.frameWidth}));
        height = scale.ToDevice(ClampToInt32(int64_t{in.pictureSize.cy} + 2 * int64_t{in.frameWidth}));
    }
    // Applied after the work-area cut, so the minimum wins even over a smaller work area.
    width = std::max<int64_t>(width, scale.ToDevice(kMinWindowSize));
    height = std::max<int64_t>(height, scale.ToDevice(kMinWindowSize));
    out.rect = CRect{r0.left, r0.top, ClampToInt32(r0.left + width), ClampToInt32(r0.top + height)};

    out.moved = out.rect != r0;
    const CRect whole{0, 0, ClampToInt32(int64_t{out.rect.right} - out.rect.left),
                      ClampToInt32(int64_t{out.rect.bottom} - out.rect.top)};
    out.captureBackground = in.transparent && (out.moved || in.forced);
    // With nothing moved or forced, the frame of width b is left out of the repaint.
    out.invalidate = out.moved || in.forced ? whole : DeflatedClamped(whole, b, b);
    out.erase = !(in.hasPicture || (in.transparent && !in.inMoveLoop));
    return out;
}

// Left and top are held to the whole monitor but right and bottom to the work area, so a memo may
// stay over a taskbar at the left or top.
CRect KeepInsideDesktop(const CRect& r, const CMonitor& monitor) {
    const CRect& origin = monitor.bounds;
    const CRect& work = monitor.workArea;
    if (r.left >= origin.left && r.top >= origin.top && r.right <= work.right && r.bottom <= work.bottom) return r;
    int64_t dx = 0, dy = 0;
    if (r.right > work.right) dx -= int64_t{r.right} - work.right;
    if (r.bottom > work.bottom) dy -= int64_t{r.bottom} - work.bottom;
    // Tested on the already shifted edge and done last, so an oversized memo keeps its top-left
    // corner: on a monitor 0 to 1000, a memo from 100 to 1300 first gets dx -300, then -100, and
    // ends at 0 to 1200.
    if (r.left + dx < origin.left) dx += origin.left - (r.left + dx);
    if (r.top + dy < origin.top) dy += origin.top - (r.top + dy);
    return ShiftedClamped(r, dx, dy);
}

}  // namespace memo
