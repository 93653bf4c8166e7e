/*
 * Checks how the property dialog's state is filled from a memo or style, copied back, and
 * previewed. The sample text is chosen first, from the display text or the editor's text, with a
 * default for empty input, and is trimmed on the left later. StateFromMemo and StateFromStyle
 * gather the look, and ApplyState writes it into a memo or style without touching the other
 * fields. The preview tests then follow that state into rectangles and onto a test canvas.
 */
#include "dialogs/property_state.h"

#include <gtest/gtest.h>

#include "dialogs/property_preview.h"
#include "memowindow/frames.h"
#include "memowindow/posix/test_canvas.h"

namespace {

const char kDefault[] = "AaBbCcDdEeFfGg";

// The ideographic space is the byte pair 81 40, so the trim has to compare both bytes together.
// Testing bytes one by one could cut a character such as 82 40 in half. The trim stops at the
// first character that is no blank, so blanks after it stay.
TEST(PropertySample, TheLeftTrimStepsOverDoubleByteCharactersWhole) {
    const struct {
        const char *in, *out;
    } cases[] = {
        {"", ""},
        {"abc", "abc"},
        {" \t\r\n abc ", "abc "},
        {"\x81\x40\x81\x40本文", "本文"},  // ideographic spaces
        {" \x81\x40 \r\n\x81\x40x", "x"},
        {"\x81\x41\x81\x40", "\x81\x41\x81\x40"},  // 、 then a blank: nothing to trim
        {"\x82\x40 ", "\x82\x40 "},                // a character whose trail byte is 0x40
        {"\x81\x40\x81\x40", ""},                  // blanks alone preview nothing
        {"\x81", "\x81"},                          // a lone lead byte stays
    };
    for (const auto& c : cases) EXPECT_EQ(TrimSampleLeft(c.in), c.out) << c.in;
}

TEST(PropertySample, EmptyTextsPreviewTheDefaultSample) {
    EXPECT_EQ(SampleFromDisplayText("", kDefault), kDefault);
    EXPECT_EQ(SampleFromDisplayText("memo", kDefault), "memo");
    // Blanks are not empty: they are trimmed later and preview nothing.
    EXPECT_EQ(SampleFromDisplayText("   ", kDefault), "   ");
    EXPECT_EQ(TrimSampleLeft(SampleFromDisplayText("   ", kDefault)), "");
    EXPECT_EQ(SampleFromEditorText("", kDefault), kDefault);
    // Unlike the display text, editor text made of blanks and line ends counts as empty and gives
    // the default. Otherwise blanks at its end are dropped, as the next case shows.
    EXPECT_EQ(SampleFromEditorText(" \r\n\r\n\t", kDefault), kDefault);
    EXPECT_EQ(SampleFromEditorText("text \r\n", kDefault), "text");
}

TEST(PropertyState, CopiesTheLookInAndOutAndNothingElse) {
    CMemoData memo;
    memo.textColor = 0x112233;
    memo.backColor = 0x445566;
    memo.font.height = -13;
    memo.font.SetFaceName("ＭＳ ゴシック");
    memo.textEffect = text_effect::kSunken;
    memo.lineSpacing = 4;
    memo.frameKind = 7;
    memo.marginX = 3;
    memo.marginY = 9;
    memo.text = "text";
    memo.imageFile = "a.bmp";
    const CPropertyState state = StateFromMemo(memo);
    EXPECT_EQ(state.textColor, 0x112233u);
    EXPECT_EQ(state.backColor, 0x445566u);
    EXPECT_EQ(state.font, memo.font);
    EXPECT_EQ(state.textEffect, text_effect::kSunken);
    EXPECT_EQ(state.lineSpacing, 4);
    EXPECT_EQ(state.frameKind, 7);
    EXPECT_EQ(state.marginX, 3);
    EXPECT_EQ(state.marginY, 9);

    CStyle style;
    style.name = "name";
    // The name and template text are no part of the state, so they must come through ApplyState
    // unchanged.
    style.templateText = "@";
    ApplyState(state, style);
    EXPECT_EQ(style.textColor, 0x112233u);
    EXPECT_EQ(style.font, memo.font);
    EXPECT_EQ(style.marginY, 9);
    EXPECT_EQ(style.name, "name");
    EXPECT_EQ(style.templateText, "@");

    // The style supplies the look, while the sample is the text passed in.
    CPropertyState other = StateFromStyle(style, kDefault);
    EXPECT_EQ(other.sampleText, kDefault);
    other.backColor = 0x000001;
    other.frameKind = 11;
    // Starts from a full copy of the memo, so that a text or image file overwritten by ApplyState
    // would show.
    CMemoData target = memo;
    ApplyState(other, target);
    EXPECT_EQ(target.backColor, 0x000001u);
    EXPECT_EQ(target.frameKind, 11);
    EXPECT_EQ(target.text, "text");
    EXPECT_EQ(target.imageFile, "a.bmp");
}

TEST(PropertyPreview, FillsTheLowerTwoFifthsInsideAnEightPixelBorder) {
    // (R.bottom / 5) * 3 with the integer division first.
    EXPECT_EQ(PreviewBox(CRect{0, 0, 400, 302}), (CRect{8, 188, 392, 294}));
    // 104 / 5 is 20, times 3 is 60, plus the border of 8 gives a top of 68. Multiplying first
    // would give 312 / 5 = 62 and a top of 70.
    EXPECT_EQ(PreviewBox(CRect{0, 0, 100, 104}), (CRect{8, 68, 92, 96}));
    // Frame rings and margins come off each side.
    const CRect box{8, 188, 392, 294};
    const int32_t rings = memo::FrameWidth(3);
    EXPECT_EQ(PreviewTextRect(box, 3, 2, 5), (CRect{8 + rings + 2, 188 + rings + 5, 392 - rings - 2, 294 - rings - 5}));
    // Frame 11 has no rings, so with zero margins the text gets the whole box.
    EXPECT_EQ(PreviewTextRect(box, 11, 0, 0), box);
}

TEST(PropertyPreview, DrawsTheFillFrameAndSampleWithoutCheckBoxes) {
    const memo::CMonoMeasure measure(2, 4, 4);
    const ColorRef kOutside = 0xABCDEF;
    memo::CTestCanvas canvas(80, 100, kOutside, measure);
    CPropertyState state;
    state.backColor = 0x00FF00;
    state.textColor = 0x0000FF;
    state.frameKind = 11;  // no rings: the fill reaches the box's edge
    state.marginX = 1;
    state.marginY = 2;
    state.sampleText = "ab\r\ncd";
    DrawPreview(canvas, CRect{0, 0, 80, 100}, state, memo::CSystemColors{});
    // The box is {8, 68, 72, 92}: 100 / 5 * 3 + 8 = 68 at the top, and 8 off the other sides.
    const CRect box = PreviewBox(CRect{0, 0, 80, 100});
    EXPECT_EQ(canvas.Pixel(box.left, box.top), 0x00FF00u);
    // Right and bottom are exclusive, so the last filled pixel lies one before each.
    EXPECT_EQ(canvas.Pixel(box.right - 1, box.bottom - 1), 0x00FF00u);
    // The neighbours just outside keep the canvas colour, so the fill must not spill over the
    // edge.
    EXPECT_EQ(canvas.Pixel(box.left - 1, box.top), kOutside);
    EXPECT_EQ(canvas.Pixel(box.left, box.top - 1), kOutside);
    ASSERT_EQ(canvas.texts.size(), 2u);
    EXPECT_EQ(canvas.texts[0].text, "ab");
    // With no rings the first line starts at the box's corner plus the margins: 8 + 1 = 9 across
    // and 68 + 2 = 70 down.
    EXPECT_EQ(canvas.texts[0].cell.left, box.left + 1);
    EXPECT_EQ(canvas.texts[0].cell.top, box.top + 2);
    EXPECT_EQ(canvas.texts[1].text, "cd");
    EXPECT_EQ(canvas.texts[0].color, 0x0000FFu);
    EXPECT_TRUE(canvas.checkBoxes.empty());
}

}  // namespace
