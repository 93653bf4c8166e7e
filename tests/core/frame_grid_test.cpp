/*
 * Checks the geometry, hit testing and painting of the page that shows the frame kinds in columns
 * of four. The grid derives its cells from the client rectangle, and the hit tests are compared
 * with a second calculation written here from pitches. The paint tests take their sample points
 * from the same grid and read single pixels and recorded texts from a test canvas, so they depend
 * on the geometry tests holding.
 */
#include "dialogs/frame_grid.h"

#include <gtest/gtest.h>

#include "memowindow/posix/test_canvas.h"
#include "records/memo_record.h"

using frame_page::CFrameGrid;
using frame_page::kKinds;
using frame_page::kNoKind;

namespace {

// The area is 400 x 233, so the column pitch is (400 - 20) / 5 = 76 and the row pitch (233 - 20) /
// 4 = 53, rounded down. Taking 20 off each pitch leaves the 56 x 33 cell. Kind 11 is column 2, row
// 3: left 26 + 2 * 76 = 178, top 26 + 3 * 53 = 185.
TEST(FramePageGrid, CellsInColumnsOfFour) {
    // A page of 412 x 245: R = (6, 6, 406, 239), cells 56 x 33.
    const CFrameGrid grid(CRect{0, 0, 412, 245});
    EXPECT_EQ(grid.Area(), (CRect{6, 6, 406, 239}));
    struct CCase {
        int32_t kind;
        CRect cell;
    };
    const CCase cases[] = {
        {0, {26, 26, 82, 59}},      {1, {26, 79, 82, 112}},   {3, {26, 185, 82, 218}},   {4, {102, 26, 158, 59}},
        {11, {178, 185, 234, 218}}, {16, {330, 26, 386, 59}}, {17, {330, 79, 386, 112}},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(grid.Cell(c.kind), c.cell) << c.kind;
        EXPECT_EQ(grid.MarkOuter(c.kind),
                  (CRect{c.cell.left - 10, c.cell.top - 10, c.cell.right + 10, c.cell.bottom + 10}));
        EXPECT_EQ(grid.MarkInner(c.kind),
                  (CRect{c.cell.left - 9, c.cell.top - 9, c.cell.right + 9, c.cell.bottom + 9}));
    }
}

// The hit cells as pitches of the drawing area: column pitch (R width -
// 20) / 5, row pitch (R height - 20) / 4, from (16, 16).
int32_t PitchHit(const CRect& client, CPoint p) {
    // The margin follows the client rectangle, but the start at 16 below is a fixed coordinate, so
    // this helper needs a client whose corner is (0, 0).
    const CRect r{client.left + 6, client.top + 6, client.right - 6, client.bottom - 6};
    if (!r.Contains(p)) return kNoKind;
    const int32_t columnPitch = (r.Width() - 20) / 5, rowPitch = (r.Height() - 20) / 4;
    for (int32_t k = 0; k < kKinds; ++k) {
        const int32_t left = 16 + (k / 4) * columnPitch, top = 16 + (k % 4) * rowPitch;
        // Left and top belong to the cell, right and bottom to the next one, so neighbouring hit
        // cells neither overlap nor leave a gap.
        if (p.x >= left && p.x < left + columnPitch && p.y >= top && p.y < top + rowPitch) return k;
    }
    return kNoKind;
}

// Hit cells reach 10 pixels beyond the frame on each side and so meet their neighbours. Kind 0
// covers x from 16 to 91 and y from 16 to 68; x = 92 is already kind 4 and y = 69 kind 1. The last
// column ends at 396, which leaves a strip inside the area that picks nothing.
TEST(FramePageGrid, AClickWithinTenPixelsOfAFramePicksIt) {
    const CRect client{0, 0, 412, 245};
    const CFrameGrid grid(client);
    struct CCase {
        CPoint p;
        int32_t kind;
    };
    const CCase cases[] = {
        {{50, 40}, 0},        {{16, 16}, 0},    {{15, 16}, kNoKind}, {{91, 68}, 0},         {{92, 40}, 4},
        {{91, 69}, 1},        {{200, 200}, 11}, {{340, 100}, 17},    {{340, 140}, kNoKind},  // under 17: no kind
        {{400, 40}, kNoKind},  // right of the last column, inside R
        {{5, 5}, kNoKind},     // outside R
        {{406, 20}, kNoKind},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(grid.HitTest(c.p), c.kind) << c.p.x << "," << c.p.y;
        EXPECT_EQ(grid.HitTest(c.p), PitchHit(client, c.p)) << c.p.x << "," << c.p.y;
    }
}

TEST(FramePageGrid, HitCellsAgreeWithThePitchesOnEveryPoint) {
    // These sizes include some that do not divide evenly, such as 333 wide, where (321 - 20) / 5
    // rounds down to 60. The points start and end outside the client, so misses are compared too.
    for (const CRect& client : {CRect{0, 0, 412, 245}, CRect{0, 0, 333, 201}, CRect{0, 0, 500, 400}}) {
        const CFrameGrid grid(client);
        for (int32_t y = -2; y < client.bottom + 2; y += 3)
            for (int32_t x = -2; x < client.right + 2; x += 3)
                ASSERT_EQ(grid.HitTest({x, y}), PitchHit(client, {x, y})) << x << "," << y;
    }
}

// The column pitch here is (48 - 20) / 5 = 5, less than the 20 pixels of spacing, so a cell's
// width would be negative and it must count as empty.
TEST(FramePageGrid, ATinyPageDrawsEmptyCells) {
    const CFrameGrid grid(CRect{0, 0, 60, 40});
    for (int32_t k = 0; k < kKinds; ++k) EXPECT_TRUE(grid.Cell(k).IsEmpty());
    EXPECT_EQ(grid.HitTest({0, 0}), kNoKind);
}

}  // namespace

