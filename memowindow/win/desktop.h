// What the memo windows read from the system: the monitors and their work
// areas, the virtual screen, the resize-border metrics and the frame
// colours.
#pragma once

#include <windows.h>

#include <vector>

#include "base/geometry.h"
#include "memowindow/frames.h"
#include "memowindow/hit_test.h"
#include "memowindow/monitors.h"

inline CRect ToCRect(const RECT& r) {
    return CRect{r.left, r.top, r.right, r.bottom};
}
inline RECT ToRECT(const CRect& r) {
    return RECT{r.left, r.top, r.right, r.bottom};
}

// The desktop work area of the primary monitor.
CRect WorkArea();
// Every monitor, the primary first; never empty.
std::vector<memo::CMonitor> Monitors();
// The monitor r lies on most, or the nearest one.
memo::CMonitor MonitorAround(const CRect& r);
// The rectangle of all monitors together.
CRect VirtualScreen();
memo::CBorderMetrics BorderMetrics();
memo::CSystemColors FrameColors();
