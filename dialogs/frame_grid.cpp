/*
 * Splits a page's client rectangle into equal cells and draws one frame kind in each. The
 * constructor fixes the area and the cell size; Cell derives each position from them, and the mark
 * outlines and hit areas are grown from Cell, so painting and clicking agree on the layout.
 * PaintFrameGrid draws the cells first and the selection mark last.
 */
#include "dialogs/frame_grid.h"

#include <algorithm>

#include "records/memo_record.h"

namespace frame_page {

namespace {

const int32_t kPageInset = 6;
const int32_t kGridInset = 26;  // from the client's edge to the first cell
const int32_t kGap = 20;        // between two cells
// Half of kGap, so the grown areas of neighbouring cells touch but do not overlap.
const int32_t kMark = 10;       // the selection mark and the hit area around a cell

// Kinds run down each column first: kind 17 is in column 17 / 4 = 4, row 17 % 4 = 1.
int32_t ColumnOf(int32_t kind) { return kind / kRows; }
int32_t RowOf(int32_t kind) { return kind % kRows; }

}  // namespace

// area_ must stay declared before the cell sizes, which are computed from it. The gaps between
// cells and one at either edge come off first: a client 332 wide gives an area of 320 and cells of
// (320 - 100 - 20) / 5 = 40.
CFrameGrid::CFrameGrid(const CRect& client)
    : area_(client.Deflated(kPageInset, kPageInset)),
      // A page too small for the gaps draws empty cells.
      cellWidth_(std::max<int32_t>(0, (area_.Width() - kColumns * kGap - kGap) / kColumns)),
      cellHeight_(std::max<int32_t>(0, (area_.Height() - kRows * kGap - kGap) / kRows)) {}

CRect CFrameGrid::Cell(int32_t kind) const {
    const int32_t left = kGridInset + ColumnOf(kind) * (cellWidth_ + kGap);
    const int32_t top = kGridInset + RowOf(kind) * (cellHeight_ + kGap);
    return CRect{left, top, left + cellWidth_, top + cellHeight_};
}

CRect CFrameGrid::MarkOuter(int32_t kind) const { return Cell(kind).Deflated(-kMark, -kMark); }

CRect CFrameGrid::MarkInner(int32_t kind) const { return MarkOuter(kind).Deflated(1, 1); }

CRect CFrameGrid::HitCell(int32_t kind) const { return MarkOuter(kind); }

int32_t CFrameGrid::HitTest(CPoint p) const {
    if (!area_.Contains(p)) return kNoKind;
    for (int32_t k = 0; k < kKinds; ++k) {
        if (HitCell(k).Contains(p)) return k;
    }
    return kNoKind;
}

namespace {

// The part of a single line of text centred in cell that lies inside it.
CRect CenteredLine(const memo::ITextMeasure& measure, const CRect& cell, const std::string& line) {
    const memo::CExtent size = measure.MeasureLine(line);
    const int32_t left = cell.left + (cell.Width() - size.cx) / 2;
    const int32_t top = cell.top + (cell.Height() - size.cy) / 2;
    // A line wider than the cell would start before it and end after it; the clamps cut it to the
    // cell.
    return CRect{std::max(left, cell.left), std::max(top, cell.top), std::min(left + size.cx, cell.right),
                 std::min(top + size.cy, cell.bottom)};
}

}  // namespace

void PaintFrameGrid(memo::ICanvas& canvas, const CFrameGrid& grid, int32_t selected, ColorRef backColor,
                    ColorRef textColor, const std::string& noFrameLabel, const memo::CSystemColors& sys) {
    canvas.FillRect(grid.Area(), sys.desktop);
    for (int32_t k = 0; k < kKinds; ++k) {
        const CRect cell = grid.Cell(k);
        if (cell.IsEmpty()) continue;
        canvas.FillRect(cell, backColor);
        memo::DrawFrame(canvas, cell, k, backColor, sys);
        if (k == frame_kind::kNone) {
            const CRect label = CenteredLine(canvas, cell, noFrameLabel);
            if (!label.IsEmpty()) canvas.DrawTextLine(label, noFrameLabel, textColor);
        }
    }
    // An out-of-range selection, such as kNoKind, leaves the page without a mark.
    if (selected < 0 || selected >= kKinds) return;
    memo::DrawRing(canvas, grid.MarkOuter(selected), kMarkOuterColor, kMarkOuterColor);
    memo::DrawRing(canvas, grid.MarkInner(selected), kMarkInnerColor, kMarkInnerColor);
}

}  // namespace frame_page
