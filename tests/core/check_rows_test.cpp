#include "memowindow/check_rows.h"

#include <gtest/gtest.h>

#include "memowindow/posix/test_canvas.h"

using memo::CCheckColumn;
using memo::CheckRowAt;
using memo::CMonoMeasure;
using memo::LayoutText;
using memo::PlanCheckRows;
using memo::ToggleCheckMark;

namespace {

const CMonoMeasure kMeasure(10, 16, 16);

memo::CCheckRows Plan(const std::string& text, int32_t height, int32_t spacing, const std::string& marks) {
    const CRect t{20, 10, 200, 10 + height};
    return PlanCheckRows(LayoutText(kMeasure, text, t, spacing), t, spacing, 16, marks);
}

TEST(MemoCheckRows, ThreeLinesWithOneMark) {
    const memo::CCheckRows rows = Plan("a\r\nb\r\nc", 200, 0, "2");
    EXPECT_EQ(rows.column.rows, 3);
    EXPECT_TRUE(rows.Checked(0));
    EXPECT_FALSE(rows.Checked(1));
    EXPECT_FALSE(rows.Checked(2));
    EXPECT_EQ(rows.marks, "211");
}

TEST(MemoCheckRows, MarksFollowTheShownText) {
    struct {
        std::string text;
        int32_t height;
        std::string marks, expected;
        int32_t rows;
    } cases[] = {
        // all text shown: exactly one state per row
        {"a\nb", 200, "1222", "12", 2},
        {"a\nb\nc", 200, "x2", "121", 3},
        {"abcdefghijklmnopqrst", 200, "2", "21", 2},  // a wrapped line gives two rows
        // the memo is too small for the text: the states of hidden rows are kept
        {"a\nb\nc\nd", 40, "2122", "2122", 3},
        {"a\nb\nc\nd", 20, "2x22", "2122", 2},
        {"a\nb\nc\nd", 0, "2122", "2122", 0},
        // the shown rows of a short string are filled up
        {"a\nb\nc\nd", 40, "2", "211", 3},
    };
    for (const auto& c : cases) {
        const memo::CCheckRows rows = Plan(c.text, c.height, 0, c.marks);
        EXPECT_EQ(rows.marks, c.expected) << c.text << " in " << c.height;
        EXPECT_EQ(rows.column.rows, c.rows);
    }
}

TEST(MemoCheckRows, RowHeightAndOrigin) {
    struct {
        int32_t spacing, charHeight;
        int32_t rowHeight;
        CPoint origin;
    } cases[] = {
        {4, 16, 20, {4, 12}}, {0, 0, 12, {4, 4}},     // unknown character height counts as 12 for the rows
        {0, 11, 11, {4, 10}},                         // (11 - 12) / 2 truncates toward zero
        {0, 9, 9, {4, 9}},    {-30, 16, 1, {4, 12}},  // a row is at least one pixel high
    };
    const CRect t{20, 10, 200, 210};
    for (const auto& c : cases) {
        const memo::CCheckRows rows =
            PlanCheckRows(LayoutText(kMeasure, "a", t, c.spacing), t, c.spacing, c.charHeight, "1");
        EXPECT_EQ(rows.column.rowHeight, c.rowHeight) << c.spacing << "/" << c.charHeight;
        EXPECT_EQ(rows.column.origin, c.origin) << c.spacing << "/" << c.charHeight;
        EXPECT_FALSE(rows.marks.empty());
    }
}

TEST(MemoCheckRows, NeverEmptiesTheMarks) {
    memo::CTextLayout nothing;
    nothing.bounds = CRect{0, 0, 100, 0};
    const memo::CCheckRows rows = PlanCheckRows(nothing, CRect{0, 0, 100, 0}, 0, 16, "21");
    EXPECT_EQ(rows.column.rows, 0);
    EXPECT_EQ(rows.marks, "21");
}

TEST(MemoCheckRows, ClicksMapToDrawnBoxesOnly) {
    const CCheckColumn column{20, CPoint{4, 10}, 3};
    struct {
        CPoint p;
        size_t marksLength;
        int32_t expected;
    } cases[] = {
        {{5, 11}, 3, 0},   {{4, 10}, 3, 0},  {{15, 21}, 3, 0},
        {{16, 11}, 3, -1}, {{3, 11}, 3, -1}, {{5, 22}, 3, -1},  // between two boxes
        {{5, 31}, 3, 1},   {{5, 51}, 3, 2},  {{5, 71}, 5, -1},  // a fourth row is held by the marks but was not drawn
        {{5, 51}, 2, -1},                                       // drawn, but the marks hold only two rows
        {{5, 9}, 3, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckRowAt(column, c.marksLength, c.p), c.expected) << c.p.x << "," << c.p.y;
    // Boxes overlap when the rows are lower than a box: the first one wins.
    EXPECT_EQ(CheckRowAt(CCheckColumn{5, CPoint{0, 0}, 3}, 3, CPoint{1, 7}), 0);
    EXPECT_EQ(CheckRowAt(CCheckColumn{5, CPoint{0, 0}, 3}, 3, CPoint{1, 13}), 1);
}

TEST(MemoCheckRows, Toggle) {
    EXPECT_EQ(ToggleCheckMark("111", 1), "121");
    EXPECT_EQ(ToggleCheckMark("121", 1), "111");
    EXPECT_EQ(ToggleCheckMark("1x1", 1), "111");
    EXPECT_EQ(ToggleCheckMark("11", 2), "11");
    EXPECT_EQ(ToggleCheckMark("11", -1), "11");
}

}  // namespace
