/*
 * Checks memo painting in its two stages. PlanPaint turns a memo and a paint state into a plan of
 * rectangles and flags without touching a canvas; PaintMemo then carries that plan out on a
 * CTestCanvas, which records the steps and keeps the pixels. The plan also returns the next
 * skipCapture and blinkPhase, which the tests compare with the values passed in.
 */
#include "memowindow/memo_paint.h"

#include <gtest/gtest.h>

#include "memowindow/posix/test_canvas.h"

using memo::CMonoMeasure;
using memo::CPaintPlan;
using memo::CPaintState;
using memo::CTestCanvas;
using memo::PlanPaint;

namespace {

const CMonoMeasure kMeasure(10, 16, 16);
// The text the memos of these tests show.
const std::string kShown = "a";

// The ring and margins explain the text rectangle expected below: 1 + 3 = 4 from the left and 1 +
// 2 = 3 from the top, so a client of 200 by 100 leaves {4, 3, 196, 97}.
CMemoData Memo() {
    CMemoData m;
    m.frameKind = 5;  // one ring
    m.marginX = 3;
    m.marginY = 2;
    m.backColor = 0xFFFFFF;
    return m;
}

CPaintState State() {
    CPaintState s;
    s.client = CRect{0, 0, 200, 100};
    return s;
}

// One icon or two, the text's right edge moves from 196 to 178 just once. A lone link takes the
// top slot; below a voice icon it starts at 19, one pixel under that icon's bottom edge of 18.
// Check marks push the left edge from 4 to 20.
TEST(MemoPaintPlan, TextRectangleAndIconColumn) {
    struct {
        bool voice, link, checks;
        CRect text;
        bool voiceIcon, linkIcon;
        CRect voiceRect, linkRect;
    } cases[] = {
        {false, false, false, {4, 3, 196, 97}, false, false, {}, {}},
        {true, false, false, {4, 3, 178, 97}, true, false, {182, 2, 198, 18}, {}},
        {false, true, true, {20, 3, 178, 97}, false, true, {}, {182, 2, 198, 18}},
        {true, true, false, {4, 3, 178, 97}, true, true, {182, 2, 198, 18}, {182, 19, 198, 35}},
    };
    for (const auto& c : cases) {
        CMemoData m = Memo();
        if (c.voice) m.voiceFile = "v.wav";
        if (c.link) m.linkFile = "doc.txt";
        if (c.checks) m.checkMarks = "1";
        const CPaintPlan plan = PlanPaint(m, State());
        EXPECT_EQ(plan.textRect, c.text);
        EXPECT_EQ(plan.voiceIcon, c.voiceIcon);
        EXPECT_EQ(plan.linkIcon, c.linkIcon);
        // Rows without an icon give no rectangle to expect, so the plan's value is compared only
        // when the icon is shown.
        if (c.voiceIcon) EXPECT_EQ(plan.voiceRect, c.voiceRect);
        if (c.linkIcon) EXPECT_EQ(plan.linkRect, c.linkRect);
    }
}

// A capture needs a transparent memo, no move loop and no skip request. The request is used up by
// one plan of a transparent memo outside the move loop, so the plan after it captures again. In a
// move loop or on an opaque memo it stays pending.
TEST(MemoPaintPlan, BackgroundCapture) {
    struct {
        bool transparent, inMoveLoop, skip;
        bool capture, skipAfter;
    } cases[] = {
        {true, false, false, true, false}, {true, false, true, false, false}, {true, true, false, false, false},
        {true, true, true, false, true},   {false, false, true, false, true}, {false, false, false, false, false},
    };
    for (const auto& c : cases) {
        CMemoData m = Memo();
        m.transparent = c.transparent;
        CPaintState s = State();
        s.inMoveLoop = c.inMoveLoop;
        s.skipCapture = c.skip;
        const CPaintPlan plan = PlanPaint(m, s);
        EXPECT_EQ(plan.capture, c.capture) << c.transparent << c.inMoveLoop << c.skip;
        EXPECT_EQ(plan.skipCapture, c.skipAfter) << c.transparent << c.inMoveLoop << c.skip;
        EXPECT_EQ(plan.picture, c.transparent);
    }
}

// The mark is 3 by 3 pixels and ends 2 short of the right edge: 200 - 2 = 198 and 198 - 3 = 195. A
// transparent memo shows none, even when pinned.
TEST(MemoPaintPlan, PinMarkBlinkAndDot) {
    CMemoData m = Memo();
    m.pinned = 1;
    EXPECT_TRUE(PlanPaint(m, State()).pinMark);
    EXPECT_EQ(PlanPaint(m, State()).pinRect, (CRect{195, 2, 198, 5}));
    m.transparent = 1;
    EXPECT_FALSE(PlanPaint(m, State()).pinMark);

    struct {
        bool ringing, phase;
        bool invert, phaseAfter;
    } blinks[] = {{true, true, true, false},
                  {true, false, false, true},
                  {false, true, false, true},
                  {false, false, false, false}};
    // While ringing, the plan inverts by the phase it gets and returns the opposite one, so
    // feeding the result back makes the memo blink. Without ringing the phase goes back to true,
    // and the next ring starts inverted.
    for (const auto& b : blinks) {
        CPaintState s = State();
        s.ringing = b.ringing;
        s.blinkPhase = b.phase;
        const CPaintPlan plan = PlanPaint(Memo(), s);
        EXPECT_EQ(plan.invert, b.invert);
        EXPECT_EQ(plan.blinkPhase, b.phaseAfter);
        EXPECT_EQ(plan.invertRect, (CRect{1, 1, 199, 99}));
    }
    CPaintState focused = State();
    focused.focused = true;
    EXPECT_TRUE(PlanPaint(Memo(), focused).activeDot);
    EXPECT_FALSE(PlanPaint(Memo(), State()).activeDot);
}

// Turns on every optional part so that its step has to appear. The inversion comes last because it
// acts on pixels already drawn; a part painted after it would keep its normal colours.
TEST(MemoPaint, StepsRunInTheirFixedOrder) {
    CMemoData m = Memo();
    m.imageFile = "p.bmp";
    m.voiceFile = "v.wav";
    m.linkFile = "doc.txt";
    m.pinned = 1;
    m.checkMarks = "2";
    CPaintState s = State();
    s.focused = true;
    s.ringing = true;
    s.blinkPhase = true;
    CTestCanvas canvas(200, 100, 0xFFFFFF, kMeasure);
    const memo::CCheckColumn column = memo::PaintMemo(canvas, PlanPaint(m, s), m, kShown, memo::CSystemColors{});
    const std::vector<std::string> expected = {
        "picture", "text", "checkbox", "voice", "link", "fill" /* pin mark, then frame */, "dot", "invert"};
    EXPECT_EQ(canvas.steps, expected);
    // The shown text is a single line, hence one row, and painting must leave the stored marks as
    // they were.
    EXPECT_EQ(column.rows, 1);
    EXPECT_EQ(m.checkMarks, "2");
}

TEST(MemoPaint, PinMarkPixelsAndTheBlinkInversion) {
    CMemoData m = Memo();
    m.frameKind = 11;
    m.pinned = 1;
    CPaintState s;
    s.client = CRect{0, 0, 20, 20};
    s.ringing = true;
    s.blinkPhase = true;
    CTestCanvas canvas(20, 20, 0x102030, kMeasure);
    memo::PaintMemo(canvas, PlanPaint(m, s), m, "", memo::CSystemColors{});
    // pin mark (16, 1)-(19, 4), then everything inverted
    EXPECT_EQ(canvas.Pixel(17, 2), 0xC0C0C0u ^ 0xFFFFFF);
    // The left operand is the colour before the inversion, and the XOR gives what the canvas holds
    // after it: the background 0x102030 is read back as 0xEFDFCF. The mark has a white top left
    // corner and grey at its other three; pixel (15, 2) lies just left of it and keeps the
    // background.
    EXPECT_EQ(canvas.Pixel(16, 1), 0xFFFFFFu ^ 0xFFFFFF);
    EXPECT_EQ(canvas.Pixel(18, 1), 0x808080u ^ 0xFFFFFF);
    EXPECT_EQ(canvas.Pixel(18, 3), 0x808080u ^ 0xFFFFFF);
    EXPECT_EQ(canvas.Pixel(16, 3), 0x808080u ^ 0xFFFFFF);
    EXPECT_EQ(canvas.Pixel(15, 2), 0x102030u ^ 0xFFFFFF);
}

}  // namespace
