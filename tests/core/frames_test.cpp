/*
 * Checks how memo frames are drawn, pixel by pixel, on a small canvas. A table gives for each kind
 * the colours of its rings from the outside in, and one test draws every kind and compares edges,
 * corners and the untouched inside with it. Kinds 13 to 15 cover their corners with squares, so
 * those have a test of their own. The rest covers the derived colours, unknown kinds, a black
 * background and a frame away from the origin.
 */
#include "memowindow/frames.h"

#include <gtest/gtest.h>

#include "memowindow/posix/test_canvas.h"

using memo::CMonoMeasure;
using memo::CSystemColors;
using memo::CTestCanvas;
using memo::DrawFrame;
using memo::FrameWidth;

namespace {

// Colours chosen so that every symbol of the frame table is distinct.
const CSystemColors kSys{0xEEEEEE, 0xCCCCCC, 0x888888, 0x444444, 0x804000};
const ColorRef kBack = 0x204080;  // red 0x80, green 0x40, blue 0x20
const ColorRef kLighter = 0x8F9FBF;
const ColorRef kDarker = 0x102040;
const ColorRef kInverse = 0xDFBF7F;
// Fills the canvas before drawing; a pixel that keeps it was left alone.
const ColorRef kUntouched = 0x123456;

// Short names keep each frame of the table on one line. The last four derive from the background,
// the others come from the system colours.
const ColorRef HL = kSys.highlight, LT = kSys.light, SH = kSys.shadow, DK = kSys.darkShadow, DESK = kSys.desktop;
const ColorRef BG = kBack, BGP = kLighter, BGM = kDarker, INV = kInverse;

// The length of the list is also the width that FrameWidth must report.
struct CFrameCase {
    int32_t kind;
    std::vector<std::pair<ColorRef, ColorRef>> rings;  // top-left / bottom-right, outside in
};

// Ordered by kind. Kind 17 is kind 16 with the light colour replaced by the lightened background
// and the shadow by the darkened one.
const std::vector<CFrameCase>& Frames() {
    static const std::vector<CFrameCase> frames = {
        {0, {{LT, DK}, {HL, SH}, {LT, LT}, {SH, HL}, {DK, LT}}},
        {1, {{HL, SH}, {LT, LT}, {SH, HL}}},
        {2, {{HL, SH}, {SH, HL}}},
        {3, {{LT, DK}, {HL, SH}, {LT, LT}, {LT, LT}}},
        {4, {{HL, DK}, {BG, SH}}},
        {5, {{LT, DK}}},
        {6, {{BGP, BGM}, {BG, BG}}},
        {7, {{SH, HL}, {DK, LT}}},
        {8, {{DK, LT}}},
        {9, {{BGM, BGP}}},
        {10, {{DK, DK}}},
        {11, {}},
        {12, {{DK, DK}, {SH, SH}, {LT, LT}}},
        {13, {{DESK, DESK}, {BGM, BGM}, {BGP, BGP}, {BGM, BGM}}},
        {14, {{DESK, DESK}, {BGP, BGP}, {BGM, BGM}, {BGP, BGP}}},
        {15, {{DESK, DESK}, {DK, DK}, {INV, INV}, {DK, DK}}},
        {16, {{LT, DK}, {HL, SH}, {LT, LT}, {LT, LT}, {LT, LT}, {LT, LT}, {SH, HL}, {DK, LT}}},
        {17, {{BGP, DK}, {HL, BGM}, {BGP, BGP}, {BGP, BGP}, {BGP, BGP}, {BGP, BGP}, {BGM, HL}, {DK, BGP}}},
    };
    return frames;
}

// Wide enough for the widest frame: 8 rings on both sides leave pixels 8 to 11 free, and the
// middle, 10, lies among them.
const int32_t kSide = 20;

TEST(MemoFrameColors, DerivedFromTheBackground) {
    // Each channel moves halfway to 0xFF, rounded down: red (0x80 + 0xFF) / 2 = 0xBF. Darkening
    // halves each channel, and inverting subtracts it from 0xFF.
    EXPECT_EQ(memo::Lightened(kBack), kLighter);
    EXPECT_EQ(memo::Darkened(kBack), kDarker);
    EXPECT_EQ(memo::Inverted(kBack), kInverse);
    // White must stay white; halving and then adding 0x7F would give 0xFE.
    EXPECT_EQ(memo::Lightened(0xFFFFFF), 0xFFFFFFu);
    EXPECT_EQ(memo::Lightened(0x000000), 0x7F7F7Fu);
    // Odd channels round down: 1 becomes 0 and 3 becomes 1.
    EXPECT_EQ(memo::Darkened(0x010203), 0x000101u);
}

TEST(MemoFrames, EveryKindDrawsItsRingsOnATinyGrid) {
    const CMonoMeasure measure(1, 1, 1);
    for (const CFrameCase& f : Frames()) {
        SCOPED_TRACE(testing::Message() << "kind " << f.kind);
        CTestCanvas canvas(kSide, kSide, kUntouched, measure);
        DrawFrame(canvas, CRect{0, 0, kSide, kSide}, f.kind, kBack, kSys);
        const int32_t width = static_cast<int32_t>(f.rings.size());
        ASSERT_EQ(FrameWidth(f.kind), width);
        // The squares hide the ring corners of these kinds, so only the middles of their sides are
        // compared here.
        const bool squares = f.kind >= 13 && f.kind <= 15;
        const int32_t far = kSide - 1, mid = kSide / 2;
        for (int32_t i = 0; i < width; ++i) {
            const ColorRef tl = f.rings[i].first, br = f.rings[i].second;
            EXPECT_EQ(canvas.Pixel(mid, i), tl) << "top of ring " << i;
            EXPECT_EQ(canvas.Pixel(i, mid), tl) << "left of ring " << i;
            EXPECT_EQ(canvas.Pixel(far - i, mid), br) << "right of ring " << i;
            EXPECT_EQ(canvas.Pixel(mid, far - i), br) << "bottom of ring " << i;
            if (squares) continue;
            EXPECT_EQ(canvas.Pixel(i, i), tl) << "top-left corner of ring " << i;
            // The top-right and bottom-left corners take the bottom-right colour. Kind 5, for
            // instance, has its dark shadow at (19, 0) and (0, 19).
            EXPECT_EQ(canvas.Pixel(far - i, i), br) << "top-right corner of ring " << i;
            EXPECT_EQ(canvas.Pixel(i, far - i), br) << "bottom-left corner of ring " << i;
            EXPECT_EQ(canvas.Pixel(far - i, far - i), br) << "bottom-right corner of ring " << i;
        }
        // The inside, right next to the innermost ring, is left alone.
        EXPECT_EQ(canvas.Pixel(mid, width), kUntouched);
        // For kind 11 the width is 0, so these points lie on the canvas edge and show that nothing
        // was drawn.
        EXPECT_EQ(canvas.Pixel(width, mid), kUntouched);
        EXPECT_EQ(canvas.Pixel(far - width, mid), kUntouched);
        EXPECT_EQ(canvas.Pixel(mid, far - width), kUntouched);
        // With corner squares this point, (4, 4), is part of the square's outline.
        if (!squares) EXPECT_EQ(canvas.Pixel(width, width), kUntouched);
    }
}

TEST(MemoFrames, CornerSquaresOfKinds13To15) {
    const CMonoMeasure measure(1, 1, 1);
    struct {
        int32_t kind;
        // The outline has the colour of rings 1 and 3, the fill that of ring 2 between them.
        ColorRef fill, outline;
    } cases[] = {{13, BGP, BGM}, {14, BGM, BGP}, {15, INV, DK}};
    const int32_t far = kSide - 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        CTestCanvas canvas(kSide, kSide, kUntouched, measure);
        DrawFrame(canvas, CRect{0, 0, kSide, kSide}, c.kind, kBack, kSys);
        // Each 5 x 5 square: outline on its edge, fill inside; the ring shows next to it.
        for (CPoint corner : {CPoint{0, 0}, CPoint{far - 4, 0}, CPoint{far - 4, far - 4}, CPoint{0, far - 4}}) {
            EXPECT_EQ(canvas.Pixel(corner.x, corner.y), c.outline);
            EXPECT_EQ(canvas.Pixel(corner.x + 4, corner.y + 4), c.outline);
            EXPECT_EQ(canvas.Pixel(corner.x + 2, corner.y), c.outline);
            for (int32_t d = 1; d <= 3; ++d) EXPECT_EQ(canvas.Pixel(corner.x + d, corner.y + d), c.fill);
        }
        // The first pixel past the square shows ring 0, which is in the desktop colour.
        EXPECT_EQ(canvas.Pixel(5, 0), DESK);
        EXPECT_EQ(canvas.Pixel(0, 5), DESK);
    }
}

