/*
 * Checks the conversion between stored lengths, which count at 96 dpi, and device lengths at
 * another resolution. Tables pin the rounding in each direction, and a sweep then checks that
 * storing undoes displaying. The remaining tests cover the ends of the int32_t range, rectangles
 * and fonts.
 */
#include "base/display_scale.h"

#include <gtest/gtest.h>

namespace {

// Halves round away from zero: 5 at 144 dpi is 7.5 and gives 8, and -5 gives -8. A dpi of 0 or -1
// leaves the length as it is.
TEST(DisplayScale, StoredLengthsOnTheDisplay) {
    const struct {
        int32_t dpi, stored, device;
    } cases[] = {
        {96, 200, 200}, {96, -12, -12}, {144, 200, 300}, {144, 12, 18},   {144, -12, -18}, {144, 5, 8},
        {144, -5, -8},  {144, 1, 2},    {144, 0, 0},     {192, 200, 400}, {192, -12, -24}, {192, 5, 10},
        {120, 12, 15},  {120, 5, 6},    {120, 18, 23},   {168, 12, 21},   {0, 17, 17},     {-1, 17, 17},
    };
    for (const auto& c : cases) {
        const CDisplayScale scale(c.dpi);
        EXPECT_EQ(scale.ToDevice(c.stored), c.device) << c.dpi << " dpi, " << c.stored;
    }
}

TEST(DisplayScale, DeviceLengthsStored) {
    const struct {
        int32_t dpi, device, stored;
    } cases[] = {
        {144, 300, 200}, {144, 301, 201}, {144, 299, 199}, {144, -18, -12}, {144, 8, 5},
        {192, 400, 200}, {192, 401, 201}, {192, 402, 201}, {120, 23, 18},   {96, 77, 77},
    };
    for (const auto& c : cases) {
        const CDisplayScale scale(c.dpi);
        EXPECT_EQ(scale.ToStored(c.device), c.stored) << c.dpi << " dpi, " << c.device;
    }
}

// Rounding to the display errs by at most half a device unit, which above the base dpi is less
// than half a stored unit, so rounding back finds v again. Below the base dpi several stored
// lengths would share one device length.
TEST(DisplayScale, AStoredLengthComesBackFromTheDisplayExactly) {
    for (int32_t dpi = kBaseDpi; dpi <= 5 * kBaseDpi; ++dpi) {
        const CDisplayScale scale(dpi);
        for (int32_t v = -3000; v <= 3000; ++v) ASSERT_EQ(scale.ToStored(scale.ToDevice(v)), v) << dpi << " dpi, " << v;
    }
}

TEST(DisplayScale, FromFilesTheLargestLengthsStayInRange) {
    const CDisplayScale scale(192);
    EXPECT_EQ(scale.ToDevice(INT32_MAX), INT32_MAX);
    EXPECT_EQ(scale.ToDevice(INT32_MIN), INT32_MIN);
    EXPECT_EQ(scale.ToStored(INT32_MIN), INT32_MIN / 2);
}

TEST(DisplayScale, ARectangleKeepsItsPlaceAndScalesItsSize) {
    const CDisplayScale scale(144);
    // The corner stays at (100, -50); the width 200 becomes 300 and the height 100 becomes 150.
    EXPECT_EQ(scale.ToDevice(CRect{100, -50, 300, 50}), (CRect{100, -50, 400, 100}));
    EXPECT_EQ(scale.ToStored(CRect{100, -50, 400, 100}), (CRect{100, -50, 300, 50}));
    EXPECT_EQ(CDisplayScale(192).ToDevice(CRect{-1920, 0, -1720, 161}), (CRect{-1920, 0, -1520, 322}));
}

TEST(DisplayScale, AFontScalesItsHeightAndWidthOnly) {
    CLogFont font;
    font.height = -12;
    font.width = 6;
    font.weight = 700;
    font.SetFaceName("IPAGothic");
    const CLogFont big = CDisplayScale(144).ToDevice(font);
    EXPECT_EQ(big.height, -18);
    EXPECT_EQ(big.width, 9);
    // With the two scaled fields put back, one comparison covers the other fields too.
    CLogFont rest = big;
    rest.height = font.height;
    rest.width = font.width;
    EXPECT_EQ(rest, font);
    EXPECT_EQ(CDisplayScale().ToDevice(font), font);
}

}  // namespace
