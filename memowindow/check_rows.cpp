/*
 * Works out, in device pixels, how many check boxes stand beside a laid-out text and fits the
 * string of marks to that number. The column PlanCheckRows returns is what CheckRowAt searches for
 * a click, so both step from the same origin by the same row height. The index found there fits
 * ToggleCheckMark, which leaves the marks alone for -1.
 */
#include "memowindow/check_rows.h"

#include <algorithm>

#include "base/int_math.h"

namespace memo {

namespace {

// Far more rows than any memo can show; it only stops a nonsense spacing or
// font height from asking for a huge states string.
const int64_t kMaxCheckRows = 10000;

const int32_t kDefaultCharHeight = 12;

}  // namespace

CCheckRows PlanCheckRows(const CTextLayout& layout, const CRect& textAt, int32_t spacing, int32_t charHeight,
                         const std::string& marks, const CDisplayScale& scale) {
    CCheckRows out;
    const int64_t boxSize = scale.ToDevice(kCheckBoxSize);
    out.column.boxSize = static_cast<int32_t>(boxSize);
    const int64_t effective = charHeight > 0 ? charHeight : scale.ToDevice(kDefaultCharHeight);
    // Spacing may be negative; the floor of 1 keeps the division below from dividing by zero.
    const int64_t rowHeight = std::max<int64_t>(1, int64_t{spacing} + effective);
    out.column.rowHeight = ClampToInt32(rowHeight);
    out.column.origin = CPoint{ClampToInt32(int64_t{textAt.left} - scale.ToDevice(kCheckColumnWidth)),
                               ClampToInt32(int64_t{textAt.top} + (int64_t{charHeight} - boxSize) / 2)};
    const int64_t textHeight = int64_t{layout.bounds.bottom} - layout.bounds.top;
    // The extra spacing stands for the gap missing after the last line: height 44, spacing 4 and
    // characters of 12 give (44 + 4) / 16 = 3 rows.
    const int64_t rows = std::clamp<int64_t>(FloorDiv(textHeight + spacing, rowHeight), 0, kMaxCheckRows);
    out.column.rows = static_cast<int32_t>(rows);

    std::string next;
    for (int64_t i = 0; i < rows; ++i) next += static_cast<size_t>(i) < marks.size() && marks[i] == '2' ? '2' : '1';
    // With "1221" and two rows showing, "21" is carried over behind the new "12".
    if (!layout.complete && marks.size() > next.size()) next += marks.substr(next.size());
    out.marks = next.empty() ? marks : next;
    return out;
}

int32_t CheckRowAt(const CCheckColumn& column, size_t marksLength, CPoint p) {
    const int64_t rows =
        std::min<int64_t>(column.rows, static_cast<int64_t>(std::min<size_t>(marksLength, kMaxCheckRows)));
    const int64_t h = std::max(1, column.rowHeight);
    for (int64_t i = 0; i < rows; ++i) {
        const int64_t top = column.origin.y + i * h;
        // Tops grow with i, so no later row can hold p.
        if (top > p.y) break;
        if (p.y < top + column.boxSize && p.x >= column.origin.x && p.x < int64_t{column.origin.x} + column.boxSize)
            return static_cast<int32_t>(i);
    }
    return -1;
}

std::string ToggleCheckMark(const std::string& marks, int32_t row) {
    std::string out = marks;
    if (row >= 0 && static_cast<size_t>(row) < out.size()) out[row] = out[row] == '1' ? '2' : '1';
    return out;
}

}  // namespace memo
