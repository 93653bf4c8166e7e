/*
 * Checks how memo text is painted: the shadow colour and offsets that TextEffectFor picks, and the
 * order and places in which DrawMemoText puts shadow, text and check boxes. Drawing goes to a
 * CTestCanvas that records the texts and boxes, and the tests compare these with places worked out
 * from a fixed character size.
 */
#include "memowindow/memo_text.h"

#include <gtest/gtest.h>

#include "memowindow/posix/test_canvas.h"

using memo::CMonoMeasure;
using memo::CTestCanvas;
using memo::DrawMemoText;
using memo::TextEffectFor;

namespace {

const CMonoMeasure kMeasure(10, 16, 16);

// Brightness is the average of the three colour parts. Dark text gets a light shadow and light
// text a black one, and the offsets swap with it: raised (1) puts the lighter of the two at 0, up
// and left, while sunken puts it at 1.
TEST(MemoTextEffect, ShadowColourAndOffsets) {
    struct {
        ColorRef text;
        int32_t effect;
        bool shadow;
        ColorRef shadowColor;
        int32_t shadowAt, textAt;
    } cases[] = {
        {0x000000, 1, true, 0xDFDFDF, 0, 1},  {0x000000, 2, true, 0xDFDFDF, 1, 0}, {0xFFFFFF, 1, true, 0x000000, 1, 0},
        {0xFFFFFF, 2, true, 0x000000, 0, 1},  {0xFFFFFF, 7, true, 0x000000, 0, 1},  // any other effect is sunken
        {0xFFFFFF, -1, true, 0x000000, 0, 1}, {0x808080, 1, true, 0x000000, 1, 0},  // brightness 128 is light
        {0x80807F, 1, true, 0xDFDFDF, 0, 1},  // (127 + 128 + 128) / 3 = 127 is dark
        {0x000000, 0, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const memo::CTextEffect fx = TextEffectFor(c.text, c.effect);
        EXPECT_EQ(fx.shadow, c.shadow) << std::hex << c.text << " effect " << c.effect;
        if (!c.shadow) continue;
        EXPECT_EQ(fx.shadowColor, c.shadowColor) << std::hex << c.text << " effect " << c.effect;
        EXPECT_EQ(fx.shadowOffset, c.shadowAt) << std::hex << c.text << " effect " << c.effect;
        EXPECT_EQ(fx.textOffset, c.textAt) << std::hex << c.text << " effect " << c.effect;
    }
}

TEST(MemoText, RaisedBlackTextDrawsTheShadowFirst) {
    CTestCanvas canvas(50, 50, 0xFFFFFF, kMeasure);
    const CRect t{20, 10, 200, 100};
    DrawMemoText(canvas, "ab\r\ncd", 0x000000, t, 1, 2, nullptr);
    // Two lines, painted twice. Both shadow lines come first, so a shadow cannot cover finished
    // letters. The second line starts at 10 + 16 + 2 = 28.
    ASSERT_EQ(canvas.texts.size(), 4u);
    EXPECT_EQ(canvas.texts[0].color, 0xDFDFDFu);
    EXPECT_EQ(canvas.texts[0].cell, (CRect{20, 10, 40, 26}));
    EXPECT_EQ(canvas.texts[1].cell, (CRect{20, 28, 40, 44}));
    EXPECT_EQ(canvas.texts[2].color, 0x000000u);
    EXPECT_EQ(canvas.texts[2].cell, (CRect{21, 11, 41, 27}));
    EXPECT_EQ(canvas.texts[3].text, "cd");
    EXPECT_TRUE(canvas.checkBoxes.empty());
}

TEST(MemoText, PlainTextDrawsOnce) {
    CTestCanvas canvas(50, 50, 0xFFFFFF, kMeasure);
    DrawMemoText(canvas, "ab", 0x0000FF, CRect{0, 0, 100, 100}, 0, 0, nullptr);
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(canvas.texts[0].color, 0x0000FFu);
}

TEST(MemoText, CheckBoxesStandLeftOfTheDrawnText) {
    CTestCanvas canvas(50, 50, 0xFFFFFF, kMeasure);
    std::string marks = "12";
    // Raised black text is drawn one pixel right and down; the boxes follow it.
    const memo::CCheckColumn column =
        DrawMemoText(canvas, "a\r\nb\r\nc", 0x000000, CRect{20, 10, 200, 100}, 1, 4, &marks);
    // The third line had no mark and gets a 1, unchecked; a 2 means checked.
    EXPECT_EQ(marks, "121");
    EXPECT_EQ(column.rows, 3);
    EXPECT_EQ(column.rowHeight, 20);
    // The text starts at (21, 11), and the box stands 16 pixels left of that and 2 below it. Rows
    // are 16 + 4 = 20 high, so the next box is at 13 + 20 = 33.
    EXPECT_EQ(column.origin, (CPoint{5, 13}));
    ASSERT_EQ(canvas.checkBoxes.size(), 3u);
    EXPECT_EQ(canvas.checkBoxes[1].at, (CPoint{5, 33}));
    EXPECT_TRUE(canvas.checkBoxes[1].checked);
    EXPECT_FALSE(canvas.checkBoxes[2].checked);
}

TEST(MemoText, EmptyMarksMeanNoCheckBoxes) {
    CTestCanvas canvas(50, 50, 0xFFFFFF, kMeasure);
    std::string marks;
    // An empty string turns the boxes off and stays empty; it is not filled up like the short
    // string above.
    EXPECT_EQ(DrawMemoText(canvas, "a\r\nb", 0, CRect{20, 10, 200, 100}, 0, 0, &marks).rows, 0);
    EXPECT_TRUE(marks.empty());
    EXPECT_TRUE(canvas.checkBoxes.empty());
}

}  // namespace
