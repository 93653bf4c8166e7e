// Arranging the visible, unpinned memos in one column under the topmost of
// them, and the arrow-key choice of the neighbouring memo. Both work on
// rectangles read from the windows; the caller moves the windows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "resource.h"

// Arrange modes; they are the menu command ids.
const int32_t kArrangeByPositionLeft = ID_ARRANGE_POS_LEFT;
const int32_t kArrangeByPositionRight = ID_ARRANGE_POS_RIGHT;
const int32_t kArrangeByContentLeft = ID_ARRANGE_TEXT_LEFT;
const int32_t kArrangeByContentRight = ID_ARRANGE_TEXT_RIGHT;
const int kArrangeModeCount = kArrangeByContentRight - kArrangeByPositionLeft + 1;

bool ArrangesByContent(int32_t mode);

struct CArrangeMemo {
    CRect rect;  // window rectangle in screen coordinates
    bool visible = true;
    bool pinned = false;
    std::string displayText;  // the order key of the content modes
};

struct CArrangeSettings {
    bool grid = false;     // "SortGrid"
    int32_t gap = 4;       // "SortGap"
    int32_t gridSize = 6;  // "GridSize"; below 1 counts as 1
};

struct CArrangeMove {
    size_t memo;  // position in the memo list
    CPoint topLeft;
};

// True when a sorts before b; a comparison that fails counts as false.
using TextLess = std::function<bool(const std::string& a, const std::string& b)>;

// The moves in placing order, memos given in memo-list order. Empty when
// fewer than two memos take part: nothing moves and nothing is saved.
// On the grid each memo after the first goes to the first grid line
// strictly below the previous bottom plus gap; for a column above the
// screen top that is the next line down from there too (floor rounding).
std::vector<CArrangeMove> PlanArrange(const std::vector<CArrangeMemo>& memos, int32_t mode,
                                      const CArrangeSettings& settings, const TextLess& textLess);

// Arrow keys: the platform's virtual-key codes.
const int32_t kKeyLeft = 0x25;
const int32_t kKeyUp = 0x26;
const int32_t kKeyRight = 0x27;
const int32_t kKeyDown = 0x28;

struct CNeighbourMemo {
    CPoint topLeft;
    bool visible = true;
};

// The memo to focus from memos[self] for an arrow key: the nearest one in
// the 90-degree cone that opens in the key's direction from the top-left
// corner, nearest along the key's axis first. -1 when there is none.
int32_t FocusNeighbour(const std::vector<CNeighbourMemo>& memos, size_t self, int32_t key);
