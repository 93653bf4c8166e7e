/*
 * Checks how the distance between a target and a reference moment becomes the text of a countdown.
 * A written body goes through ExpandMacro, or a ready target goes straight to CountdownText. The
 * distance selects one of the wordings in CSettings, where "@" takes days, "#" hours and "$"
 * minutes. Time left is rounded up to whole minutes and time passed is rounded down, so the target
 * counts as reached for its first 59 seconds.
 */
#include "timekeeping/countdown.h"

#include <gtest/gtest.h>

#include "settings/settings.h"
#include "tests/support/moments.h"
#include "timekeeping/macros.h"

namespace {

// A Wednesday, so the coming Monday is 30 December, five days ahead.
const CDateTime kRef = At(2002, 12, 25, 16, 0, 0);

TEST(CountdownText, DateAndTimeBodies) {
    const CSettings defaults;
    struct Case {
        const char* body;
        const char* expected;
    } cases[] = {
        {"2002/12/28", "あと 3日"},
        {"2002/12/25", "当日"},
        {"2002/12/23", "2日経過"},
        {"18:30", "あと 2時間 30分"},
        {"16:00", "指定時刻"},
        {"15:55", "5分経過"},
        {"2002/12/27 10:00", "あと 1日と 18時間"},
        {"2002/12/24 12:00", "1日と 4時間経過"},
        {"9998/12/25", "当日"},                  // this year's occurrence
        {"9997/1/25 12:00", "4時間 0分経過"},    // this month's
        {"9996/1/7 16:00", "あと 5日と 0時間"},  // the coming Monday
    };
    // A body with only a time means that time on the day of kRef: 15:55 is five minutes past, not
    // almost a day ahead.
    for (const Case& c : cases)
        EXPECT_EQ(ExpandMacro(c.body, kRef, CDateTime::NoAlarm(), defaults), c.expected) << c.body;
}

TEST(CountdownText, AroundTheTarget) {
    const CSettings defaults;
    const CDateTime target = At(2002, 12, 25, 16, 0, 0);
    struct Case {
        int secondsBefore;  // negative: after the target
        const char* expected;
    } cases[] = {
        {59, "あと 1分"},
        {60, "あと 1分"},
        {61, "あと 2分"},
        {1, "あと 1分"},
        {0, "指定時刻"},
        {-59, "指定時刻"},
        {-60, "1分経過"},
        {600, "あと 10分"},  // exactly ten minutes
        {601, "あと 11分"},
        {2 * 3600 + 59 * 60 + 1, "あと 3時間 0分"},
        {2 * 3600 + 59 * 60, "あと 2時間 59分"},
        {-(59 * 60 + 59), "59分経過"},
        {-3600, "1時間 0分経過"},
        {86400, "あと 1日と 0時間"},
        {86399, "あと 1日と 0時間"},  // 1440 started minutes
        {86340, "あと 23時間 59分"},
        {-86400, "1日と 0時間経過"},
    };
    // The target stays fixed and the present moves, hence the minus sign: 61 puts the present 61
    // seconds before the target, which rounds up to two minutes.
    for (const Case& c : cases)
        EXPECT_EQ(CountdownText(target, target.AddSeconds(-c.secondsBefore), defaults), c.expected) << c.secondsBefore;
}

// A target without a time is compared by calendar day. At 23:59 on the 25th the 26th is one minute
// away but still counts as a day, and one second into the 25th the 24th is already a day past.
TEST(CountdownText, DateTargetsCountWholeDays) {
    const CSettings defaults;
    EXPECT_EQ(CountdownText(At(2002, 12, 26), At(2002, 12, 25, 23, 59), defaults), "あと 1日");
    EXPECT_EQ(CountdownText(At(2002, 12, 25), At(2002, 12, 25, 23, 59, 59), defaults), "当日");
    EXPECT_EQ(CountdownText(At(2002, 12, 24), At(2002, 12, 25, 0, 0, 1), defaults), "1日経過");
}

TEST(CountdownText, FarTargetsUseSixtyFourBits) {
    CSettings s;
    // 100-01-01 is day -657434 and 9999-12-31 day 2958465: 3615899 days apart.
    EXPECT_EQ(CountdownText(At(9999, 12, 31, 12), At(100, 1, 1, 12), s), "あと 3615899日と 0時間");
    EXPECT_EQ(CountdownText(At(100, 1, 1, 12), At(9999, 12, 31, 12), s), "3615899日と 0時間経過");
    EXPECT_EQ(CountdownText(At(9999, 12, 31), At(100, 1, 1, 12), s), "あと 3615899日");
    // With neither "@" nor "#" in the wording, the days end up in the minutes: 3615899 * 1440 =
    // 5206894560, more than 32 bits can hold.
    s.restDate = "あと $分";
    EXPECT_EQ(CountdownText(At(9999, 12, 31, 12), At(100, 1, 1, 12), s), "あと 5206894560分");
}

TEST(CountdownText, Wordings) {
    struct Case {
        std::string CSettings::*field;
        const char* wording;
        CDateTime target;
        const char* expected;
    } cases[] = {
        // A unit the wording leaves out carries into the next smaller one.
        {&CSettings::restHour, "あと $分", At(2002, 12, 25, 18, 30), "あと 150分"},
        {&CSettings::restDate, "あと #時間", At(2002, 12, 27, 10, 0), "あと 42時間"},
        {&CSettings::restDate, "あと @日", At(2002, 12, 27, 10, 0), "あと 1日"},
        {&CSettings::passDate, "$分経過", At(2002, 12, 24, 12, 0), "1680分経過"},
        // Only the first of each placeholder is replaced.
        {&CSettings::rest, "@日@", At(2002, 12, 28), "3日@"},
        {&CSettings::restHour, "#:$:#:$", At(2002, 12, 25, 18, 30), "2:30:#:$"},
        // Date targets fill only "@".
        {&CSettings::rest, "@ # $", At(2002, 12, 28), "3 # $"},
        {&CSettings::today, "★ 当日 ★", At(2002, 12, 25), "★ 当日 ★"},
        {&CSettings::restMinute, "１時間を切りました", At(2002, 12, 25, 16, 30), "１時間を切りました"},
        {&CSettings::pass, "100% @", At(2002, 12, 20), "100% 5"},
        // "　" is 81 40: its trail byte is not a placeholder.
        {&CSettings::rest, "あと　@日", At(2002, 12, 28), "あと　3日"},
        {&CSettings::rest, "　", At(2002, 12, 28), "　"},
        {&CSettings::now, "", At(2002, 12, 25, 16, 0), ""},
    };
    for (const Case& c : cases) {
        CSettings s;
        // Only this wording differs from the defaults. It must be the one that the distance to
        // kRef selects, or the case would test nothing: 2.5 hours ahead selects restHour, 42 hours
        // ahead restDate.
        s.*c.field = c.wording;
        EXPECT_EQ(CountdownText(c.target, kRef, s), c.expected) << c.wording;
    }
}

TEST(CountdownText, RepeatingBodyWithoutAnOccurrence) {
    const CSettings defaults;
    // There is no 31 April; the body stays as written.
    EXPECT_EQ(ExpandMacro("9997/1/31", At(2003, 4, 10, 9), CDateTime::NoAlarm(), defaults), "9997/1/31");
    // The empty string stands for a missing occurrence here, but it is not proof of one: an empty
    // wording gives the same result.
    EXPECT_EQ(CountdownText(CDateTime::FromParts(9997, 1, 31), At(2003, 4, 10, 9), defaults), "");
}

}  // namespace
