// The screen capture's drag, apart from its windows: the rectangle a drag
// selects, whether it is big enough to be captured, and what the small tip
// beside it says and where it goes. Points are screen coordinates.
#pragma once

#include <string>

#include "base/display_scale.h"
#include "base/geometry.h"

// A drag spanning this many pixels or fewer in either direction is ignored.
constexpr int32_t kCaptureMinimumSpan = 10;

// The rectangle between the two corners, whichever way the drag went.
CRect DragRectangle(CPoint anchor, CPoint point);

// True when the drag spans more than kCaptureMinimumSpan in both directions.
bool IsCapturable(CPoint anchor, CPoint point);

// "x, y" of the anchor while the pointer is there; otherwise "w x h" of
// the rectangle, after "* " when it would be ignored.
std::string CaptureTipText(CPoint anchor, CPoint point);

struct CTipPlace {
    CPoint topLeft;
    bool below = false;  // the tip was put below the rectangle
};

// Where the tip of the given size goes on the screen (the virtual screen,
// every monitor). While the pointer is at the anchor: up and to the right
// of it, below it where there is no room above, to its left where there is
// none on the right; wasBelow is kept. For a rectangle: above it, or below
// it when the drag goes upwards (so the pointer never covers the tip),
// starting at its left edge, or ending there near the screen's right edge.
// The gap between the tip and what it describes is scaled to the display.
CTipPlace CaptureTipPlace(CPoint anchor, CPoint point, int32_t tipWidth, int32_t tipHeight, const CRect& screen,
                          bool wasBelow, const CDisplayScale& scale = CDisplayScale());
