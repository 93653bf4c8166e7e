#include "memowindow/text_layout.h"

#include <gtest/gtest.h>

#include "memowindow/posix/test_canvas.h"

using memo::CMonoMeasure;
using memo::CTextLayout;
using memo::LayoutText;

namespace {

// Ten pixels a column, lines 16 pixels high.
const CMonoMeasure kMeasure(10, 16, 16);

std::vector<std::string> Texts(const CTextLayout& layout) {
    std::vector<std::string> out;
    for (const memo::CTextLine& line : layout.lines) out.push_back(line.text);
    return out;
}

using Lines = std::vector<std::string>;

TEST(MemoTextLayout, LinesLoseTrailingWhiteSpaceAndEmptyLinesKeepTheirHeight) {
    struct {
        std::string text;
        Lines expected;
    } cases[] = {
        {"ab\r\ncdef\r\n\r\nx  \r\n\r\n", {"ab", "cdef", " ", "x"}},
        {"", {" "}},
        {"\r\n \t\r\n", {" "}},
        {"  lead\t\r\n", {"  lead"}},
        {"a&b\n\nc", {"a&b", " ", "c"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Texts(LayoutText(kMeasure, c.text, CRect{0, 0, 0, 0}, 0)), c.expected);
}

TEST(MemoTextLayout, ZeroWidthMeasuresUnwrappedLines) {
    const CTextLayout layout = LayoutText(kMeasure, "ab\r\ncdef\r\n\r\nx", CRect{5, 7, 5, 7}, 2);
    // widest line 4 columns; four lines of 16 with 2 between them
    EXPECT_EQ(layout.bounds, (CRect{5, 7, 45, 7 + 4 * 16 + 3 * 2}));
    ASSERT_EQ(layout.lines.size(), 4u);
    EXPECT_EQ(layout.lines[1].cell, (CRect{5, 25, 45, 41}));
    EXPECT_EQ(layout.lines[3].cell, (CRect{5, 61, 15, 77}));
    EXPECT_TRUE(layout.complete);
    // Tabs are measured expanded.
    EXPECT_EQ(LayoutText(kMeasure, "a\tb", CRect{}, 0).bounds.right, 90);
    EXPECT_EQ(memo::MeasureText(kMeasure, "ab\r\ncdef\r\n\r\nx", 2), (memo::CExtent{40, 70}));
}

TEST(MemoTextLayout, WrapsBetweenWholeCharacters) {
    struct {
        std::string text;
        int32_t columns;
        Lines expected;
    } cases[] = {
        {"abcdefg", 3, {"abc", "def", "g"}},
        {"日本語", 5, {"日本", "語"}},
        {"日本語", 3, {"日", "本", "語"}},
        {"a日本", 2, {"a", "日", "本"}},
        // a character wider than the rectangle still forms a line
        {"日a", 1, {"日", "a"}},
        {"表示ソ", 4, {"表示", "ソ"}},
        {"ab\r\n日本語c", 4, {"ab", "日本", "語c"}},
        // 95 95 is one character and 5C another: read forward, never from the end
        {"\x95\x95\x5C", 2, {"\x95\x95", "\x5C"}},
        {"\x81\x40\x81\x5C\x5C", 3, {"\x81\x40", "\x81\x5C\x5C"}},
    };
    for (const auto& c : cases) {
        const CTextLayout layout = LayoutText(kMeasure, c.text, CRect{0, 0, c.columns * 10, 1000}, 0);
        EXPECT_EQ(Texts(layout), c.expected) << c.text << " in " << c.columns;
        EXPECT_EQ(layout.bounds.right, c.columns * 10);
    }
}

TEST(MemoTextLayout, TheLastLineIsCutAtTheBottomAndLaterLinesAreLeftOut) {
    struct {
        std::string text;
        int32_t height;
        size_t placed;
        int32_t lastBottom;
        bool complete;
    } cases[] = {
        {"1\n2\n3\n4", 40, 3, 40, false}, {"1\n2\n3", 40, 3, 40, true},
        {"1\n2\n3", 32, 2, 32, false},                                    // a line starting at the bottom shows nothing
        {"1\n2\n3", 48, 3, 48, true},     {"1234567", 20, 2, 20, false},  // wrapped parts stop the same way
    };
    for (const auto& c : cases) {
        const CTextLayout layout = LayoutText(kMeasure, c.text, CRect{0, 0, 30, c.height}, 0);
        ASSERT_EQ(layout.lines.size(), c.placed) << c.text << " in " << c.height;
        EXPECT_EQ(layout.lines.back().cell.bottom, c.lastBottom);
        EXPECT_EQ(layout.complete, c.complete);
        // measured height: every placed line at full height
        EXPECT_EQ(layout.bounds.bottom, static_cast<int32_t>(16 * c.placed));
    }
}

TEST(MemoTextLayout, SpacingAddsBetweenLinesButNotAfterTheLast) {
    const CTextLayout layout = LayoutText(kMeasure, "abcdef", CRect{0, 0, 30, 1000}, 5);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[1].cell.top, 21);
    EXPECT_EQ(layout.bounds.bottom, 37);
}

TEST(MemoTextLayout, LongLinesNeedFewMeasurements) {
    const CMonoMeasure counting(10, 16, 16);
    const std::string line(3000, 'x');
    const CTextLayout layout = LayoutText(counting, line, CRect{0, 0, 70, 1000000}, 0);
    ASSERT_EQ(layout.lines.size(), 429u);
    EXPECT_EQ(layout.lines.back().text, "xxxx");
    // Trying ever shorter heads from the end would measure millions of times.
    EXPECT_LT(counting.MeasureCalls(), 429 * 12);
}

TEST(MemoTextLayout, OddRectanglesAndSpacingsDoNotMisbehave) {
    // A negative width breaks into single characters; a negative height
    // places nothing; a huge spacing does not overflow.
    EXPECT_EQ(Texts(LayoutText(kMeasure, "ab", CRect{0, 0, -5, 100}, 0)), (Lines{"a", "b"}));
    const CTextLayout none = LayoutText(kMeasure, "ab", CRect{0, 10, 50, 0}, 0);
    EXPECT_TRUE(none.lines.empty());
    EXPECT_FALSE(none.complete);
    const CTextLayout tall = LayoutText(kMeasure, "a\nb\nc", CRect{0, 0, 0, 0}, 2000000000);
    EXPECT_EQ(tall.lines.size(), 3u);
    EXPECT_EQ(tall.bounds.bottom, 2147483647);
}

}  // namespace
