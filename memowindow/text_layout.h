// Line layout of memo text: lines split at LF, trailing white space
// dropped, long lines broken between whole CP932 characters (not at word
// boundaries), the last line cut at the bottom of the rectangle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "memowindow/canvas.h"

namespace memo {

struct CTextLine {
    std::string text;
    CRect cell;  // where the line is drawn; its bottom is cut at the layout bottom
};

struct CTextLayout {
    std::vector<CTextLine> lines;
    // The layout rectangle with its right and bottom set to what the text
    // takes: the widest line (for a zero-width rectangle) or the rectangle's
    // own width, and the total height of the placed lines.
    CRect bounds;
    // False when lines were left out because they start below the bottom.
    bool complete = true;
};

// A rectangle of zero width measures the text as unwrapped lines (the
// fit-text size); any other width wraps the lines into it.
CTextLayout LayoutText(const ITextMeasure& measure, const std::string& text, const CRect& r, int32_t spacing);

// The size of text as unwrapped lines: what a fit-text memo needs.
CExtent MeasureText(const ITextMeasure& measure, const std::string& text, int32_t spacing);

// Draws a layout moved by (dx, dy).
void DrawLayout(ICanvas& canvas, const CTextLayout& layout, int32_t dx, int32_t dy, ColorRef color);

}  // namespace memo
