/*
 * Checks the Japanese holiday rules against known dates, and the calendar colours that build on
 * them. Two questions are kept apart: whether a day is off at all, which includes substitute days
 * and days between two holidays, and whether it is a national holiday in its own right. Both take
 * the weekday from the caller, so small helpers work it out from the date first. The colour test
 * then adds weekends and the current day.
 */
#include "timekeeping/holidays.h"

#include <gtest/gtest.h>

#include "base/datetime.h"
#include "timekeeping/day_colours.h"

namespace {

// The weekday must belong to the date, as the rules take it as given; Sunday is 1 and Monday is 2.
bool DayOff(int y, int m, int d) {
    return IsHolidayOrSubstitute(y, m, d, CDateTime::FromParts(y, m, d).GetDayOfWeek());
}

// The last argument, when true, skips the holidays that are fixed to a Monday; here they are
// included.
bool National(int y, int m, int d) {
    return IsHoliday(y, m, d, CDateTime::FromParts(y, m, d).GetDayOfWeek(), false);
}

struct Day {
    int y, m, d;
    bool off;
};

// Days off and working days as the calendars of those years show them.
TEST(Holidays, RealCalendars) {
    // Many rows come in pairs around a change of the rules. On 6 May 2008 the substitute for
    // Sunday the 4th moves past the holiday on the 5th. On 22 September 2009 the day is off
    // because it lies between two holidays, while the same date in 2003 is not. A holiday on a
    // Saturday has no substitute: 24 September 2012 is a working day.
    const Day days[] = {
        {1940, 1, 1, false},   {1947, 11, 3, false},  {1948, 11, 3, true},
        {1973, 4, 30, true},  // the first substitute holiday
        {1985, 5, 4, false},  // before the citizens' holiday
        {1988, 5, 4, true},    {1990, 1, 1, true},    {1990, 1, 15, true},
        {1990, 2, 12, true},   {1990, 3, 21, true},   {1990, 4, 30, true},
        {1990, 5, 4, true},    {1990, 9, 24, true},   {1990, 11, 12, true},
        {1990, 12, 24, true},  {1990, 10, 11, false}, {1993, 6, 9, true},
        {1996, 7, 20, true},   {1995, 7, 20, false},  {1997, 7, 21, true},
        {1998, 1, 15, true},   {1998, 5, 4, true},    {1999, 10, 11, true},
        {1999, 1, 11, false},  {2000, 1, 10, true},   {2000, 1, 15, false},
        {2000, 10, 9, true},   {2000, 10, 10, false}, {2001, 9, 24, true},
        {2001, 12, 24, true},  {2002, 5, 4, true},    {2002, 5, 7, false},
        {2002, 7, 20, true},   {2002, 9, 16, true},   {2002, 9, 17, false},
        {2003, 7, 21, true},   {2003, 7, 20, false},  {2003, 9, 15, true},
        {2003, 9, 22, false},  {2005, 1, 10, true},   {2005, 12, 23, true},
        {2006, 5, 4, true},    {2007, 4, 30, true},   {2007, 5, 7, false},
        {2008, 5, 6, true},    {2009, 5, 6, true},    {2009, 9, 22, true},
        {2010, 3, 22, true},   {2012, 9, 22, true},   {2012, 9, 24, false},
        {2013, 5, 6, true},    {2014, 11, 24, true},  {2015, 9, 22, true},
        {2015, 8, 11, false},  {2016, 8, 11, true},   {2018, 2, 23, false},
        {2018, 12, 24, true},  {2019, 2, 23, false},  {2019, 4, 30, true},
        {2019, 5, 1, true},    {2019, 5, 2, true},    {2019, 5, 6, true},
        {2019, 8, 12, true},   {2019, 10, 14, true},  {2019, 10, 22, true},
        {2019, 12, 23, false}, {2020, 2, 24, true},   {2020, 3, 21, false},
        {2020, 7, 20, false},  {2020, 7, 23, true},   {2020, 7, 24, true},
        {2020, 8, 10, true},   {2020, 8, 11, false},  {2020, 9, 21, true},
        {2020, 9, 22, true},   {2020, 10, 12, false}, {2021, 7, 19, false},
        {2021, 7, 22, true},   {2021, 7, 23, true},   {2021, 8, 9, true},
        {2021, 8, 11, false},  {2021, 9, 20, true},   {2021, 9, 23, true},
        {2021, 10, 11, false}, {2022, 7, 18, true},   {2022, 10, 10, true},
        {2023, 1, 2, true},    {2024, 2, 12, true},   {2024, 2, 23, true},
        {2024, 9, 23, true},   {2025, 11, 24, true},  {2026, 3, 21, false},
        {2026, 5, 6, true},    {2026, 9, 21, true},   {2026, 9, 22, true},
        {2026, 9, 23, true},   {2027, 7, 19, true},   {2030, 1, 14, true},
        {2030, 2, 11, true},   {2030, 12, 23, false},
    };
    for (const Day& d : days) EXPECT_EQ(DayOff(d.y, d.m, d.d), d.off) << d.y << "-" << d.m << "-" << d.d;
}

// National holidays proper: substitute and citizens' holidays are not.
TEST(Holidays, NationalHolidaysExcludeSubstitutes) {
    EXPECT_TRUE(National(2019, 5, 1));
    // Off only because it lies between 29 April and 1 May.
    EXPECT_FALSE(National(2019, 4, 30));
    // The Monday after an equinox that fell on a Sunday: a day off, but not a national holiday.
    EXPECT_FALSE(National(2001, 9, 24));
    EXPECT_TRUE(National(2020, 2, 23));
    EXPECT_FALSE(National(2020, 2, 24));
    // The Monday rules apply to Mondays only, and not when skipped.
    EXPECT_TRUE(IsHoliday(2000, 1, 10, 2, false));
    EXPECT_FALSE(IsHoliday(2000, 1, 10, 2, true));
    // The equinox is no Monday rule, so the flag does not remove it, even though this one falls on
    // a Sunday.
    EXPECT_TRUE(IsHoliday(2001, 9, 23, 1, true));
    // Day 0 is no date and must give false rather than match a rule.
    EXPECT_FALSE(IsHoliday(2002, 3, 0, 1, false));
}

TEST(Holidays, EquinoxDays) {
    struct Equinox {
        int year, vernal, autumnal;
    } years[] = {
        // Before 1980 the count of leap years is negative and truncated.
        {1955, 21, 24}, {1960, 20, 23}, {1964, 20, 23}, {1977, 21, 23}, {1978, 21, 23}, {1979, 21, 24},
        {1990, 21, 23}, {1992, 20, 23}, {1996, 20, 23}, {2001, 20, 23}, {2002, 21, 23}, {2004, 20, 23},
        {2011, 21, 23}, {2012, 20, 22}, {2013, 20, 23}, {2016, 20, 22}, {2019, 21, 23}, {2020, 20, 22},
        {2021, 20, 23}, {2023, 21, 23}, {2024, 20, 22}, {2025, 20, 23}, {2026, 20, 23},
    };
    for (const Equinox& e : years) {
        EXPECT_TRUE(National(e.year, 3, e.vernal)) << e.year;
        // The days on both sides are checked too, so an equinox that is off by one cannot pass.
        EXPECT_FALSE(National(e.year, 3, e.vernal - 1)) << e.year;
        EXPECT_FALSE(National(e.year, 3, e.vernal + 1)) << e.year;
        EXPECT_TRUE(National(e.year, 9, e.autumnal)) << e.year;
        // The day before is not checked for autumn, as it may be a holiday itself: in 2020 the
        // equinox is the 22nd and the third Monday of September the 21st.
        EXPECT_FALSE(National(e.year, 9, e.autumnal + 1)) << e.year;
    }
    // The first year of the law already has its autumn equinox, on the 23rd.
    EXPECT_TRUE(National(1948, 9, 23));
    EXPECT_FALSE(National(1948, 9, 24));
    // The approximations do not reach these years, nor did the law.
    for (int d = 1; d <= 31; ++d) {
        // Every day of March is tried, so no equinox may turn up on a wrong day either.
        EXPECT_FALSE(National(2200, 3, d)) << d;
        EXPECT_FALSE(National(1930, 3, d)) << d;
    }
}

TEST(DayColours, ColoursOfDays) {
    using namespace day_colours;
    // Has a time of day, because only the date may decide whether a day is today.
    const CDateTime today = CDateTime::FromParts(2002, 12, 25, 15, 30);
    struct Case {
        int y, m, d;
        ColorRef ground, text;
    } cases[] = {
        {2002, 5, 4, kWhite, kRed},                                    // a Saturday, but a holiday
        {2000, 1, 15, kWhite, kBlue},                                  // a Saturday
        {2001, 9, 24, kWhite, kRed},                                   // substitute holiday
        {2002, 12, 24, kWhite, kBlack}, {2002, 12, 22, kWhite, kRed},  // a Sunday
        {2002, 12, 25, kGreen, kBlack},                                // today
    };
    // Ground and text are independent: the ground tells whether the day is today, the text what
    // kind of day it is. A holiday outranks Saturday, so 4 May 2002 is red and not blue.
    for (const Case& c : cases) {
        CDayColours colours = DayColours(c.y, c.m, c.d, today);
        EXPECT_EQ(colours.ground, c.ground) << c.m << "/" << c.d;
        EXPECT_EQ(colours.text, c.text) << c.m << "/" << c.d;
    }
    // One second before midnight still counts as the same day, and today's ground leaves the
    // Sunday red in place.
    CDayColours sundayToday = DayColours(2002, 12, 22, CDateTime::FromParts(2002, 12, 22, 23, 59, 59));
    EXPECT_EQ(sundayToday.ground, kGreen);
    EXPECT_EQ(sundayToday.text, kRed);
    // 2003 has no 29 February; such a date must still give a usable ground, never that of today.
    CDayColours invalid = DayColours(2003, 2, 29, today);
    EXPECT_EQ(invalid.ground, kWhite);
}

}  // namespace
