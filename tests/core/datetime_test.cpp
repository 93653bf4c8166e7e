/*
 * Checks CDateTime, which holds a moment as days since 30 December 1899, with the time of day as
 * the fraction and a status beside it. Conversion, ordering and arithmetic are tried on both sides
 * of that day, because the numbers below zero do not grow evenly with time.
 */
#include "base/datetime.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(DateTime, KnownSerialNumbers) {
    EXPECT_DOUBLE_EQ(CDateTime::FromParts(1899, 12, 30).Value(), 0.0);
    EXPECT_DOUBLE_EQ(CDateTime::FromParts(1900, 1, 1).Value(), 2.0);
    // 18:00 is three quarters of a day, hence the .75.
    EXPECT_DOUBLE_EQ(CDateTime::FromParts(2002, 12, 25, 18, 0).Value(), 37615.75);
    EXPECT_DOUBLE_EQ(CDateTime::NoAlarm().Value(), -657434.0);
    // Before the epoch the fraction still adds time.
    EXPECT_DOUBLE_EQ(CDateTime::FromParts(1899, 12, 29, 6, 0).Value(), -1.25);
}

// dow runs from 1 for Sunday to 7 for Saturday. The rows include both ends of the calendar, 1
// January 100 and 31 December 9999.
TEST(DateTime, PartsRoundTrip) {
    struct Case {
        int y, mo, d, h, mi, s, dow;
    } cases[] = {
        {2002, 12, 25, 9, 5, 7, 4},    {1899, 12, 30, 0, 0, 0, 7},    {1899, 12, 29, 6, 0, 0, 6},
        {100, 1, 1, 0, 0, 0, 6},       {9999, 12, 31, 23, 59, 59, 6}, {2024, 2, 29, 12, 0, 0, 5},
        {2026, 12, 18, 23, 59, 59, 6},
    };
    for (const Case& c : cases) {
        CDateTime t = CDateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s);
        ASSERT_TRUE(t.IsValid()) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(t.GetYear(), c.y);
        EXPECT_EQ(t.GetMonth(), c.mo);
        EXPECT_EQ(t.GetDay(), c.d);
        EXPECT_EQ(t.GetHour(), c.h);
        EXPECT_EQ(t.GetMinute(), c.mi);
        EXPECT_EQ(t.GetSecond(), c.s);
        EXPECT_EQ(t.GetDayOfWeek(), c.dow) << c.y << "-" << c.mo << "-" << c.d;
    }
}

TEST(DateTime, InvalidParts) {
    EXPECT_FALSE(CDateTime::FromParts(2023, 2, 29).IsValid());
    EXPECT_FALSE(CDateTime::FromParts(99, 12, 31).IsValid());
    EXPECT_FALSE(CDateTime::FromParts(2023, 13, 1).IsValid());
    EXPECT_FALSE(CDateTime::FromParts(2023, 1, 1, 24, 0).IsValid());
    EXPECT_EQ(CDateTime::FromParts(2023, 4, 31).GetStatus(), CDateTime::EStatus::invalid);
}

// 18:00 has the smaller number, -1.75, yet is later than 6:00 at -1.25. Comparing the raw values
// would turn the order round.
TEST(DateTime, OrderingIsLinearAcrossTheEpoch) {
    CDateTime a = CDateTime::FromParts(1899, 12, 29, 6, 0);   // -1.25
    CDateTime b = CDateTime::FromParts(1899, 12, 29, 18, 0);  // -1.75
    EXPECT_LT(a, b);
    EXPECT_LT(CDateTime::NoAlarm(), a);
    EXPECT_LT(b, CDateTime::FromParts(1899, 12, 30, 0, 0));
}

TEST(DateTime, Arithmetic) {
    CDateTime t = CDateTime::FromParts(2002, 12, 31, 23, 59, 30);
    CDateTime u = t.AddSeconds(45);
    EXPECT_EQ(u.GetYear(), 2003);
    EXPECT_EQ(u.GetMonth(), 1);
    EXPECT_EQ(u.GetSecond(), 15);
    EXPECT_EQ(t.DateOnly(), CDateTime::FromParts(2002, 12, 31));
    // Cutting the fraction off -1.25 leaves -1, the right day; rounding down would give -2.
    EXPECT_EQ(CDateTime::FromParts(1899, 12, 29, 6, 0).DateOnly(), CDateTime::FromParts(1899, 12, 29));
    EXPECT_FALSE(CDateTime::FromParts(9999, 12, 31).AddDays(1).IsValid());
}

// A value built from a bare number can lie outside the years 100 to 9999, so the range counts as
// well as the status. NaN compares false with both limits, and a test for being outside them would
// let it through.
TEST(DateTime, UsableOnlyWithinTheCalendar) {
    EXPECT_TRUE(CDateTime::FromParts(2002, 12, 25).IsUsable());
    EXPECT_TRUE(CDateTime::NoAlarm().IsUsable());
    EXPECT_FALSE(CDateTime::FromParts(2023, 2, 29).IsUsable());
    EXPECT_FALSE(CDateTime(0.0, CDateTime::EStatus::null).IsUsable());
    EXPECT_FALSE(CDateTime(1e300).IsUsable());
    EXPECT_FALSE(CDateTime(-657435.0).IsUsable());  // 99-12-31
    EXPECT_FALSE(CDateTime(2958466.0).IsUsable());  // 10000-01-01
    EXPECT_FALSE(CDateTime(std::numeric_limits<double>::quiet_NaN()).IsUsable());
}

}  // namespace
