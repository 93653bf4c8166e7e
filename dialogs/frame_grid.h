// The frame page's grid: the eighteen frame kinds in five columns of four,
// each drawn in a cell of its own, the selection mark around the chosen
// one, and which kind a click picks.
#pragma once

#include <cstdint>

#include <string>

#include "base/display_scale.h"
#include "base/geometry.h"
#include "memowindow/canvas.h"
#include "memowindow/frames.h"

namespace frame_page {

constexpr int32_t kKinds = 18;
constexpr int32_t kRows = 4;
constexpr int32_t kColumns = 5;
constexpr int32_t kNoKind = -1;

class CFrameGrid {
public:
    // The grid of a page with this client rectangle, on the display of
    // scale: the insets, gaps and marks (lengths at 100 %) and the frames
    // drawn in the cells are scaled.
    explicit CFrameGrid(const CRect& client, const CDisplayScale& scale = CDisplayScale());
    const CDisplayScale& Scale() const { return scale_; }

    // The area the page draws in; clicks outside it pick nothing.
    const CRect& Area() const { return area_; }
    // Where kind k is drawn.
    CRect Cell(int32_t kind) const;
    // The two outlines of the selection mark: the cell grown by 10 pixels
    // (white) and the ring one pixel inside it (grey).
    CRect MarkOuter(int32_t kind) const;
    CRect MarkInner(int32_t kind) const;
    // The area where a click picks kind k: its cell grown by 10 pixels.
    CRect HitCell(int32_t kind) const;
    // The kind a click at p picks, or kNoKind.
    int32_t HitTest(CPoint p) const;

private:
    CDisplayScale scale_;
    int32_t gridInset_, gap_, mark_;
    CRect area_;
    int32_t cellWidth_, cellHeight_;
};

constexpr ColorRef kMarkOuterColor = 0xFFFFFF;
constexpr ColorRef kMarkInnerColor = 0x808080;

// The page: the area in the desktop colour, every kind's cell filled with
// backColor and framed, noFrameLabel centred in the cell of the kind
// without a frame in textColor, and the selection mark around selected.
void PaintFrameGrid(memo::ICanvas& canvas, const CFrameGrid& grid, int32_t selected, ColorRef backColor,
                    ColorRef textColor, const std::string& noFrameLabel, const memo::CSystemColors& sys);

}  // namespace frame_page
