// What the memo windows read from the system: the work area, the virtual
// screen, the resize-border metrics and the frame colours.
#pragma once

#include <windows.h>

#include "base/geometry.h"
#include "memowindow/frames.h"
#include "memowindow/hit_test.h"

inline CRect ToCRect(const RECT& r) {
    return CRect{r.left, r.top, r.right, r.bottom};
}
inline RECT ToRECT(const CRect& r) {
    return RECT{r.left, r.top, r.right, r.bottom};
}

// The desktop work area of the primary monitor.
CRect WorkArea();
// The rectangle of all monitors together.
CRect VirtualScreen();
memo::CBorderMetrics BorderMetrics();
memo::CSystemColors FrameColors();
