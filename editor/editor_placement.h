// Where the editor opens: on the rectangle stored when an editor last
// closed in its normal state, unless that is unusable.
#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"

// At (50, 50), 484 x 320 pixels.
CRect DefaultEditorRect();

// A stored side shorter than this makes a window nobody can work in.
inline constexpr int32_t kMinEditorSide = 100;

// stored: "EditWndRect" (all zero when none is stored); monitors: the
// screen rectangles of the monitors there are now. The default place
// when nothing is stored, when the stored rectangle is narrower or lower
// than kMinEditorSide, or when no monitor shows any of it (it was left on
// a monitor that is gone).
CRect EditorWindowRect(const CRect& stored, const std::vector<CRect>& monitors);
