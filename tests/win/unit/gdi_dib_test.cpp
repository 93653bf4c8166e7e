// Pictures through GDI: every bit depth drawn with its colours, the logical
// palette of a colour table, DIB sections and screen snapshots.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "kit.h"
#include "media/win/gdi_dib.h"
#include "pixels.h"

namespace {

// Equal but for the low bits a 5-bit channel leaves to the display.
::testing::AssertionResult SameColour(COLORREF got, COLORREF want, int tolerance) {
    // A COLORREF holds red in bits 0 to 7, green in 8 to 15 and blue in 16 to 23. Each channel is
    // compared alone, so a difference in one can't carry into the next. With a tolerance of 7 and
    // 255 wanted, 248 passes and 247 fails.
    for (int shift : {0, 8, 16}) {
        const int g = (got >> shift) & 0xFF, w = (want >> shift) & 0xFF;
        if (g < w - tolerance || g > w + tolerance)
            return ::testing::AssertionFailure() << std::hex << got << " is not " << want;
    }
    return ::testing::AssertionSuccess();
}

// A 2 x 2 bitmap of the depth: top-left red, top-right green, bottom-left
// blue, bottom-right white, rows bottom-up.
CDib FourColours(int bitCount) {
    const COLORREF colours[4] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255)};
    CDib dib;
    EXPECT_TRUE(dib.Create(2, 2, bitCount));
    // A reference into the bitmap's own rows, so what is written below changes dib directly.
    std::vector<uint8_t>& rows = dib.MutableBits();
    const uint32_t stride = dib.Stride();
    // colours[2 * y + x] at (x, y), y counted from the top.
    auto row = [&](int y) { return rows.data() + static_cast<size_t>(1 - y) * stride; };
    if (bitCount <= 8) {
        // A colour table with the four colours at indices 1..4 (index 0 black)
        // for 4 and 8 bits; black and white for 1 bit.
        std::vector<uint8_t> info(dib.Info(), dib.Info() + dib.InfoSize());
        // The table's offset is measured in the original and applied to the copy, which avoids
        // assuming a header size.
        uint8_t* table = info.data() + (dib.ColorTable() - dib.Info());
        const int count = static_cast<int>(dib.ColorCount());
        // The bound on count matters for 1 bit: its table has two entries, so only i = 0 runs. It
        // puts red at index 1, which the 1-bit branch below replaces with white.
        for (int i = 0; i < 4 && i + 1 < count; ++i) {
            // Table entries are four bytes in the order blue, green, red, reserved, the reverse of
            // RGB().
            table[(i + 1) * 4] = GetBValue(colours[i]);
            table[(i + 1) * 4 + 1] = GetGValue(colours[i]);
            table[(i + 1) * 4 + 2] = GetRValue(colours[i]);
        }
        if (bitCount == 1) {
            table[4] = table[5] = table[6] = 255;  // index 1 white
            // The highest bit is the leftmost pixel: 0x40 is binary 0100 0000, which sets x = 1,
            // and 0x80 sets x = 0.
            row(0)[0] = 0x40;                      // (1, 0) white
            row(1)[0] = 0x80;                      // (0, 1) white
        } else if (bitCount == 4) {
            // The high half of the byte is the left pixel, so 0x12 means index 1 (red), then index
            // 2 (green), and 0x34 below means blue, then white.
            row(0)[0] = 0x12;
            row(1)[0] = 0x34;
        } else {
            row(0)[0] = 1, row(0)[1] = 2;
            row(1)[0] = 3, row(1)[1] = 4;
        }
        // The table was edited in a copy of the header, so a second bitmap is built from header,
        // table and rows laid end to end, the packed form of a DIB.
        std::vector<uint8_t> packed(info);
        packed.insert(packed.end(), rows.begin(), rows.end());
        CDib withTable;
        EXPECT_TRUE(withTable.AttachMemory(packed.data(), packed.size()));
        return withTable;
    }
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            const COLORREF c = colours[2 * y + x];
            uint8_t* p = row(y) + x * (bitCount / 8);
            if (bitCount == 16) {
                // Five bits per channel with red on top: red 255 becomes 31 << 10 = 0x7C00, and
                // white becomes 0x7FFF. The low byte is stored first, so red is written as 0x00,
                // 0x7C.
                const uint16_t v = static_cast<uint16_t>(((GetRValue(c) >> 3) << 10) | ((GetGValue(c) >> 3) << 5) |
                                                         (GetBValue(c) >> 3));
                p[0] = static_cast<uint8_t>(v), p[1] = static_cast<uint8_t>(v >> 8);
            } else {
                // Used for 24 and 32 bits alike. At 32 bits the pixel step is four bytes, and the
                // fourth byte keeps the value Create gave it.
                p[0] = GetBValue(c), p[1] = GetGValue(c), p[2] = GetRValue(c);
            }
        }
    return dib;
}

