// The frame and text drawing on a plain device context, as the property
// pages' previews use it.
#include <windows.h>

#include <gtest/gtest.h>

#include "framework/log_font.h"
#include "memo_files.h"
#include "memowindow/win/memo_drawing.h"
#include "pixels.h"

namespace {

// Draws frames and memo text onto a pixel surface through its device context and reads the pixels
// back to judge the result. Each surface starts out white, so a pixel of another colour was put
// there by the drawing under test. Expected text sizes are measured with the same font on the same
// device context instead of being written down, so they follow whatever font the machine supplies.
const uint32_t kWhiteFill = 0xFFFFFF;

// The caller owns the font and deletes it once no device context has it selected.
HFONT MemoFont() {
    const CMemoData memo = kit::PlainMemo(CRect{}, "");
    const LOGFONTA lf = ToLogFont(memo.font);
    return ::CreateFontIndirectA(&lf);
}

TEST(MemoDrawingTest, DrawFrameDrawsTheRingsOfTheKind) {
    kit::CPixelSurface surface(40, 30, kWhiteFill);
    DrawFrame(surface.Dc(), RECT{5, 5, 35, 25}, 6, RGB(0, 0, 0));
    EXPECT_EQ(surface.At(5, 5), RGB(0x7F, 0x7F, 0x7F));
    // The right and bottom edges of a RECT are exclusive, so (34, 24) is the last pixel of the
    // rectangle.
    EXPECT_EQ(surface.At(34, 24), RGB(0, 0, 0));
    EXPECT_EQ(surface.At(6, 6), RGB(0, 0, 0)) << "the second ring is the background colour";
    EXPECT_EQ(surface.At(4, 4), RGB(255, 255, 255)) << "nothing outside the rectangle";
    EXPECT_EQ(surface.At(7, 7), RGB(255, 255, 255)) << "nothing inside the frame";
}

TEST(MemoDrawingTest, LayoutTextMeasuresUnwrappedLinesAndWrapsIntoAWidth) {
    kit::CPixelSurface surface(200, 100, kWhiteFill);
    HFONT font = MemoFont();
    HGDIOBJ old = ::SelectObject(surface.Dc(), font);
    SIZE ab{}, wide{};
    ::GetTextExtentPoint32A(surface.Dc(), "ab", 2, &ab);
    ::GetTextExtentPoint32A(surface.Dc(), "a wider line", 12, &wide);

    RECT measured{10, 20, 10, 20};
    LayoutText(surface.Dc(), "ab\r\na wider line\r\n\r\n", measured, 3, true);
    // The line breaks at the end add no height: two lines and the one gap of 3 between them.
    EXPECT_EQ(kit::ToCRect(measured), (CRect{10, 20, 10 + wide.cx, 20 + 2 * ab.cy + 3}));

    RECT wrapped{0, 0, wide.cx / 2, 1000};
    LayoutText(surface.Dc(), "a wider line", wrapped, 0, true);
    // When wrapping, the given width is kept and only the bottom is worked out anew.
    EXPECT_EQ(wrapped.right, wide.cx / 2);
    EXPECT_GE(wrapped.bottom, 2 * ab.cy) << "broken into at least two lines";
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) ASSERT_EQ(surface.At(x, y), RGB(255, 255, 255)) << "measuring draws nothing";

    RECT drawn{0, 0, 0, 0};
    ::SetTextColor(surface.Dc(), RGB(0, 0, 0));
    LayoutText(surface.Dc(), "ab", drawn, 0, false);
    // The rectangle was empty, so ink here also shows that it does not clip the text.
    int ink = 0;
    for (int y = 0; y < ab.cy; ++y)
        for (int x = 0; x < ab.cx; ++x) ink += surface.At(x, y) == RGB(0, 0, 0);
    EXPECT_GT(ink, 0);
    ::SelectObject(surface.Dc(), old);
    ::DeleteObject(font);
}

TEST(MemoDrawingTest, DrawMemoTextWithoutMarksDrawsNoBoxes) {
    kit::CPixelSurface surface(200, 60, kWhiteFill);
    HFONT font = MemoFont();
    const memo::CCheckColumn column =
        DrawMemoText(surface.Dc(), "one\r\ntwo", font, RGB(0, 0, 255), RECT{20, 5, 190, 55}, 0, 2, nullptr, CMemoArt{});
    EXPECT_EQ(column.rows, 0);
    int blue = 0, other = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            const COLORREF c = surface.At(x, y);
            if (c == RGB(0, 0, 255)) {
                ++blue;
            } else if (c != RGB(255, 255, 255)) {
                ++other;
            }
            if (x < 20) {
                ASSERT_EQ(c, RGB(255, 255, 255)) << "no check-box column";
            }
        }
    EXPECT_GT(blue, 0);
    EXPECT_EQ(other, 0);
    std::string marks = "2";
    const memo::CCheckColumn boxes =
        DrawMemoText(surface.Dc(), "one\r\ntwo", font, RGB(0, 0, 255), RECT{20, 5, 190, 55}, 0, 2, &marks, CMemoArt{});
    EXPECT_EQ(boxes.rows, 2);
    // One mark for two lines: the string is filled up with a "1" for the second.
    EXPECT_EQ(marks, "21");
    ::DeleteObject(font);
}

}  // namespace
