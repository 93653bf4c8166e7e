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

int32_t ColumnOf(int32_t kind) {
    return kind / kRows;
}
int32_t RowOf(int32_t kind) {
    return kind % kRows;
}

}  // namespace

CFrameGrid::CFrameGrid(const CRect& client, const CDisplayScale& scale)
    : scale_(scale),
      gridInset_(scale.ToDevice(kGridInset)),
      gap_(scale.ToDevice(kGap)),
      mark_(scale.ToDevice(kMark)),
      area_(client.Deflated(scale.ToDevice(kPageInset), scale.ToDevice(kPageInset))),
      // A page too small for the gaps draws empty cells.
      cellWidth_(std::max<int32_t>(0, (area_.Width() - kColumns * gap_ - gap_) / kColumns)),
      cellHeight_(std::max<int32_t>(0, (area_.Height() - kRows * gap_ - gap_) / kRows)) {}

CRect CFrameGrid::Cell(int32_t kind) const {
    const int32_t left = gridInset_ + ColumnOf(kind) * (cellWidth_ + gap_);
    const int32_t top = gridInset_ + RowOf(kind) * (cellHeight_ + gap_);
    return CRect{left, top, left + cellWidth_, top + cellHeight_};
}

CRect CFrameGrid::MarkOuter(int32_t kind) const {
    return Cell(kind).Deflated(-mark_, -mark_);
}

CRect CFrameGrid::MarkInner(int32_t kind) const {
    const int32_t px = scale_.ToDevice(1);
    return MarkOuter(kind).Deflated(px, px);
}

CRect CFrameGrid::HitCell(int32_t kind) const {
    return MarkOuter(kind);
}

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
        memo::DrawFrame(canvas, cell, k, backColor, sys, grid.Scale());
        if (k == frame_kind::kNone) {
            const CRect label = CenteredLine(canvas, cell, noFrameLabel);
            if (!label.IsEmpty()) canvas.DrawTextLine(label, noFrameLabel, textColor);
        }
    }
    if (selected < 0 || selected >= kKinds) return;
    // Each outline a pixel wide at 100 %.
    const int32_t px = grid.Scale().ToDevice(1);
    for (int32_t p = 0; p < px; ++p) {
        memo::DrawRing(canvas, grid.MarkOuter(selected).Deflated(p, p), kMarkOuterColor, kMarkOuterColor);
        memo::DrawRing(canvas, grid.MarkInner(selected).Deflated(p, p), kMarkInnerColor, kMarkInnerColor);
    }
}

}  // namespace frame_page