TEST(GdiDibTest, EveryDepthDrawsItsPixelsStretched) {
    const COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255), white = RGB(255, 255, 255);
    struct {
        int bits;
        COLORREF topLeft, topRight, bottomLeft, bottomRight;
    } const cases[] = {
        {1, RGB(0, 0, 0), white, white, RGB(0, 0, 0)},
        {4, red, green, blue, white},
        {8, red, green, blue, white},
        {16, red, green, blue, white},
        {24, red, green, blue, white},
        {32, red, green, blue, white},
    };
    for (const auto& k : cases) {
        CGdiDib picture;
        picture.Assign(FourColours(k.bits));
        kit::CPixelSurface target(20, 20, 0x555555);
        // The 2 x 2 picture fills x 2 to 17 and y 4 to 15, so each source pixel becomes a block of
        // 8 x 6. The right column begins at x = 10 and the lower row at y = 10, which decides the
        // points sampled below.
        ASSERT_TRUE(picture.Draw(target.Dc(), 2, 4, 16, 12)) << k.bits;
        // A full 5-bit channel may come back as 248 or 255 depending on how it is widened, hence
        // 255 - 248 = 7.
        const int tolerance = k.bits == 16 ? 7 : 0;
        EXPECT_TRUE(SameColour(target.At(3, 5), k.topLeft, tolerance)) << k.bits << " bits";
        EXPECT_TRUE(SameColour(target.At(16, 5), k.topRight, tolerance)) << k.bits << " bits";
        EXPECT_TRUE(SameColour(target.At(3, 14), k.bottomLeft, tolerance)) << k.bits << " bits";
        EXPECT_TRUE(SameColour(target.At(17, 15), k.bottomRight, tolerance)) << k.bits << " bits";
        // The two points touch the rectangle from outside: x = 1 is just left of it, and y = 16 is
        // just below its last row.
        EXPECT_EQ(target.At(1, 4), RGB(0x55, 0x55, 0x55)) << "nothing drawn outside the rectangle";
        EXPECT_EQ(target.At(2, 16), RGB(0x55, 0x55, 0x55)) << "nothing drawn outside the rectangle";
    }
}

TEST(GdiDibTest, APaletteIsMadeFromTheColourTableOnly) {
    CGdiDib eight;
    eight.Assign(FourColours(8));
    ASSERT_NE(eight.Palette(), nullptr);
    PALETTEENTRY entries[256] = {};
    // The palette has an entry for each of the 256 indices of the 8-bit table and not just for the
    // four that FourColours fills.
    ASSERT_EQ(::GetPaletteEntries(eight.Palette(), 0, 256, entries), 256u);
    EXPECT_EQ(RGB(entries[1].peRed, entries[1].peGreen, entries[1].peBlue), RGB(255, 0, 0));
    EXPECT_EQ(RGB(entries[4].peRed, entries[4].peGreen, entries[4].peBlue), RGB(255, 255, 255));
    EXPECT_EQ(entries[2].peFlags, 0);

    CGdiDib full;
    full.Assign(FourColours(24));
    EXPECT_EQ(full.Palette(), nullptr);
    // Without a colour table there is nothing to build from, so asking for a palette is refused
    // and UsePalette reports 0 colours realised.
    EXPECT_FALSE(full.MakePalette());
    HDC screen = ::GetDC(nullptr);
    EXPECT_EQ(full.UsePalette(screen, true), 0u);
    // Not a palette device: no system palette is taken.
    EXPECT_FALSE(::GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE);
    EXPECT_FALSE(full.SetSystemPalette(screen));
    ::ReleaseDC(nullptr, screen);
}

TEST(GdiDibTest, AnEmptyPictureDrawsNothing) {
    CGdiDib picture;
    kit::CPixelSurface target(4, 4, 0x555555);
    EXPECT_FALSE(picture.Draw(target.Dc(), 0, 0, 4, 4));
    EXPECT_EQ(target.At(0, 0), RGB(0x55, 0x55, 0x55));
    EXPECT_EQ(picture.CreateSection(target.Dc()), nullptr);
    picture.Assign(FourColours(24));
    // Emptying a picture that held something must lead back to the state of a new one, with no
    // palette and nothing to draw.
    picture.Empty();
    EXPECT_TRUE(picture.IsEmpty());
    EXPECT_EQ(picture.Palette(), nullptr);
    EXPECT_FALSE(picture.Draw(target.Dc(), 0, 0, 4, 4));
}

