// The memo's drawing and layout on displays of 150 % and 200 %: every
// stored length is scaled by the rules of the display scale, and at 100 %
// nothing changes.
#include <gtest/gtest.h>

#include "dialogs/frame_grid.h"
#include "dialogs/property_preview.h"
#include "dialogs/swatch_paint.h"
#include "media/capture_tip.h"
#include "memowindow/check_rows.h"
#include "memowindow/frames.h"
#include "memowindow/memo_paint.h"
#include "memowindow/posix/test_canvas.h"
#include "memowindow/relayout.h"
#include "memowindow/snap.h"

namespace {

using memo::CMonoMeasure;
using memo::CSystemColors;
using memo::CTestCanvas;

// The colours differ from each other and from kBack, so a ring drawn at the wrong place changes
// the pixel that is compared.
const CSystemColors kSys{0xEEEEEE, 0xCCCCCC, 0x888888, 0x444444, 0x804000};
const ColorRef kBack = 0x204080;

// Ring edges are scaled from the outside of the frame, not each ring's width on its own. At 144
// dpi the first ring ends at 1.5, rounded to 2, and the second at 3, so they are 2 and 1 pixels
// wide. Rounding each width up would make the frame 4 pixels.
TEST(ScaledFrames, EachRingTakesItsScaledPlace) {
    // Frame 2: highlight over shadow, then shadow over highlight.
    const struct {
        int dpi;
        std::vector<ColorRef> fromTheEdge;  // the top edge's pixels, outside in, then the inside
    } cases[] = {
        {96, {kSys.highlight, kSys.shadow, kBack}},
        {144, {kSys.highlight, kSys.highlight, kSys.shadow, kBack}},  // 2 rings of 1 stored pixel: 3 pixels
        {192, {kSys.highlight, kSys.highlight, kSys.shadow, kSys.shadow, kBack}},
    };
    for (const auto& c : cases) {
        const CDisplayScale scale(c.dpi);
        CTestCanvas canvas(40, 40, kBack, CMonoMeasure(8, 16, 16));
        memo::DrawFrame(canvas, CRect{0, 0, 40, 40}, 2, kBack, kSys, scale);
        // The last entry of the list is the inside, so the frame width is one less than its
        // length.
        EXPECT_EQ(memo::FrameWidth(2, scale), static_cast<int32_t>(c.fromTheEdge.size()) - 1) << c.dpi;
        for (size_t y = 0; y < c.fromTheEdge.size(); ++y)
            EXPECT_EQ(canvas.Pixel(20, static_cast<int32_t>(y)), c.fromTheEdge[y]) << c.dpi << " dpi, row " << y;
    }
}

TEST(ScaledLayout, AFitPictureMemoAndTheMinimumScaleAsStoredLengths) {
    const struct {
        int dpi;
        CRect pictureRect, minimumRect;
    } cases[] = {
        {96, {0, 0, 106, 86}, {0, 0, 12, 12}},
        {144, {0, 0, 159, 129}, {0, 0, 18, 18}},
        {192, {0, 0, 212, 172}, {0, 0, 24, 24}},
    };
    for (const auto& c : cases) {
        memo::CRelayoutInput in;
        in.scale = CDisplayScale(c.dpi);
        in.sizeMode = size_mode::kFitPicture;
        // The frame width is handed over unscaled, because ComputeRelayout scales it together with
        // the other stored lengths. A width already scaled would be scaled twice.
        in.frameWidth = memo::FrameWidth(3);
        in.pictureSize = memo::CExtent{98, 78};
        // At 96 dpi the width is 98 + 2 * 4 = 106 and the height 78 + 2 * 4 = 86. At 144 dpi these
        // become 159 and 129, at 192 dpi 212 and 172.
        EXPECT_EQ(memo::ComputeRelayout(in).rect, c.pictureRect) << c.dpi;
        in.sizeMode = size_mode::kManual;
        // Far below the minimum, so the result is the minimum itself: 12 pixels a side at 96 dpi,
        // 18 at 144 and 24 at 192.
        in.current = CRect{0, 0, 2, 2};
        EXPECT_EQ(memo::ComputeRelayout(in).rect, c.minimumRect) << c.dpi;
    }
}

TEST(ScaledLayout, AFitTextMemoAddsItsScaledFrameMarginsAndColumns) {
    memo::CRelayoutInput in;
    in.scale = CDisplayScale(192);
    in.sizeMode = size_mode::kFitText;
    in.frameWidth = memo::FrameWidth(3);  // 4 rings
    in.marginX = 6;
    in.marginY = 4;
    in.textSize = memo::CExtent{100, 40};  // measured on the display
    in.iconColumn = true;
    in.checkColumn = true;
    in.workArea = CRect{0, 0, 1280, 1024};
    const CRect r = memo::ComputeRelayout(in).rect;
    // The 4 rings become 8 pixels and the margin of 6 becomes 12 on each side. The text extent of
    // 100 is already in display pixels and must not be doubled.
    EXPECT_EQ(r.Width(), 100 + 2 * (8 + 12) + 2 * memo::kIconColumnWidth + 2 * memo::kCheckColumnWidth);
    // The two columns add to the width alone. The height is 40 + 2 * (8 + 8) = 72.
    EXPECT_EQ(r.Height(), 40 + 2 * (8 + 8));
}

TEST(ScaledPaint, IconsPinAndDotTakeTheirScaledSizes) {
    CMemoData memo;
    memo.frameKind = frame_kind::kNone;
    memo.voiceFile = "v.wav";
    memo.linkFile = "l.txt";
    memo.pinned = 1;
    memo::CPaintState state;
    state.client = CRect{0, 0, 200, 100};
    state.focused = true;
    state.scale = CDisplayScale(192);
    const memo::CPaintPlan plan = memo::PlanPaint(memo, state);
    // At 200 % the icon is 32 pixels wide and stands 2 pixels from the right and top edges of the
    // client area: 200 - 2 - 32 = 166.
    EXPECT_EQ(plan.voiceRect, (CRect{200 - 34, 2, 198, 34}));
    // The second icon starts 2 pixels below the first, at 34 + 2 = 36.
    EXPECT_EQ(plan.linkRect, (CRect{200 - 34, 36, 198, 68}));
    EXPECT_EQ(plan.pinRect, (CRect{200 - 8, 2, 198, 8}));
    EXPECT_EQ(plan.dotBox, (CRect{2, 2, 12, 12}));
    // The default scale is 100 %, and each length below is half of the one above: icons of 16, a
    // pin of 3, a dot box of 5 and a gap of 1.
    state.scale = CDisplayScale();
    const memo::CPaintPlan base = memo::PlanPaint(memo, state);
    EXPECT_EQ(base.voiceRect, (CRect{183, 1, 199, 17}));
    EXPECT_EQ(base.pinRect, (CRect{196, 1, 199, 4}));
    EXPECT_EQ(base.dotBox, (CRect{1, 1, 6, 6}));
}

TEST(ScaledPaint, CheckBoxesAreDrawnAndHitAtTheirScaledSize) {
    memo::CTextLayout layout;
    layout.bounds = CRect{40, 10, 140, 82};
    const CDisplayScale scale(144);
    const memo::CCheckRows rows = memo::PlanCheckRows(layout, CRect{40, 10, 140, 82}, 0, 24, "121", scale);
    EXPECT_EQ(rows.column.boxSize, 18);
    // The box of 18 is centred in the row of 24, which leaves (24 - 18) / 2 = 3 pixels above it.
    EXPECT_EQ(rows.column.origin, (CPoint{40 - 24, 10 + 3}));
    EXPECT_EQ(rows.column.rows, 3);
    // The last pixel that still hits the box of row 1: the boxes start at x 16 and y 13, row 1
    // begins 24 further down, and offset 17 is the last inside a box of 18.
    EXPECT_EQ(memo::CheckRowAt(rows.column, 3, CPoint{16 + 17, 13 + 24 + 17}), 1);
    // Offset 18 is one pixel past the box, so the answer is -1 for no row.
    EXPECT_EQ(memo::CheckRowAt(rows.column, 3, CPoint{16 + 18, 13 + 24}), -1);
}

TEST(ScaledDialogs, ThePreviewAndTheFrameGridScaleTheirLengths) {
    const CDisplayScale scale(192);
    // The border of 8 becomes 16, while the part above comes from the client height, already in
    // display pixels: 300 / 5 * 3 + 16 = 196.
    EXPECT_EQ(PreviewBox(CRect{0, 0, 400, 300}, scale), (CRect{16, 196, 384, 284}));
    // Frame 3 takes 4 * 2 = 8 pixels a side, and the margins of 6 and 4 become 12 and 8, which
    // gives 20 across and 16 down.
    EXPECT_EQ(PreviewTextRect(CRect{16, 196, 384, 284}, 3, 6, 4, scale),
              (CRect{16 + 20, 196 + 16, 384 - 20, 284 - 16}));
    const frame_page::CFrameGrid grid(CRect{0, 0, 800, 600}, scale);
    EXPECT_EQ(grid.Cell(0).left, 52);
    // The marks are nested around the cell: the outer one lies 20 pixels outside it, and the inner
    // one 2 pixels inside the outer.
    EXPECT_EQ(grid.MarkOuter(0), grid.Cell(0).Deflated(-20, -20));
    EXPECT_EQ(grid.MarkInner(0), grid.MarkOuter(0).Deflated(2, 2));
}

TEST(ScaledDialogs, TheCaptureTipKeepsItsScaledGap) {
    const CTipPlace place =
        CaptureTipPlace(CPoint{100, 100}, CPoint{100, 100}, 40, 20, CRect{0, 0, 1280, 1024}, false, CDisplayScale(144));
    // The tip stands to the right of and above the point with a gap of 8 pixels. Its own height of
    // 20 comes off as well, so its top is 100 - 20 - 8 = 72.
    EXPECT_EQ(place.topLeft, (CPoint{108, 100 - 20 - 8}));
}

}  // namespace

namespace {

TEST(ScaledDialogs, ASwatchDrawsEachOfItsLinesAPixelAt100PercentWide) {
    using color_page::ESwatchTone;
    const std::vector<color_page::CSwatchFill> fills =
        color_page::PaintSwatch(CRect{0, 0, 40, 30}, true, false, CDisplayScale(192));
    ASSERT_FALSE(fills.empty());
    // The raised mark of the current swatch, then the colour inside it.
    EXPECT_EQ(fills[0], (color_page::CSwatchFill{CRect{4, 4, 34, 6}, ESwatchTone::highlight}));
    // Four fills for the sides of the mark come first, so the colour is at index 4. It starts at
    // 6, just inside the 2 pixel line that begins at 4.
    EXPECT_EQ(fills[4], (color_page::CSwatchFill{CRect{6, 6, 34, 24}, ESwatchTone::color}));
    // Leaving the scale out must give the same fills as the base resolution.
    EXPECT_EQ(color_page::PaintSwatch(CRect{0, 0, 40, 30}, true, true),
              color_page::PaintSwatch(CRect{0, 0, 40, 30}, true, true, CDisplayScale(kBaseDpi)));
}

}  // namespace
