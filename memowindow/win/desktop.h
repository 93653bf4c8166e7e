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

// The monitors, their work areas and the virtual screen, read once and
// kept. Each look at them makes the system read its display settings
// again (under Wine several wineserver requests), and memos ask at every
// creation, relayout and move: with thousands of memos that was most of
// what a start cost beyond the windows themselves. The program reads them
// again when the display or the work area changes (WM_DISPLAYCHANGE,
// WM_SETTINGCHANGE with SPI_SETWORKAREA).
class CDisplayLayout {
public:
    // Every monitor, the primary first; never empty.
    const std::vector<memo::CMonitor>& Monitors();
    // The monitor r lies on most, or the nearest one.
    memo::CMonitor Around(const CRect& r);
    // The rectangle of all monitors together.
    CRect VirtualScreen();
    // The display has changed: the next question reads it again.
    void Refresh() { read_ = false; }

private:
    void ReadOnce();

    bool read_ = false;
    std::vector<memo::CMonitor> monitors_;
    CRect virtualScreen_;
};
memo::CBorderMetrics BorderMetrics();
memo::CSystemColors FrameColors();
