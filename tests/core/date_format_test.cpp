/*
 * Checks the text that FormatDateTime() makes from a strftime-like format and a moment. The
 * conversion behaves as two passes: extra codes such as the era year %e and the English names are
 * replaced first, and the result is then read again for the standard codes. Japanese characters
 * take two bytes each, which matters where a limit cuts the text. A moment that is not usable
 * gives an empty text.
 */
#include "timekeeping/date_format.h"

#include <gtest/gtest.h>

#include "base/cp932.h"

namespace {

// Wednesday 25 December 2002, 09:05:07.
const CDateTime kRef = CDateTime::FromParts(2002, 12, 25, 9, 5, 7);

struct Case {
    const char* format;
    const char* expected;
};

// The "%%" rows show the order of the passes. In "%%e" the first pass finds "%e" behind a plain
// percent and leaves "%14"; the second drops the unknown "%1" and keeps "4". An unknown code gives
// nothing, with or without "#", and so does a percent at the end.
TEST(FormatDateTime, ConversionsAtTheReferenceTime) {
    const Case cases[] = {
        {"%y/%m/%d %v %H:%M", "02/12/25 Wed 09:05"},
        {"H%e.%m.%d", "H14.12.25"},
        {"平成 %e年 %#m月 %#d日", "平成 14年 12月 25日"},
        {"%t %#d", "Dec 25"},
        {"%T", "December"},
        {"%#m/%#d %V", "12/25 Wednesday"},
        {"hello", "hello"},
        {"%Q", ""},
        {"abc%", "abc"},
        {"abc%#", "abc"},
        {"%a", "水"},
        {"%A", "水曜日"},
        {"%#a", "水"},
        {"%b %B", "12月 12月"},
        {"%c", "2002/12/25 9:05:07"},
        {"%#c", "2002年12月25日 9:05:07"},
        {"%x", "2002/12/25"},
        {"%#x", "2002年12月25日"},
        {"%X", "9:05:07"},
        {"%p", "午前"},
        {"%I %#I", "09 9"},
        {"%j %#j", "359 359"},
        {"%S %#S", "07 7"},
        {"%M %#M %#H", "05 5 9"},
        {"%w", "3"},
        {"%U %W", "51 51"},
        {"%y %#y %Y %#Y", "02 2 2002 2002"},
        {"[%z%Z]", "[]"},
        {"a%%b", "a%b"},
        {"100%%", "100"},  // the trailing "%" goes first; the lone one left produces nothing
        {"%%", ""},
        {"%%e", "4"},   // "%" then the era year 14; "%1" is unknown
        {"%%t", "ec"},  // "%Dec", and "%D" is unknown
        {"%#t", ""},    // extra codes take no flag
        {"a%#%b", "a%b"},
        {"%表x", "x"},  // an unknown double-byte code is consumed whole
        {"%#表", ""},
        {"表%d", "表25"},
        {"ボ%m", "ボ12"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.format, kRef), c.expected) << c.format;
}

// %e is the year less 1988 with no lower limit, so 1988 gives 0 and 1985 gives -3. %U counts weeks
// from the first Sunday and %W from the first Monday: Sunday 1 January 2006 is in week 01 for one
// and 00 for the other.
TEST(FormatDateTime, DependsOnTheMoment) {
    struct TimedCase {
        CDateTime t;
        const char* format;
        const char* expected;
    } cases[] = {
        {CDateTime::FromParts(2003, 1, 5), "%#m/%#d", "1/5"},
        {CDateTime::FromParts(2003, 1, 6), "%#m/%#d %v", "1/6 Mon"},
        {CDateTime::FromParts(1988, 6, 1), "%e", "0"},
        {CDateTime::FromParts(1985, 6, 1), "%e", "-3"},
        {CDateTime::FromParts(2002, 12, 25, 0, 0), "%H %I %p", "00 12 午前"},
        {CDateTime::FromParts(2002, 12, 25, 12, 0), "%H %I %p", "12 12 午後"},
        {CDateTime::FromParts(2002, 12, 25, 13, 0), "%H %I %p", "13 01 午後"},
        {CDateTime::FromParts(2002, 1, 1), "%U %W %j", "00 00 001"},  // a Tuesday
        {CDateTime::FromParts(2002, 1, 7), "%U %W %#j", "01 01 7"},   // the first Monday
        {CDateTime::FromParts(2006, 1, 1), "%U %W %a", "01 00 日"},   // a Sunday
        {CDateTime::FromParts(2004, 12, 31), "%j %A %b", "366 金曜日 12月"},
        {CDateTime::FromParts(2003, 3, 9), "%#c", "2003年3月9日 0:00:00"},
        {CDateTime::FromParts(2003, 3, 9), "%x %B", "2003/03/09 3月"},
    };
    for (const TimedCase& c : cases) EXPECT_EQ(FormatDateTime(c.format, c.t), c.expected) << c.format;
}

TEST(FormatDateTime, WeekdayAndMonthNames) {
    const char* shortJa[] = {"日", "月", "火", "水", "木", "金", "土"};
    const char* longJa[] = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
    const char* shortEn[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const char* longEn[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // 2002-12-22 was a Sunday.
    for (int i = 0; i < 7; ++i) {
        // Days 22 to 28 stay inside December. FromParts() does not roll a day past the end of the
        // month over into the next.
        CDateTime t = CDateTime::FromParts(2002, 12, 22 + i);
        EXPECT_EQ(FormatDateTime("%a", t), shortJa[i]);
        EXPECT_EQ(FormatDateTime("%A", t), longJa[i]);
        EXPECT_EQ(FormatDateTime("%v", t), shortEn[i]);
        EXPECT_EQ(FormatDateTime("%V", t), longEn[i]);
        EXPECT_EQ(FormatDateTime("%w", t), std::to_string(i));
    }
    const char* shortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* longMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
    for (int m = 1; m <= 12; ++m) {
        CDateTime t = CDateTime::FromParts(2002, m, 1);
        EXPECT_EQ(FormatDateTime("%t|%T|%b|%B", t), std::string(shortMonths[m - 1]) + "|" + longMonths[m - 1] + "|" +
                                                        std::to_string(m) + "月|" + std::to_string(m) + "月");
    }
}

TEST(FormatDateTime, CutOnACharacterBoundary) {
    // The single "a" shifts the double-byte characters by one, so that the limit of 128 falls
    // inside one of them. Without it 64 characters would fill the limit exactly and no character
    // would be at risk.
    std::string format = "a";
    for (int i = 0; i < 30; ++i) format += "%A";
    std::string out = FormatDateTime(format, kRef, 128);
    // 1 + 21 * 6 bytes fit; the next double-byte character would end at 129.
    std::string expected = "a";
    for (int i = 0; i < 21; ++i) expected += "水曜日";
    EXPECT_EQ(out, expected);
    EXPECT_EQ(out.size(), 127u);
    // The limit is the number of bytes returned, with none kept back for a terminator: "20021225"
    // becomes "20021".
    EXPECT_EQ(FormatDateTime("%Y%m%d", kRef, 5), "20021");
}

// Plain text is dropped too: the "x" does not appear.
TEST(FormatDateTime, UnusableMomentsGiveNothing) {
    EXPECT_EQ(FormatDateTime("x%Y", CDateTime(0.0, CDateTime::EStatus::null)), "");
    EXPECT_EQ(FormatDateTime("x%Y", CDateTime(1e300)), "");
    EXPECT_EQ(FormatDateTime("x%Y", CDateTime::FromParts(2003, 2, 29)), "");
}

}  // namespace