TEST(MemoFrames, UnknownKindsDrawNothing) {
    const CMonoMeasure measure(1, 1, 1);
    // Kind 11 is a known kind without a frame and must behave like the numbers out of range: width
    // 0 and no drawing step recorded.
    for (int32_t kind : {-1, 11, 18, 1000}) {
        CTestCanvas canvas(kSide, kSide, kUntouched, measure);
        DrawFrame(canvas, CRect{0, 0, kSide, kSide}, kind, kBack, kSys);
        EXPECT_EQ(FrameWidth(kind), 0);
        EXPECT_TRUE(canvas.steps.empty()) << kind;
    }
}

TEST(MemoFrames, BlackBackgroundWithKind6) {
    const CMonoMeasure measure(1, 1, 1);
    CTestCanvas canvas(kSide, kSide, kUntouched, measure);
    DrawFrame(canvas, CRect{0, 0, kSide, kSide}, 6, 0x000000, kSys);
    EXPECT_EQ(canvas.Pixel(0, 0), 0x7F7F7Fu);
    // Black cannot get darker, so the bottom-right side of this frame stays black.
    EXPECT_EQ(canvas.Pixel(kSide - 1, kSide - 1), 0x000000u);
}

TEST(MemoFrames, FramesSitWhereTheRectangleIs) {
    const CMonoMeasure measure(1, 1, 1);
    CTestCanvas canvas(kSide, kSide, kUntouched, measure);
    // Right and bottom are exclusive: the single ring covers columns 4 to 11 and rows 6 to 9, so
    // (12, 9) is already outside and (5, 7) is the inside.
    DrawFrame(canvas, CRect{4, 6, 12, 10}, 5, kBack, kSys);
    EXPECT_EQ(canvas.Pixel(4, 6), LT);
    EXPECT_EQ(canvas.Pixel(11, 6), DK);
    EXPECT_EQ(canvas.Pixel(4, 9), DK);
    EXPECT_EQ(canvas.Pixel(3, 6), kUntouched);
    EXPECT_EQ(canvas.Pixel(12, 9), kUntouched);
    EXPECT_EQ(canvas.Pixel(5, 7), kUntouched);
}

}  // namespace
