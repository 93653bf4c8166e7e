// Moving and resizing a memo with the mouse: snapping to the grid, keeping
// a picture's proportions with Ctrl, and the cursor confinement that keeps
// a move inside the work area.
#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "records/memo_record.h"

namespace memo {

// The values of the platform's WMSZ_ sizing edges.
enum class ESizeSide : int32_t {
    left = 1,
    right = 2,
    top = 3,
    topLeft = 4,
    topRight = 5,
    bottom = 6,
    bottomLeft = 7,
    bottomRight = 8,
};

const int32_t kMinWindowSize = kMinMemoWindowSize;

// proposed moved so that its top-left is the cursor less the grab offset,
// rounded to the nearest grid line (grid below 1 counts as 1).
CRect SnapMove(const CRect& proposed, CPoint cursor, CPoint grab, int32_t grid);

// With keepAspect (Ctrl down on a memo with a picture) the snapped size
// follows the picture's proportions; a picture of height 0, one too narrow
// for a ratio, or a snapped height of 0 skips that step.
struct CAspect {
    bool keep = false;
    int32_t pictureWidth = 1;
    int32_t pictureHeight = 1;
};

// proposed with its dragged edges moved to the snapped size.
CRect SnapSize(const CRect& proposed, ESizeSide side, int32_t grid, const CAspect& aspect);

// The cursor rectangle for a move that started with the cursor at grab
// relative to the window's top-left.
CRect MoveConfinement(const CRect& workArea, CPoint grab, int32_t width, int32_t height);

}  // namespace memo
