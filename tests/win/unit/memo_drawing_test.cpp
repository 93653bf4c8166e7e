// The frame and text drawing on a plain device context, as the property
// pages' previews use it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

#include "memo_files.h"
#include "memowindow/win/memo_drawing.h"

namespace {

// A white 32-bit memory bitmap to draw on.
class CSurface {
public:
    CSurface(int width, int height) : width_(width) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = width;
        bi.bmiHeader.biHeight = -height;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        dc_ = ::CreateCompatibleDC(nullptr);
        bitmap_ = ::CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        old_ = ::SelectObject(dc_, bitmap_);
        std::memset(bits_, 0xFF, static_cast<size_t>(width) * height * 4);
    }
    ~CSurface() {
        ::SelectObject(dc_, old_);
        ::DeleteObject(bitmap_);
        ::DeleteDC(dc_);
    }
    HDC Dc() const { return dc_; }
    COLORREF At(int x, int y) const {
        ::GdiFlush();
        const uint32_t p = bits_[static_cast<size_t>(y) * width_ + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }

private:
    int width_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    uint32_t* bits_ = nullptr;
};

HFONT MemoFont() {
    const CMemoData memo = kit::PlainMemo(CRect{}, "");
    LOGFONTA lf;
    std::memcpy(&lf, &memo.font, sizeof lf);
    return ::CreateFontIndirectA(&lf);
}

TEST(MemoDrawingTest, DrawFrameDrawsTheRingsOfTheKind) {
    CSurface surface(40, 30);
    DrawFrame(surface.Dc(), RECT{5, 5, 35, 25}, 6, RGB(0, 0, 0));
    EXPECT_EQ(surface.At(5, 5), RGB(0x7F, 0x7F, 0x7F));
    EXPECT_EQ(surface.At(34, 24), RGB(0, 0, 0));
    EXPECT_EQ(surface.At(6, 6), RGB(0, 0, 0)) << "the second ring is the background colour";
    EXPECT_EQ(surface.At(4, 4), RGB(255, 255, 255)) << "nothing outside the rectangle";
    EXPECT_EQ(surface.At(7, 7), RGB(255, 255, 255)) << "nothing inside the frame";
}

TEST(MemoDrawingTest, LayoutTextMeasuresUnwrappedLinesAndWrapsIntoAWidth) {
    CSurface surface(200, 100);
    HFONT font = MemoFont();
    HGDIOBJ old = ::SelectObject(surface.Dc(), font);
    SIZE ab{}, wide{};
    ::GetTextExtentPoint32A(surface.Dc(), "ab", 2, &ab);
    ::GetTextExtentPoint32A(surface.Dc(), "a wider line", 12, &wide);

    RECT measured{10, 20, 10, 20};
    LayoutText(surface.Dc(), "ab\r\na wider line\r\n\r\n", measured, 3, true);
    EXPECT_EQ(kit::ToCRect(measured), (CRect{10, 20, 10 + wide.cx, 20 + 2 * ab.cy + 3}));

    RECT wrapped{0, 0, wide.cx / 2, 1000};
    LayoutText(surface.Dc(), "a wider line", wrapped, 0, true);
    EXPECT_EQ(wrapped.right, wide.cx / 2);
    EXPECT_GE(wrapped.bottom, 2 * ab.cy) << "broken into at least two lines";
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) ASSERT_EQ(surface.At(x, y), RGB(255, 255, 255)) << "measuring draws nothing";

    RECT drawn{0, 0, 0, 0};
    ::SetTextColor(surface.Dc(), RGB(0, 0, 0));
    LayoutText(surface.Dc(), "ab", drawn, 0, false);
    int ink = 0;
    for (int y = 0; y < ab.cy; ++y)
        for (int x = 0; x < ab.cx; ++x) ink += surface.At(x, y) == RGB(0, 0, 0);
    EXPECT_GT(ink, 0);
    ::SelectObject(surface.Dc(), old);
    ::DeleteObject(font);
}

TEST(MemoDrawingTest, DrawMemoTextWithoutMarksDrawsNoBoxes) {
    CSurface surface(200, 60);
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
    EXPECT_EQ(marks, "21");
    ::DeleteObject(font);
}

}  // namespace
