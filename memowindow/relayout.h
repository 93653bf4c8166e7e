// The window rectangle a memo takes for its size mode, and the shift that
// brings a memo back inside the desktop.
#pragma once

#include <cstdint>

#include "base/display_scale.h"
#include "base/geometry.h"
#include "memowindow/canvas.h"
#include "memowindow/monitors.h"
#include "records/memo_record.h"

namespace memo {

const int32_t kIconColumnWidth = 18;

// The window's rectangle, the text's size and the work area are on the
// display; the frame, the margins and the picture's size are stored
// lengths, which the relayout takes to the display of scale.
struct CRelayoutInput {
    CRect current;  // the window rectangle now
    int32_t sizeMode = size_mode::kManual;
    int32_t frameWidth = 0;
    int32_t marginX = 0;
    int32_t marginY = 0;
    CDisplayScale scale;
    CExtent textSize;          // the display text measured as unwrapped lines
    bool iconColumn = false;   // a voice file or an associated file
    bool checkColumn = false;  // check boxes on
    CExtent pictureSize;
    CRect workArea;       // of the monitor the memo is on; read for kFitText only
    bool forced = false;  // the caller changed the look
    bool transparent = false;
    bool hasPicture = false;  // imageFile not empty
    bool inMoveLoop = false;
};

// What to do after a relayout: move the window to rect when moved (then
// keep it inside the desktop), capture the background when asked, set the
// skip-capture flag in any case and invalidate the area, erasing or not.
struct CRelayout {
    CRect rect;                             // the new window rectangle
    int32_t sizeMode = size_mode::kManual;  // manual once the text outgrows the work area
    bool moved = false;                     // rect differs: move the window and keep it inside the desktop
    bool captureBackground = false;
    CRect invalidate;  // in client coordinates
    bool erase = false;
};

CRelayout ComputeRelayout(const CRelayoutInput& in);

// r shifted back so that it starts at or below-right of its monitor's
// top-left corner and ends inside the monitor's work area; r itself when
// it already does. On the primary monitor that corner is the screen origin.
CRect KeepInsideDesktop(const CRect& r, const CMonitor& monitor);

}  // namespace memo