namespace {

using memo::CMonoMeasure;
using memo::CSystemColors;
using memo::CTestCanvas;

// The colours all differ, so a pixel painted with the wrong one cannot pass by chance.
const CSystemColors kSys{0xEEEEEE, 0xCCCCCC, 0x888888, 0x444444, 0x804000};
const ColorRef kBack = 0x20A0E0, kText = 0x102030;
const std::string kNoFrame = "枠なし";  // 6 bytes: 6 columns

TEST(FramePagePaint, EveryKindFramedOnTheDesktopColourWithTheSelectionMark) {
    const CRect client{0, 0, 412, 245};
    const CFrameGrid grid(client);
    const CMonoMeasure measure(5, 12, 12);
    // The canvas starts in a colour used nowhere else, which makes untouched pixels recognisable.
    CTestCanvas canvas(412, 245, 0x123456, measure);
    frame_page::PaintFrameGrid(canvas, grid, 4, kBack, kText, kNoFrame, kSys);

    EXPECT_EQ(canvas.Pixel(5, 5), 0x123456u);     // outside R untouched
    EXPECT_EQ(canvas.Pixel(6, 6), kSys.desktop);  // R in the desktop colour
    EXPECT_EQ(canvas.Pixel(400, 230), kSys.desktop);
    for (int32_t k = 0; k < frame_page::kKinds; ++k) {
        const CRect cell = grid.Cell(k);
        const int32_t rings = memo::FrameWidth(k);
        const int32_t midX = cell.left + cell.Width() / 2, midY = cell.top + cell.Height() / 2;
        // Inside the rings (and clear of corner squares), the memo's background.
        EXPECT_EQ(canvas.Pixel(cell.left + rings, midY), kBack) << k;
        // The bottom edge is exclusive, so the last row of the cell is bottom - 1 and the rings
        // are counted upwards from there.
        EXPECT_EQ(canvas.Pixel(midX, cell.bottom - 1 - rings), kBack) << k;
        if (k != frame_kind::kNone) {
            EXPECT_NE(canvas.Pixel(cell.left, midY), kBack) << k;
        }
    }
    // The kind without a frame: its cell's edge is the background, and
    // its label is centred on one line.
    const CRect none = grid.Cell(frame_kind::kNone);
    EXPECT_EQ(canvas.Pixel(none.left, none.top), kBack);
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(canvas.texts[0].text, kNoFrame);
    EXPECT_EQ(canvas.texts[0].color, kText);
    // Six columns of 5 pixels make the label 30 wide and 12 high, so in the 56 x 33 cell it starts
    // 13 pixels in and 10 down.
    EXPECT_EQ(canvas.texts[0].cell, (CRect{none.left + (56 - 30) / 2, none.top + (33 - 12) / 2,
                                           none.left + (56 - 30) / 2 + 30, none.top + (33 - 12) / 2 + 12}));

    // The mark of kind 4: white 10 pixels out, grey inside it, the gap
    // between mark and frame in the desktop colour.
    const CRect cell = grid.Cell(4);
    // Right and bottom are exclusive, so a rectangle reaching 10 pixels out has its last pixel at
    // right + 9. The grey ring likewise ends at right + 8.
    for (CPoint p : {CPoint{cell.left - 10, cell.top - 10}, CPoint{cell.right + 9, cell.bottom + 9},
                     CPoint{cell.left + 20, cell.top - 10}, CPoint{cell.right + 9, cell.top + 5}})
        EXPECT_EQ(canvas.Pixel(p.x, p.y), frame_page::kMarkOuterColor) << p.x << "," << p.y;
    for (CPoint p : {CPoint{cell.left - 9, cell.top - 9}, CPoint{cell.right + 8, cell.bottom + 8},
                     CPoint{cell.left - 9, cell.top + 10}})
        EXPECT_EQ(canvas.Pixel(p.x, p.y), frame_page::kMarkInnerColor) << p.x << "," << p.y;
    EXPECT_EQ(canvas.Pixel(cell.left - 8, cell.top - 8), kSys.desktop);
    // No other kind is marked.
    const CRect other = grid.Cell(0);
    EXPECT_EQ(canvas.Pixel(other.left - 10, other.top - 10), kSys.desktop);
}

TEST(FramePagePaint, AnUnknownSelectionMarksNothing) {
    const CFrameGrid grid(CRect{0, 0, 412, 245});
    const CMonoMeasure measure(5, 12, 12);
    // One value below the range, the first one past the last kind, and one far beyond it.
    for (int32_t selected : {-1, 18, 1000}) {
        CTestCanvas canvas(412, 245, 0, measure);
        frame_page::PaintFrameGrid(canvas, grid, selected, kBack, kText, kNoFrame, kSys);
        for (int32_t k = 0; k < frame_page::kKinds; ++k) {
            const CRect mark = grid.MarkOuter(k);
            // With no mark drawn, the corner where each kind's outer mark would begin shows the
            // desktop colour.
            EXPECT_EQ(canvas.Pixel(mark.left, mark.top), kSys.desktop) << selected << " " << k;
        }
    }
}

}  // namespace
