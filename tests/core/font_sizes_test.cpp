#include "dialogs/font_sizes.h"

#include <gtest/gtest.h>

#include <climits>

using namespace font_page;

namespace {

const int kPpi = 96;

std::vector<CSizeEntry> StandardEntries() {
    std::vector<CSizeEntry> entries;
    for (int points : StandardSizes()) AddSizeEntry(entries, points, 0, kPpi);
    return entries;
}

TEST(FontPageMulDiv, RoundsHalvesAwayFromZeroLikeTheSystem) {
    struct CCase {
        int32_t a, b, c, expected;
    };
    const CCase cases[] = {
        {96, 10, 72, 13},         {96, 11, 72, 15},         {-9, 72, 96, -7},          {5, 1, 2, 3},
        {-5, 1, 2, -3},           {5, -1, 2, -3},           {-5, -1, -2, -3},          {1, 1, 0, -1},
        {INT_MAX, 2, 1, INT_MAX}, {INT_MIN, 2, 1, INT_MIN}, {INT_MIN, -1, 1, INT_MAX},
    };
    for (const CCase& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(FontPageSizes, PointsAndHeightsAtTheScreenResolution) {
    struct CCase {
        int points, ppi;
        int32_t height;
    };
    const CCase cases[] = {{7, 96, -9}, {8, 96, -11}, {10, 96, -13}, {11, 96, -15}, {72, 96, -96}, {10, 120, -17}};
    for (const CCase& c : cases) {
        EXPECT_EQ(HeightOfPoints(c.points, c.ppi), c.height) << c.points;
        EXPECT_EQ(PointsOfHeight(c.height, c.ppi), c.points) << c.points;
    }
    // A raster font's positive cell height reads the same way.
    EXPECT_EQ(PointsOfHeight(13, 96), 10);
    EXPECT_GE(PointsOfHeight(INT_MIN, 96), 0);
}

TEST(FontPageSizes, StandardSizesGoInIncreasingOrderOnce) {
    std::vector<CSizeEntry> entries = StandardEntries();
    ASSERT_EQ(entries.size(), 16u);
    const int expected[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].points, expected[i]);
        EXPECT_EQ(entries[i].height, HeightOfPoints(expected[i], kPpi));
        EXPECT_EQ(entries[i].Text(), std::to_string(expected[i]));
    }
    // Listed again, nothing is added.
    EXPECT_EQ(AddSizeEntry(entries, 12, 0, kPpi), -1);
    EXPECT_EQ(AddSizeEntry(entries, 12, HeightOfPoints(12, kPpi), kPpi), -1);
    EXPECT_EQ(entries.size(), 16u);
}

TEST(FontPageSizes, EntriesAddedInAnyOrderEndSorted) {
    struct CCase {
        std::vector<std::pair<int, int32_t>> added;  // points, height
        std::vector<int32_t> heights;                // the list afterwards
        std::vector<int> indices;                    // what each add returned
    };
    const CCase cases[] = {
        // Character heights: the larger size has the smaller (more negative) value.
        {{{12, 0}, {8, 0}, {36, 0}, {10, 0}}, {-11, -13, -16, -48}, {0, 0, 2, 1}},
        // Raster cell heights are positive and ascend.
        {{{12, 16}, {7, 10}, {9, 13}, {9, 13}, {15, 20}}, {10, 13, 16, 20}, {0, 0, 1, -1, 3}},
        // Two points with one height: the second is already listed.
        {{{10, 13}, {9, 13}}, {13}, {0, -1}},
    };
    for (const CCase& c : cases) {
        std::vector<CSizeEntry> entries;
        std::vector<int> indices;
        for (const auto& [points, height] : c.added) indices.push_back(AddSizeEntry(entries, points, height, kPpi));
        std::vector<int32_t> heights;
        for (const CSizeEntry& e : entries) heights.push_back(e.height);
        EXPECT_EQ(heights, c.heights);
        EXPECT_EQ(indices, c.indices);
    }
}

TEST(FontPageSizes, CurrentSizeHeight) {
    const std::vector<CSizeEntry> entries = StandardEntries();
    struct CCase {
        int selected;
        std::string field;
        int32_t expected;
    };
    const CCase cases[] = {
        {2, "72", -13},                             // the selected entry wins over the field
        {-1, "12", -16},                            // an entry with the field's text
        {-1, "13", -17},                            // a size that is not listed
        {-1, "10.5", -15},                          // 10.5 points are built as 11
        {-1, "10.49", -13},                         //
        {-1, " 7", -9},                             // leading blanks are skipped by the number
        {-1, "0.5", -1},                            // half a point rounds up to 1
        {-1, "0.4", -11},                           // below 1: the first entry
        {-1, "0", -11},                             //
        {-1, "-3", -11},                            //
        {-1, "", -11},                              // no number: the first entry
        {-1, "abc", -11},                           //
        {-1, "inf", -11},                           //
        {-1, "12pt", -16},                          // the number ends at the first other character
        {-1, "00000000000000000012", -1},           // only 19 bytes are read: "...0001"
        {-1, "0000000000000000012", -16},           // 19 bytes: all of it
        {-1, "99999999999999999999", INT_MIN + 1},  // held at the end, never wraps
        {99, "9", -12},                             // a selection beyond the list counts as none
    };
    for (const CCase& c : cases)
        EXPECT_EQ(CurrentSizeHeight(entries, c.selected, c.field, kPpi), c.expected) << "'" << c.field << "'";
    // Without entries there is no first one to fall back on.
    EXPECT_EQ(CurrentSizeHeight({}, -1, "x", kPpi), 0);
    EXPECT_EQ(CurrentSizeHeight({}, -1, "9", kPpi), -12);
}

TEST(FontPageSizes, TheReadStopsBeforeASplitDoubleByteCharacter) {
    // 18 digits and then a double-byte character across bytes 19 and 20.
    const std::string field = std::string(17, '0') + "9" + "\x82\x4f";
    EXPECT_EQ(CurrentSizeHeight(StandardEntries(), -1, field, kPpi), -12);
}

TEST(FontPageSizeCheck, TheFieldAsAWholeNumber) {
    struct CCase {
        std::string field;
        int32_t number;
        bool allowed;
    };
    const CCase cases[] = {
        {"10", 10, true},
        {"1", 1, true},
        {"1638", 1638, true},
        {"1639", 1639, false},
        {"0", 0, false},
        {"", 0, false},
        {"abc", 0, false},
        {" 12x", 12, true},
        {"+7", 7, true},
        {"-5", -5, false},
        {"10.5", 10, true},
        {"\t8", 8, true},
        {"99999999999", INT_MAX, false},
        {"-99999999999", INT_MIN, false},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(SizeFieldNumber(c.field), c.number) << c.field;
        EXPECT_EQ(IsSizeAllowed(SizeFieldNumber(c.field)), c.allowed) << c.field;
    }
}

}  // namespace
