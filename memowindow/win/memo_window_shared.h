// What every memo window shares with the others: the bitmaps they draw
// with, the brushes and fonts of their looks, the one refresh clock of
// the memos that follow the clock, the monitors they are shown on and the
// one drop target of them all.
// One object, kept by the program.
#pragma once

#include "memowindow/win/desktop.h"
#include "memowindow/win/memo_drop_target.h"
#include "memowindow/win/drawing_objects.h"
#include "memowindow/win/refresh_clock.h"
#include "memowindow/win/shared_bitmaps.h"

struct CMemoWindowShared {
    CSharedBitmaps bitmaps;
    CDrawingObjects drawingObjects;
    CRefreshClock refreshClock;
    CDisplayLayout display;
    CSharedDropTarget dropTarget;
};
