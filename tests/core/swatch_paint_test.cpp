/*
 * Checks the colour buttons of a dialog page without a device context. PaintSwatch and
 * PaintSwatchFocus return lists of rectangles with a tone, and Paint plays them in order onto a
 * small letter grid that can be compared as text. The order of the fills matters, because later
 * ones cover earlier ones.
 */
#include "dialogs/swatch_paint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace color_page;

namespace {

// The fills painted over a 10 x 10 grid, later fills over earlier ones,
// one letter per pixel: c colour, h highlight, s shadow, f face, k frame,
// '.' untouched.
std::vector<std::string> Paint(const std::vector<CSwatchFill>& fills) {
    std::vector<std::string> grid(10, std::string(10, '.'));
    // Indexed by the numeric value of ESwatchTone, so the letters must stay in the order of that
    // enum.
    const char letters[] = {'c', 'h', 's', 'f', 'k'};
    for (const CSwatchFill& f : fills) {
        // Right and bottom are exclusive. The at() calls throw if a fill reaches outside the 10 x
        // 10 grid, which fails the test instead of writing past the strings.
        for (int y = f.r.top; y < f.r.bottom; ++y)
            for (int x = f.r.left; x < f.r.right; ++x) grid.at(y).at(x) = letters[static_cast<int>(f.tone)];
    }
    return grid;
}

const CRect kButton{0, 0, 10, 10};

TEST(ColorPageSwatch, AnUnfocusedSwatchWithoutTheMark) {
    const std::vector<std::string> expected = {
        "ffffffffff", "ffkkkkkkff", "fkcccccckf", "fkcccccckf", "fkcccccckf",
        "fkcccccckf", "fkcccccckf", "fkcccccckf", "ffkkkkkkff", "ffffffffff",
    };
    EXPECT_EQ(Paint(PaintSwatch(kButton, false, false)), expected);
}

TEST(ColorPageSwatch, TheCurrentSwatchIsRaisedAndTheFocusedOneDark) {
    // The mark takes a ring out of the colour area: highlight at the top and left, shadow at the
    // bottom and right, leaving 4 x 4 pixels of colour instead of 6 x 6.
    const std::vector<std::string> expected = {
        "fkkkkkkkkf", "kkkkkkkkkk", "kkhhhhhskk", "kkhccccskk", "kkhccccskk",
        "kkhccccskk", "kkhccccskk", "kksssssskk", "kkkkkkkkkk", "fkkkkkkkkf",
    };
    EXPECT_EQ(Paint(PaintSwatch(kButton, true, true)), expected);
}

TEST(ColorPageSwatch, AFocusChangeRedrawsOnlyTheBorder) {
    for (bool focused : {false, true}) {
        for (const CSwatchFill& f : PaintSwatchFocus(kButton, focused)) {
            EXPECT_NE(f.tone, ESwatchTone::color);
            // Only the two outer rings.
            const bool onBorder = f.r.left < 2 || f.r.top < 2 || f.r.right > 8 || f.r.bottom > 8;
            EXPECT_TRUE(onBorder);
        }
        // The border painted alone must equal the border of a full painting in either state;
        // otherwise a focus change would leave pixels of the old state behind.
        std::vector<std::string> whole = Paint(PaintSwatch(kButton, false, focused));
        std::vector<std::string> border = Paint(PaintSwatchFocus(kButton, focused));
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const bool onBorder = x < 2 || y < 2 || x > 7 || y > 7;
                if (onBorder) {
                    EXPECT_EQ(border[y][x], whole[y][x]) << x << "," << y;
                }
            }
    }
}

TEST(ColorPageSwatch, ATinyButtonDrawsNoColourAndNeverLeavesItsRectangle) {
    // With side 0 the checks can only pass if no fill is returned, since a rectangle held between
    // 0 and 0 is empty.
    for (int side = 0; side <= 6; ++side) {
        const CRect b{0, 0, side, side};
        for (const CSwatchFill& f : PaintSwatch(b, true, true)) {
            EXPECT_FALSE(f.r.IsEmpty());
            EXPECT_GE(f.r.left, 0);
            EXPECT_GE(f.r.top, 0);
            EXPECT_LE(f.r.right, side);
            EXPECT_LE(f.r.bottom, side);
        }
    }
}

}  // namespace
