// What every memo window shares with the others: the bitmaps they draw
// with, the brushes and fonts of their looks, and the one refresh clock of
// the memos that follow the clock. One object, kept by the program.
#pragma once

#include "memowindow/win/drawing_objects.h"
#include "memowindow/win/refresh_clock.h"
#include "memowindow/win/shared_bitmaps.h"

struct CMemoWindowShared {
    CSharedBitmaps bitmaps;
    CDrawingObjects drawingObjects;
    CRefreshClock refreshClock;
};
