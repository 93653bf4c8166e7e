// Where a memo shows when the monitors change: a memo keeps its own place
// while the user can still reach it there, and is shown on the nearest
// monitor when that place has gone with its monitor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/geometry.h"

namespace memo {

// A display monitor: its whole rectangle and the part of it not taken by
// taskbars, in virtual-screen coordinates.
struct CMonitor {
    CRect bounds;
    CRect workArea;
};

// The piece of a memo that must lie on one work area for the user to reach
// it: 32 x 32 pixels, or the whole memo where it is smaller.
const int32_t kReachablePiece = 32;

// True when a reachable piece of r lies on one monitor's work area.
bool IsReachable(const CRect& r, const std::vector<CMonitor>& monitors);

// The index of the monitor r lies on most, or, when it lies on none, of the
// nearest one; ties go to the earlier monitor. monitors must not be empty.
size_t MonitorOf(const CRect& r, const std::vector<CMonitor>& monitors);

// Where a memo whose own place is r is shown: r itself when it is
// reachable (or there are no monitors at all), else r with its size kept,
// moved onto the work area of the nearest monitor as far as it goes (a
// memo larger than that work area starts at its top-left corner).
CRect ShownPlace(const CRect& r, const std::vector<CMonitor>& monitors);

}  // namespace memo