TEST(GdiDibTest, WhatIsDrawnIntoTheSectionBecomesTheRows) {
    CDib dib;
    // An odd width makes the padding count: 201 * 3 = 603 bytes, rounded up to a multiple of four.
    // Code that ignored the stride would put the top row in the wrong place.
    ASSERT_TRUE(dib.Create(201, 3, 24));
    CGdiDib picture;
    picture.Assign(std::move(dib));
    HDC memory = ::CreateCompatibleDC(nullptr);
    HBITMAP section = picture.CreateSection(memory);
    ASSERT_NE(section, nullptr);
    HGDIOBJ old = ::SelectObject(memory, section);
    HBRUSH brush = ::CreateSolidBrush(RGB(10, 20, 30));
    RECT top{0, 0, 201, 1};
    ::FillRect(memory, &top, brush);
    ::DeleteObject(brush);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    // Drawing changes the section's memory, and this call brings it into the picture's rows. The
    // bitmap is out of the DC by then, so the drawing is over.
    picture.TakeSectionBits();

    const std::vector<uint8_t>& rows = picture.Dib().Bits();
    ASSERT_EQ(rows.size(), 3u * 604);  // 201 x 3 bytes, padded to 604
    // The top row is stored last.
    EXPECT_EQ(rows[2 * 604 + 0], 30);
    EXPECT_EQ(rows[2 * 604 + 1], 20);
    EXPECT_EQ(rows[2 * 604 + 2], 10);
    // Pixel 200 is the last of the row; its red byte, at 602, is the final one before the padding.
    EXPECT_EQ(rows[2 * 604 + 200 * 3 + 2], 10);
    EXPECT_EQ(rows[0], 0) << "the bottom row stays as it was";
}

TEST(GdiDibTest, ASectionTakesOnlyTheRowsItsHeaderDescribes) {
    // A stored image size far beyond the rows of a 2 x 2 picture.
    CDib dib;
    ASSERT_TRUE(dib.Create(2, 2, 24));
    std::vector<uint8_t> info(dib.Info(), dib.Info() + dib.InfoSize());
    // The real rows need 2 * 8 = 16 bytes, as 6 bytes of pixels are padded to 8.
    const uint32_t claimed = 4096;
    std::memcpy(info.data() + 20, &claimed, 4);  // biSizeImage
    std::vector<uint8_t> rows(claimed, 0xAB);
    CDib big;
    ASSERT_TRUE(big.AttachMemory(info.data(), info.size(), rows.data(), rows.size()));
    // The surplus has to survive attaching; otherwise the checks beyond byte 16 would have nothing
    // to look at.
    ASSERT_EQ(big.Bits().size(), claimed);
    CGdiDib picture;
    picture.Assign(std::move(big));
    HDC memory = ::CreateCompatibleDC(nullptr);
    HBITMAP section = picture.CreateSection(memory);
    ASSERT_NE(section, nullptr);
    HGDIOBJ old = ::SelectObject(memory, section);
    ::PatBlt(memory, 0, 0, 2, 2, BLACKNESS);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    picture.TakeSectionBits();
    const std::vector<uint8_t>& bits = picture.Dib().Bits();
    EXPECT_EQ(bits[0], 0);
    // The second stored row starts at byte 8, and byte 5 of it is the red of the pixel at x = 1.
    // It was 0xAB before the black fill.
    EXPECT_EQ(bits[8 + 5], 0) << "the last pixel of the top row";
    EXPECT_EQ(bits[16], 0xAB) << "beyond the rows nothing is touched";
    EXPECT_EQ(bits[claimed - 1], 0xAB);
}

TEST(GdiDibTest, AScreenSnapshotHoldsWhatIsOnTheScreen) {
    // A window of one colour, painted and handed to the display.
    HWND window = ::CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE, 50, 60, 40,
                                    30, nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    // The control paints itself first; the colour goes over that.
    ::UpdateWindow(window);
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    HDC dc = ::GetDC(window);
    HBRUSH brush = ::CreateSolidBrush(RGB(200, 100, 50));
    RECT all{0, 0, 40, 30};
    ::FillRect(dc, &all, brush);
    ::DeleteObject(brush);
    ::ReleaseDC(window, dc);
    ::GdiFlush();
    CGdiDib shot;
    const RECT area{60, 70, 80, 80};
    // The display has the colour once Wine hands it over, when this thread
    // looks at its queue.
    EXPECT_TRUE(kit::WaitFor("the screen to show the colour", [&] {
        ::GetQueueStatus(QS_ALLINPUT);
        if (!shot.CaptureScreen(area)) return false;
        const std::vector<uint8_t>& rows = shot.Dib().Bits();
        return rows[0] == 50 && rows[1] == 100 && rows[2] == 200;
    }));
    ASSERT_FALSE(shot.Dib().Bits().empty());
    const CDibSize size = shot.Dib().GetDimensions();
    EXPECT_EQ(size.cx, 20);
    EXPECT_EQ(size.cy, 10);
    EXPECT_EQ(shot.Dib().Header().bitCount, 24);
    EXPECT_EQ(shot.Dib().ColorCount(), 0u);
    ::DestroyWindow(window);

    const CDib before = shot.Dib();
    EXPECT_FALSE(shot.CaptureScreen(RECT{10, 10, 10, 20})) << "an empty area";
    EXPECT_EQ(shot.Dib().Bits(), before.Bits()) << "keeps the picture it had";
}

}  // namespace
