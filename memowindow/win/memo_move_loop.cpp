#include "memowindow/win/memo_move_loop.h"

#include "memowindow/win/desktop.h"

namespace {

CPoint CursorPos() {
    POINT p{};
    ::GetCursorPos(&p);
    return CPoint{p.x, p.y};
}

}  // namespace

memo::EHitArea CMemoMoveLoop::HitTest(CPoint screen, const CRect& window, bool pinned, int32_t sizeMode) {
    lastHit_ = screen;
    lastHitArea_ = memo::HitTest(screen, window, BorderMetrics(), pinned, sizeMode);
    return lastHitArea_;
}

void CMemoMoveLoop::Begin(const CRect& window, bool confine) {
    running_ = true;
    start_ = window;
    grab_ = CPoint{lastHit_.x - window.left, lastHit_.y - window.top};
    // Only a move is confined, to the work area of the memo's own monitor.
    // A resize is never touched: taking a confinement back in the middle
    // of a drag also ends the display's hold on the pointer, and the
    // button's release would go astray.
    if (confine && lastHitArea_ == memo::EHitArea::caption) {
        const CRect work = MonitorAround(window).workArea;
        const RECT clip = ToRECT(memo::MoveConfinement(work, grab_, window.Width(), window.Height()));
        cursorConfined_ = ::ClipCursor(&clip) != FALSE;
    }
}

void CMemoMoveLoop::Moving(RECT* proposed, int32_t gridSize) const {
    if (!proposed) return;
    *proposed = ToRECT(memo::SnapMove(ToCRect(*proposed), CursorPos(), grab_, gridSize));
}

void CMemoMoveLoop::Sizing(WPARAM side, RECT* proposed, int32_t gridSize, const memo::CAspect& aspect) {
    ReleaseCursor();
    if (!proposed) return;
    *proposed = ToRECT(memo::SnapSize(ToCRect(*proposed), static_cast<memo::ESizeSide>(side), gridSize, aspect));
}

void CMemoMoveLoop::End() {
    running_ = false;
    ReleaseCursor();
}

void CMemoMoveLoop::ReleaseCursor() {
    if (!cursorConfined_) return;
    cursorConfined_ = false;
    ::ClipCursor(nullptr);
}
