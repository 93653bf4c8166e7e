// The one place the program asks Windows for a pixel density. Windows 10
// (1607 and later) tells each window's and each monitor's own; Windows 7
// and 8 have one density for the whole system. The newer functions are
// looked up when first needed, so the program still starts where they do
// not exist.
#pragma once

#include <windows.h>

#include "base/display_scale.h"

// The density of the monitor the window is on, as Windows has last told
// the window (Windows 10), or its monitor's (Windows 8.1); the system's
// where the system knows only one. Cheap: no display settings are read.
CDisplayScale WindowScale(HWND window);
// The density of the monitor nearest to r (screen coordinates), for a
// window that is not there yet.
CDisplayScale ScaleAt(const RECT& r);
// The system's density: what a window has before it knows its monitor's.
CDisplayScale SystemScale();
