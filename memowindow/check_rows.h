// The check-box column in front of the text lines: which rows get a box,
// where the boxes are, the states string kept in checkMarks ("1" unchecked,
// "2" checked, one per row) and the mapping of clicks to rows.
#pragma once

#include <cstdint>
#include <string>

#include "base/display_scale.h"
#include "base/geometry.h"
#include "memowindow/text_layout.h"

namespace memo {

const int32_t kCheckBoxSize = 12;
const int32_t kCheckColumnWidth = 16;

// The geometry of the last drawn column, kept by the window for clicks.
struct CCheckColumn {
    int32_t rowHeight = 1;
    CPoint origin;                    // top-left of the box of row 0
    int32_t rows = 0;                 // boxes drawn
    int32_t boxSize = kCheckBoxSize;  // on the display
};

struct CCheckRows {
    CCheckColumn column;
    std::string marks;  // the new checkMarks
    bool Checked(int32_t row) const { return row >= 0 && static_cast<size_t>(row) < marks.size() && marks[row] == '2'; }
    CPoint BoxAt(int32_t row) const {
        return CPoint{column.origin.x, static_cast<int32_t>(column.origin.y + int64_t{row} * column.rowHeight)};
    }
};

// Rows for text laid out as layout and drawn at textAt. A state is only
// dropped when all of the text is shown, so a memo made small loses none;
// marks never becomes empty. Rows are at least one pixel high. Every
// length but the stored box sizes is already on the display of scale.
CCheckRows PlanCheckRows(const CTextLayout& layout, const CRect& textAt, int32_t spacing, int32_t charHeight,
                         const std::string& marks, const CDisplayScale& scale = CDisplayScale());

// The row whose box holds p, among the rows drawn and held by marks; -1 for
// none.
int32_t CheckRowAt(const CCheckColumn& column, size_t marksLength, CPoint p);

// marks with the state of row flipped: "1" becomes "2", anything else "1".
std::string ToggleCheckMark(const std::string& marks, int32_t row);

}  // namespace memo
