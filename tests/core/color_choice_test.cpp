/*
 * Checks the logic behind the colour page without opening a window: a palette of sixteen pure
 * colours, the conversion between a colour and three slider positions, and a table of system
 * colours. SetColor joins the first two. It writes the colour into the target that CColorEdit
 * selects and returns the slider positions, the swatch to unmark and the swatch to mark.
 * CColorEdit carries currentSwatch from one call to the next, so the calls in that test depend on
 * their order.
 */
#include "dialogs/color_choice.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "resource.h"

using namespace color_page;

namespace {

TEST(ColorPagePalette, SixteenDistinctColoursFillTheGridOnce) {
    struct CCase {
        int index, r, g, b, row, column;
    };
    const CCase cases[] = {
        {0, 0, 0, 0, 1, 1},       {1, 255, 255, 255, 4, 3}, {2, 255, 0, 0, 4, 2},    {3, 0, 255, 0, 3, 2},
        {4, 0, 0, 255, 1, 2},     {5, 255, 255, 0, 4, 4},   {6, 255, 0, 255, 4, 1},  {7, 0, 255, 255, 1, 3},
        {8, 128, 128, 128, 2, 4}, {9, 192, 192, 192, 3, 4}, {10, 128, 0, 0, 3, 1},   {11, 0, 128, 0, 2, 2},
        {12, 0, 0, 128, 1, 4},    {13, 128, 128, 0, 3, 3},  {14, 128, 0, 128, 2, 3}, {15, 0, 128, 128, 2, 1},
    };
    // The expected places lie in rows 1 to 4 and columns 1 to 4. Sixteen different pairs therefore
    // fill the grid, while two colours sharing a cell would leave the set smaller.
    std::set<std::pair<int, int>> places;
    for (const CCase& c : cases) {
        const CPureColor& pure = PureColor(c.index);
        EXPECT_EQ(pure.rgb, Rgb(c.r, c.g, c.b)) << c.index;
        EXPECT_EQ(pure.row, c.row) << c.index;
        EXPECT_EQ(pure.column, c.column) << c.index;
        places.insert({pure.row, pure.column});
        EXPECT_EQ(MatchingSwatch(Rgb(c.r, c.g, c.b)), c.index);
    }
    EXPECT_EQ(places.size(), 16u);
}

TEST(ColorPagePalette, OnlyExactColoursMatchASwatch) {
    // 0x0100FFFF has the low bytes of yellow (red 255, green 255, blue 0) but a high byte of 1, so
    // it must not match swatch 5.
    const ColorRef misses[] = {Rgb(255, 255, 1), Rgb(127, 127, 127), Rgb(1, 0, 0), 0x01000005, 0x0100FFFF, 0xFF000000};
    for (ColorRef c : misses) EXPECT_EQ(MatchingSwatch(c), kNoSwatch) << std::hex << c;
}

TEST(ColorPageSliders, AColourAndItsThreePositions) {
    const ColorRef c = 0x00336699;  // blue 0x33, green 0x66, red 0x99
    EXPECT_EQ(SlidersOf(c), (CSliders{0x99, 0x66, 0x33}));
    EXPECT_EQ(ColorOfSliders(CSliders{0x99, 0x66, 0x33}), c);
    EXPECT_EQ(ColorOfSliders(CSliders{255, 255, 0}), Rgb(255, 255, 0));
    // A stored colour with a high byte shows its three channels.
    EXPECT_EQ(SlidersOf(0x02112233), (CSliders{0x33, 0x22, 0x11}));
    // Positions are clamped, not wrapped: -5 gives 0 and 300 gives 255, where keeping the low byte
    // would give 251 and 44.
    EXPECT_EQ(ColorOfSliders(CSliders{-5, 300, 128}), Rgb(0, 255, 128));
}

TEST(ColorPageSetColor, MarksTheMatchingSwatchAndWritesTheTarget) {
    CColorEdit edit;
    ColorRef back = 0x123456, text = 0x654321;

    CColorChange change = SetColor(edit, Rgb(255, 255, 0), back, text);
    EXPECT_EQ(change.sliders, (CSliders{255, 255, 0}));
    EXPECT_EQ(change.unmarked, kNoSwatch);
    EXPECT_EQ(change.marked, 5);
    EXPECT_EQ(edit.currentSwatch, 5);
    EXPECT_EQ(back, Rgb(255, 255, 0));
    EXPECT_EQ(text, 0x654321u);

    // Moving a slider off yellow removes the mark.
    change = SetColor(edit, Rgb(255, 254, 0), back, text);
    EXPECT_EQ(change.unmarked, 5);
    EXPECT_EQ(change.marked, kNoSwatch);
    EXPECT_EQ(edit.currentSwatch, kNoSwatch);
    EXPECT_EQ(back, Rgb(255, 254, 0));

    // The text target changes textColor only, and the mark moves.
    edit.target = EColorTarget::text;
    // Puts the mark on black, swatch 0, so that the next call has a mark to move.
    SetColor(edit, Rgb(0, 0, 0), back, text);
    change = SetColor(edit, Rgb(0, 0, 128), back, text);
    EXPECT_EQ(change.unmarked, 0);
    EXPECT_EQ(change.marked, 12);
    EXPECT_EQ(text, Rgb(0, 0, 128));
    EXPECT_EQ(back, Rgb(255, 254, 0));
    EXPECT_EQ(EditedColor(edit, back, text), text);
}

TEST(ColorPageSystemColors, TheTwentyOneEntriesInTheirOrder) {
    const std::pair<int, int> expected[] = {
        {65028, 1},  {65029, 12}, {65030, 5},  {65031, 8},  {65032, 4},  {65033, 7},  {65034, 2},
        {65035, 3},  {65036, 9},  {65037, 19}, {65038, 10}, {65039, 11}, {65040, 6},  {65041, 0},
        {65042, 15}, {65043, 16}, {65044, 18}, {65045, 20}, {65046, 17}, {65047, 13}, {65048, 14},
    };
    const CSystemColorEntry* entries = SystemColorEntries();
    size_t i = 0;
    for (; entries[i].stringId != 0; ++i) {
        // The table ends at stringId 0. This stops a longer table before expected is read past its
        // end; the count after the loop catches a shorter one.
        ASSERT_LT(i, std::size(expected));
        EXPECT_EQ(entries[i].stringId, expected[i].first) << i;
        EXPECT_EQ(entries[i].sysColor, expected[i].second) << i;
    }
    EXPECT_EQ(i, std::size(expected));
}

}  // namespace
