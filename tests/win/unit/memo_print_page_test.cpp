// The printed page of a memo's text, drawn on a bitmap the size of a page:
// from the top-left corner, lines broken between words, '&' kept, and
// nothing below the page.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "memowindow/win/memo_print.h"

namespace {

class PrintPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        HDC screen = ::GetDC(nullptr);
        dc_ = ::CreateCompatibleDC(screen);
        bitmap_ = ::CreateCompatibleBitmap(screen, 400, 400);
        ::ReleaseDC(nullptr, screen);
        old_ = ::SelectObject(dc_, bitmap_);
        RECT all{0, 0, 400, 400};
        ::FillRect(dc_, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    }
    void TearDown() override {
        ::SelectObject(dc_, old_);
        ::DeleteObject(bitmap_);
        ::DeleteDC(dc_);
    }
    // Any pixel that is not white in the rows from top to bottom.
    bool Inked(int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 400; ++x)
                if ((::GetPixel(dc_, x, y) & 0xFFFFFF) != 0xFFFFFF) return true;
        return false;
    }
    int LineHeight() {
        HGDIOBJ old = ::SelectObject(dc_, ::GetStockObject(DEVICE_DEFAULT_FONT));
        TEXTMETRICA tm{};
        ::GetTextMetricsA(dc_, &tm);
        ::SelectObject(dc_, old);
        return tm.tmHeight;
    }

    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

TEST_F(PrintPageTest, AShortTextTakesItsOwnLinesFromTheTopLeft) {
    const RECT drawn = DrawPrintedText(dc_, "A&B\tC\r\n二行目", RECT{0, 0, 300, 300});
    EXPECT_EQ(drawn.left, 0);
    EXPECT_EQ(drawn.top, 0);
    EXPECT_EQ(drawn.bottom, 2 * LineHeight());
    EXPECT_LT(drawn.right, 300);
    EXPECT_TRUE(Inked(0, drawn.bottom));
    EXPECT_FALSE(Inked(drawn.bottom, 400));
}

TEST_F(PrintPageTest, LongLinesBreakBetweenWordsAndTheRestOfThePageIsCut) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "word ";
    const RECT drawn = DrawPrintedText(dc_, text, RECT{0, 0, 300, 100});
    EXPECT_EQ(drawn.bottom, 100);
    EXPECT_LE(drawn.right, 300);
    EXPECT_GT(drawn.right, 200);
    EXPECT_TRUE(Inked(0, 100));
    EXPECT_FALSE(Inked(100, 400)) << "text below the page is not drawn";
}

TEST_F(PrintPageTest, NoTextDrawsNothing) {
    DrawPrintedText(dc_, "", RECT{0, 0, 300, 300});
    EXPECT_FALSE(Inked(0, 400));
}

}  // namespace
