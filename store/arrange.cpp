/*
 * Works out where memos go, without touching a window. PlanArrange stacks the visible, unpinned
 * memos in one column below the topmost of them and returns the moves for the caller to make.
 * FocusNeighbour finds the memo that an arrow key leads to. Coordinates are computed in 64 bits so
 * that extreme positions do not overflow.
 */
#include "store/arrange.h"

#include <limits>

#include "base/int_math.h"

bool ArrangesByContent(int32_t mode) {
    return mode == kArrangeByContentLeft || mode == kArrangeByContentRight;
}

namespace {

bool AlignsLeft(int32_t mode) {
    return mode == kArrangeByPositionLeft || mode == kArrangeByContentLeft;
}

}  // namespace

std::vector<CArrangeMove> PlanArrange(const std::vector<CArrangeMemo>& memos, int32_t mode,
                                      const CArrangeSettings& settings, const TextLess& textLess) {
    std::vector<size_t> order;
    for (size_t i = 0; i < memos.size(); ++i)
        if (memos[i].visible && !memos[i].pinned) order.push_back(i);
    // A single memo has nothing to line up with and stays where it is.
    if (order.size() < 2) return {};

    // The topmost memo fixes the column's top and side; on equal tops the first in the list wins.
    size_t reference = order[0];
    for (size_t i : order)
        if (memos[i].rect.top < memos[reference].rect.top) reference = i;
    const CRect& ref = memos[reference].rect;

    const bool byContent = ArrangesByContent(mode);
    auto smaller = [&](size_t a, size_t b) {
        // Without a compare function nothing is smaller, so the list order stays.
        if (byContent) return textLess && textLess(memos[a].displayText, memos[b].displayText);
        return memos[a].rect.top < memos[b].rect.top;
    };
    // Selection with swaps, as the column has always been ordered: equal keys
    // do not keep their list order.
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        // Keys B1, B2, A become A, B2, B1: the swap carries B1 behind its equal.
        size_t best = i;
        for (size_t j = i + 1; j < order.size(); ++j)
            if (smaller(order[j], order[best])) best = j;
        if (best != i) std::swap(order[i], order[best]);
    }

    // At least 1, so the division below never meets 0.
    const int64_t grid = settings.gridSize < 1 ? 1 : settings.gridSize;
    const int64_t refRight = int64_t{ref.right};
    std::vector<CArrangeMove> moves;
    int64_t y = ref.top, previousHeight = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        const CRect& r = memos[order[k]].rect;
        if (k > 0) {
            y += previousHeight + (settings.grid ? 0 : settings.gap);
            // Goes to the next grid line strictly below: with a grid of 20, 150 gives 160 and 160
            // gives 180. The gap is not used then.
            if (settings.grid) y = (FloorDiv(y, grid) + 1) * grid;
        }
        const int64_t width = int64_t{r.right} - r.left;
        // For right alignment the right edges meet: a right edge of 500 and a width of 200 give x
        // = 300.
        const int64_t x = AlignsLeft(mode) ? int64_t{ref.left} : refRight - width;
        moves.push_back(CArrangeMove{order[k], CPoint{ClampToInt32(x), ClampToInt32(y)}});
        previousHeight = int64_t{r.bottom} - r.top;
    }
    return moves;
}

namespace {

struct CAxis {
    int64_t along, across;  // the coordinate along the key's direction and across it
};

}  // namespace

int32_t FocusNeighbour(const std::vector<CNeighbourMemo>& memos, size_t self, int32_t key) {
    if (self >= memos.size() || key < kKeyLeft || key > kKeyDown) return -1;
    const bool horizontal = key == kKeyLeft || key == kKeyRight;
    // Left and Up look toward smaller coordinates.
    const int64_t sign = key == kKeyLeft || key == kKeyUp ? -1 : 1;
    // Swaps the coordinates for Up and Down, so the search below is written once for all four
    // keys.
    auto axis = [&](CPoint p) { return horizontal ? CAxis{p.x, p.y} : CAxis{p.y, p.x}; };
    const CAxis origin = axis(memos[self].topLeft);

    int32_t best = -1;
    // The best values start at the far end of the key's direction, on both axes.
    const int64_t start = sign < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    CAxis bestAt{start, start};
    for (size_t i = 0; i < memos.size(); ++i) {
        if (i == self || !memos[i].visible) continue;
        const CAxis at = axis(memos[i].topLeft);
        const int64_t distance = (at.along - origin.along) * sign;
        // Keeps memos ahead within 45 degrees. From (100,100) with Right, (150,130) passes with 50
        // against 30, while (120,140) fails with 20 against 40.
        if (distance <= 0 || Abs64(at.across - origin.across) > distance) continue;
        const bool nearer = (at.along - bestAt.along) * sign < 0;
        // At equal distance the smaller sideways offset wins; if that is equal too, the earlier
        // memo stays.
        const bool level =
            at.along == bestAt.along && Abs64(at.across - origin.across) < Abs64(bestAt.across - origin.across);
        if (nearer || level) {
            best = static_cast<int32_t>(i);
            bestAt = at;
        }
    }
    return best;
}
