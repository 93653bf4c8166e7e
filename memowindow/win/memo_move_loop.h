// The move and size loop of a memo window: the hit test that can start it,
// the point where the window was grabbed, the grid the window snaps to, and
// the confinement that keeps a move (never a resize) inside the work area
// of the memo's monitor.
#pragma once

#include <windows.h>

#include <cstdint>

#include "base/geometry.h"
#include "memowindow/hit_test.h"
#include "memowindow/snap.h"

class CMemoMoveLoop {
public:
    // WM_NCHITTEST at a screen point; the place is kept for a loop that
    // may follow.
    memo::EHitArea HitTest(CPoint screen, const CRect& window, bool pinned, int32_t sizeMode);
    // WM_ENTERSIZEMOVE of the window at window. With confine, a move keeps
    // the cursor inside the work area of the monitor the window is on.
    void Begin(const CRect& window, bool confine);
    // WM_MOVING: the window follows the cursor on the grid.
    void Moving(RECT* proposed, int32_t gridSize) const;
    // WM_SIZING: the dragged edges on the grid. A resize may leave the work
    // area, so it ends any confinement.
    void Sizing(WPARAM side, RECT* proposed, int32_t gridSize, const memo::CAspect& aspect);
    // WM_EXITSIZEMOVE.
    void End();
    bool Running() const { return running_; }
    // The window's rectangle when the loop began.
    const CRect& StartRect() const { return start_; }

private:
    void ReleaseCursor();

    CPoint lastHit_;  // screen point of the last hit test
    memo::EHitArea lastHitArea_ = memo::EHitArea::client;
    CPoint grab_;  // cursor less the window's top-left when the loop began
    CRect start_;
    bool cursorConfined_ = false;
    bool running_ = false;
};
