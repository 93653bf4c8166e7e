/*
 * Checks the state behind the alarm page: a stored CDateTime becomes a CState of texts and flags,
 * is edited, and becomes a CDateTime again. Load fills the state, ChooseKind and SetTimeSpecified
 * change it as the controls would, and Normalise settles which fields the kind keeps and turns
 * their texts into numbers. IsValidEntry and Store are called here after Normalise, while Result
 * takes a loaded state with or without it. The kind lives in the year of the stored value: 9996 is
 * a weekday pattern, 9997 monthly, 9998 yearly.
 */
#include "dialogs/alarm_page.h"

#include <gtest/gtest.h>

#include "records/memo_record.h"
#include "tests/support/moments.h"

namespace alarm_page {
namespace {

// Empty fields default from this moment, so the tests expect 2026, 12, 18 for a date and 23, 27
// for a ticked time. The 41 seconds must not turn up in a stored value.
const CDateTime kNow = At(2026, 12, 18, 23, 27, 41);

// Loading: the kind, the fields and the time check box of stored values.
struct CLoadCase {
    const char* what;
    CDateTime value;
    // patternIndex counts from 0 while the stored day counts from 1, so 9996-01-12 loads as 11.
    int kind, timeSpecified, patternIndex;
    const char *year, *month, *day, *hour, *minute;
};

// Midnight is read as no time given: 2027-03-04 00:00 leaves the check box clear, 00:05 sets it.
// The no-alarm value is the date 100-01-01 00:00, which is why its fields hold 100, 1, 1 until
// Normalise empties them.
TEST(AlarmPageLoad, EachKindComesWithItsFields) {
    const CLoadCase cases[] = {
        {"no alarm", CDateTime::NoAlarm(), kNone, 0, 0, "100", "1", "1", "0", "0"},
        {"once at 01:05", At(2027, 3, 4, 1, 5), kOnce, 1, 0, "2027", "3", "4", "1", "5"},
        {"once at 02:03", At(2027, 3, 4, 2, 3), kOnce, 1, 0, "2027", "3", "4", "2", "3"},
        {"once at 00:00", At(2027, 3, 4), kOnce, 0, 0, "2027", "3", "4", "0", "0"},
        {"once at 00:05", At(2027, 3, 4, 0, 5), kOnce, 1, 0, "2027", "3", "4", "0", "5"},
        {"yearly", At(9998, 2, 28, 7, 30), kYearly, 1, 0, "9998", "2", "28", "7", "30"},
        {"monthly", At(9997, 1, 25), kMonthly, 0, 0, "9997", "1", "25", "0", "0"},
        {"weekday 土", At(9996, 1, 12, 18, 0), kWeekdays, 1, 11, "9996", "1", "12", "18", "0"},
        {"weekday 毎日", At(9996, 1, 1, 6, 45), kWeekdays, 1, 0, "9996", "1", "1", "6", "45"},
        // Not the no-alarm value: a null status is some other moment.
        {"null status", CDateTime(CDateTime::NoAlarm().Value(), CDateTime::EStatus::null), kOnce, 0, 0, "100", "1", "1",
         "0", "0"},
    };
    for (const CLoadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CState s = Load(c.value);
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_EQ(s.timeSpecified, c.timeSpecified);
        EXPECT_EQ(s.patternIndex, c.patternIndex);
        EXPECT_EQ(s.yearText, c.year);
        EXPECT_EQ(s.monthText, c.month);
        EXPECT_EQ(s.dayText, c.day);
        EXPECT_EQ(s.hourText, c.hour);
        EXPECT_EQ(s.minuteText, c.minute);
    }
}

// Normalising: what each kind keeps and defaults, in both directions the
// same rule.
struct CNormaliseCase {
    const char* what;
    CState in;
    // The texts left for display. What was typed is kept, so " 2027x" stays although its number is
    // 2027.
    const char *year, *month, *day, *hour, *minute;
    // The numbers behind those texts, with the reserved year and January filled in by kind: a
    // monthly 25 gives 9997, 1, 25 although its year and month texts are empty.
    int y, mo, d, h, mi, patternIndex;
};

// Builds a state as if the fields had been typed in. The numeric year to minute are not set here,
// so a test has to call Normalise before it relies on them.
CState Entry(int kind, int timeOn, int pattern, const char* y, const char* mo, const char* d, const char* h,
             const char* mi) {
    CState s;
    s.kind = kind;
    s.timeSpecified = timeOn;
    s.patternIndex = pattern;
    s.yearText = y;
    s.monthText = mo;
    s.dayText = d;
    s.hourText = h;
    s.minuteText = mi;
    return s;
}

// With the time on, an empty hour resets the minute too, so "" and "45" become "0" and "0", while
// an empty minute beside hour 9 counts as 0 and its text stays empty. Today stands in for an empty
// date field but not for a wrong one: "abc" gives 0. For weekdays the day is patternIndex + 1, so
// 11 gives 9996-01-12.
TEST(AlarmPageNormalise, EachKindKeepsItsFieldsAndDefaultsToToday) {
    const CNormaliseCase cases[] = {
        {"none empties everything", Entry(kNone, 1, 3, "2027", "3", "4", "5", "6"), "", "", "", "", "", 0, 0, 0, 0, 0,
         kNoPattern},
        {"once keeps its date", Entry(kOnce, 0, -1, "2027", "3", "4", "5", "6"), "2027", "3", "4", "", "", 2027, 3, 4,
         0, 0, -1},
        {"once defaults to today", Entry(kOnce, 0, -1, "", "", "", "", ""), "2026", "12", "18", "", "", 2026, 12, 18, 0,
         0, -1},
        {"once reads leading digits", Entry(kOnce, 1, -1, " 2027x", "+3", "4日", "07", "5"), " 2027x", "+3", "4日",
         "07", "5", 2027, 3, 4, 7, 5, -1},
        {"not a number is 0", Entry(kOnce, 1, -1, "abc", "-", "x", "a", "b"), "abc", "-", "x", "a", "b", 0, 0, 0, 0, 0,
         -1},
        {"yearly drops the year", Entry(kYearly, 0, -1, "2027", "2", "", "", ""), "", "2", "18", "", "", 9998, 2, 18, 0,
         0, -1},
        {"yearly defaults the month", Entry(kYearly, 0, -1, "", "", "9", "", ""), "", "12", "9", "", "", 9998, 12, 9, 0,
         0, -1},
        {"monthly keeps the day", Entry(kMonthly, 0, -1, "2027", "5", "25", "", ""), "", "", "25", "", "", 9997, 1, 25,
         0, 0, -1},
        {"monthly defaults the day", Entry(kMonthly, 0, -1, "", "", "", "", ""), "", "", "18", "", "", 9997, 1, 18, 0,
         0, -1},
        {"weekday takes the pattern", Entry(kWeekdays, 1, 11, "2027", "5", "25", "18", "30"), "", "", "", "18", "30",
         9996, 1, 12, 18, 30, 11},
        {"empty hour sets both to 0", Entry(kOnce, 1, -1, "2027", "1", "2", "", "45"), "2027", "1", "2", "0", "0", 2027,
         1, 2, 0, 0, -1},
        {"empty minute is 0", Entry(kOnce, 1, -1, "2027", "1", "2", "9", ""), "2027", "1", "2", "9", "", 2027, 1, 2, 9,
         0, -1},
        {"time off empties the time", Entry(kYearly, 0, -1, "", "1", "2", "9", "30"), "", "1", "2", "", "", 9998, 1, 2,
         0, 0, -1},
    };
    for (const CNormaliseCase& c : cases) {
        SCOPED_TRACE(c.what);
        CState s = c.in;
        Normalise(s, kNow);
        EXPECT_EQ(s.yearText, c.year);
        EXPECT_EQ(s.monthText, c.month);
        EXPECT_EQ(s.dayText, c.day);
        EXPECT_EQ(s.hourText, c.hour);
        EXPECT_EQ(s.minuteText, c.minute);
        EXPECT_EQ(s.year, c.y);
        EXPECT_EQ(s.month, c.mo);
        EXPECT_EQ(s.day, c.d);
        EXPECT_EQ(s.hour, c.h);
        EXPECT_EQ(s.minute, c.mi);
        EXPECT_EQ(s.patternIndex, c.patternIndex);
        // Normalising twice changes nothing more.
        CState again = s;
        // A field emptied by the first pass must not be taken for one left blank by the user: the
        // dropped month of a monthly alarm has to stay empty and not become 12.
        Normalise(again, kNow);
        EXPECT_EQ(again, s);
    }
}

// Takes values through Load, Normalise, the leave check and Store and expects the same value back.
// The samples carry no seconds, because Store gives none.
TEST(AlarmPageNormalise, LoadedValuesShowAsTheyWereStored) {
    const CDateTime values[] = {At(2027, 3, 4, 1, 5),   At(2027, 3, 4, 2, 3), At(2027, 3, 4),
                                At(9998, 2, 28, 7, 30), At(9997, 1, 25),      At(9996, 1, 12, 18, 0)};
    for (const CDateTime& v : values) {
        SCOPED_TRACE(v.Value());
        CState s = Load(v);
        Normalise(s, kNow);
        EXPECT_TRUE(IsValidEntry(s));
        EXPECT_EQ(Store(s), v);
    }
    // The texts 100, 1, 1, 0, 0 that Load puts here are emptied for kNone, and Store still gives
    // the no-alarm value although no date text is left.
    CState none = Load(CDateTime::NoAlarm());
    Normalise(none, kNow);
    EXPECT_EQ(none.yearText, "");
    EXPECT_EQ(none.hourText, "");
    EXPECT_EQ(Store(none), CDateTime::NoAlarm());
}

// ChooseKind has its effect before Normalise runs. Index 4 survives a second choice of kWeekdays,
// kYearly resets it to kNoPattern, and kNone clears the time flag and the five texts at once.
TEST(AlarmPageKinds, TheRadiosSetPatternTimeAndEnabling) {
    CState s = Load(At(2027, 3, 4, 5, 6));
    ChooseKind(s, kWeekdays);
    EXPECT_EQ(s.patternIndex, 0);  // 毎日 when none was chosen
    s.patternIndex = 4;
    ChooseKind(s, kWeekdays);
    EXPECT_EQ(s.patternIndex, 4);
    ChooseKind(s, kYearly);
    EXPECT_EQ(s.patternIndex, kNoPattern);
    ChooseKind(s, kNone);
    EXPECT_EQ(s.timeSpecified, 0);
    EXPECT_EQ(s.yearText + s.monthText + s.dayText + s.hourText + s.minuteText, "");

    // The enabled controls follow what Normalise keeps: a yearly alarm has no year of its own, a
    // monthly one has just a day, a weekday one just its pattern, and kNone not even a time.
    struct {
        int kind;
        bool year, month, day, pattern, timeCheck;
    } const rows[] = {
        {kNone, false, false, false, false, false},   {kOnce, true, true, true, false, true},
        {kYearly, false, true, true, false, true},    {kMonthly, false, false, true, false, true},
        {kWeekdays, false, false, false, true, true},
    };
    for (const auto& r : rows) {
        const CEnabling e = EnablingFor(r.kind);
        EXPECT_EQ(e.year, r.year) << r.kind;
        EXPECT_EQ(e.month, r.month) << r.kind;
        EXPECT_EQ(e.day, r.day) << r.kind;
        EXPECT_EQ(e.pattern, r.pattern) << r.kind;
        EXPECT_EQ(e.timeCheck, r.timeCheck) << r.kind;
    }
}

// The first Normalise has already emptied the 100, 1, 1 of the no-alarm value, so after the switch
// to kOnce the blank fields take the date of kNow. With the time off the result is midnight.
TEST(AlarmPageKinds, OnceOnAnEmptyPageIsTodayWithoutTime) {
    CState s = Load(CDateTime::NoAlarm());
    Normalise(s, kNow);
    ChooseKind(s, kOnce);
    Normalise(s, kNow);
    ASSERT_TRUE(IsValidEntry(s));
    EXPECT_EQ(Store(s), At(2026, 12, 18));
}

TEST(AlarmPageTime, TickingFillsTheCurrentTimeAndClearingEmptiesIt) {
    CState s = Entry(kOnce, 0, -1, "2027", "1", "2", "", "");
    // Ticking writes the hour and minute texts straight away, so the page can show them before
    // Normalise has run.
    SetTimeSpecified(s, true, kNow);
    EXPECT_EQ(s.hourText, "23");
    EXPECT_EQ(s.minuteText, "27");
    Normalise(s, kNow);
    EXPECT_EQ(Store(s), At(2027, 1, 2, 23, 27));
    SetTimeSpecified(s, false, kNow);
    Normalise(s, kNow);
    EXPECT_EQ(s.hourText, "");
    EXPECT_EQ(s.minuteText, "");
    EXPECT_EQ(Store(s), At(2027, 1, 2));
}

// The leave check, after normalising.
struct CCheckCase {
    const char* what;
    CState entry;
    bool valid;
};

// A once year may run from 100 to 9999 except 9996 to 9998, which would be read back as a
// repeating kind. 100-01-01 00:00 is refused because it is the no-alarm value itself; one minute
// later is accepted. Yearly dates have to exist in 9998, a common year, so 29 February fails.
// Monthly days stop at 28, the last day that every month has.
TEST(AlarmPageLeaveCheck, RefusesEveryWrongEntry) {
    const CCheckCase cases[] = {
        {"no alarm, whatever the fields", Entry(kNone, 1, -1, "x", "99", "99", "99", "99"), true},
        {"once 31 April", Entry(kOnce, 0, -1, "2027", "4", "31", "", ""), false},
        {"once 30 April", Entry(kOnce, 0, -1, "2027", "4", "30", "", ""), true},
        {"once 29 February of a common year", Entry(kOnce, 0, -1, "2027", "2", "29", "", ""), false},
        {"once 29 February of a leap year", Entry(kOnce, 0, -1, "2028", "2", "29", "", ""), true},
        {"once month 13", Entry(kOnce, 0, -1, "2027", "13", "1", "", ""), false},
        {"once month 0", Entry(kOnce, 0, -1, "2027", "0", "1", "", ""), false},
        {"once day 32", Entry(kOnce, 0, -1, "2027", "1", "32", "", ""), false},
        {"once year 99", Entry(kOnce, 0, -1, "99", "1", "1", "", ""), false},
        {"once year not a number", Entry(kOnce, 0, -1, "abc", "1", "1", "", ""), false},
        {"once year 9995", Entry(kOnce, 0, -1, "9995", "1", "1", "", ""), true},
        {"once year 9996", Entry(kOnce, 0, -1, "9996", "1", "1", "", ""), false},
        {"once year 9997", Entry(kOnce, 0, -1, "9997", "1", "1", "", ""), false},
        {"once year 9998", Entry(kOnce, 0, -1, "9998", "1", "1", "", ""), false},
        {"once year 9999", Entry(kOnce, 0, -1, "9999", "12", "31", "23", "59"), true},
        {"once at the no-alarm moment", Entry(kOnce, 0, -1, "100", "1", "1", "", ""), false},
        {"once on 100-01-01 at 00:01", Entry(kOnce, 1, -1, "100", "1", "1", "0", "1"), true},
        {"hour 24", Entry(kOnce, 1, -1, "2027", "1", "1", "24", "0"), false},
        {"minute 60", Entry(kOnce, 1, -1, "2027", "1", "1", "23", "60"), false},
        {"hour -1", Entry(kOnce, 1, -1, "2027", "1", "1", "-1", "0"), false},
        {"23:59", Entry(kOnce, 1, -1, "2027", "1", "1", "23", "59"), true},
        {"time off ignores bad time", Entry(kOnce, 0, -1, "2027", "1", "1", "99", "99"), true},
        {"yearly 29 February", Entry(kYearly, 0, -1, "", "2", "29", "", ""), false},
        {"yearly 28 February", Entry(kYearly, 0, -1, "", "2", "28", "", ""), true},
        {"yearly 31 April", Entry(kYearly, 0, -1, "", "4", "31", "", ""), false},
        {"yearly month 13", Entry(kYearly, 0, -1, "", "13", "1", "", ""), false},
        {"monthly 28", Entry(kMonthly, 0, -1, "", "", "28", "", ""), true},
        {"monthly 29", Entry(kMonthly, 0, -1, "", "", "29", "", ""), false},
        {"monthly 30", Entry(kMonthly, 0, -1, "", "", "30", "", ""), false},
        {"monthly 31", Entry(kMonthly, 0, -1, "", "", "31", "", ""), false},
        {"monthly 0", Entry(kMonthly, 0, -1, "", "", "0", "", ""), false},
        {"weekday without pattern", Entry(kWeekdays, 0, -1, "", "", "", "", ""), false},
        {"weekday 土", Entry(kWeekdays, 0, 11, "", "", "", "", ""), true},
        {"weekday past the list", Entry(kWeekdays, 0, 12, "", "", "", "", ""), false},
    };
    for (const CCheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        CState s = c.entry;
        // Normalise decides what is left to check: with the time off it empties 99 and 99, so the
        // entry passes. A pattern index has to lie in 0 to 11; 12 would make day 13, a real
        // January date that a calendar check alone would let through.
        Normalise(s, kNow);
        EXPECT_EQ(IsValidEntry(s), c.valid);
    }
}

// The repeating kinds go into their reserved years: the monthly 25 at 9:00 becomes 9997-01-25
// 09:00, and a weekday entry with the time off lands on midnight of its pattern day.
TEST(AlarmPageStore, EachKindIsWrittenIntoTheYear) {
    CState saturday = Entry(kWeekdays, 0, 11, "", "", "", "", "");
    Normalise(saturday, kNow);
    EXPECT_EQ(Store(saturday), At(9996, 1, 12));
    CState monthly = Entry(kMonthly, 1, -1, "", "", "25", "9", "0");
    Normalise(monthly, kNow);
    EXPECT_EQ(Store(monthly), At(9997, 1, 25, 9, 0));
    CState yearly = Entry(kYearly, 0, -1, "", "7", "7", "", "");
    Normalise(yearly, kNow);
    EXPECT_EQ(Store(yearly), At(9998, 7, 7));
    CState none = Entry(kNone, 0, -1, "", "", "", "", "");
    Normalise(none, kNow);
    EXPECT_EQ(Store(none), CDateTime::NoAlarm());
}

// What the sheet hands back: the stored value itself while the entry
// says what loading said; seconds and a null status survive that.
TEST(AlarmPageResult, AnUnchangedEntryKeepsTheStoredValueExactly) {
    // Store could not rebuild the seconds or the null status from the page's fields: 10:00:30
    // would come back as 10:00:00.
    const CDateTime stored[] = {
        At(2027, 3, 4, 10, 0, 30),
        At(2027, 3, 4, 0, 0, 59),
        At(9996, 1, 3, 7, 15, 12),
        CDateTime::NoAlarm(),
        CDateTime(CDateTime::NoAlarm().Value(), CDateTime::EStatus::null),
        CDateTime(-1.0e9),  // a valid status far out of range
    };
    for (const CDateTime& v : stored) {
        SCOPED_TRACE(v.Value());
        // Never shown: the page holds what loading put there.
        EXPECT_EQ(Result(v, Load(v)), v);
        // Shown and left as it was.
        CState shown = Load(v);
        // Normalise may alter texts that the user never touched, as when the 100, 1, 1 of the
        // no-alarm value become empty. Result must not take that for a change.
        Normalise(shown, kNow);
        EXPECT_EQ(Result(v, shown), v);
    }
}

TEST(AlarmPageResult, AChangedEntryGivesItsValueWithoutSeconds) {
    const CDateTime stored = At(2027, 3, 4, 10, 0, 30);
    CState s = Load(stored);
    // One edited field is enough to give up the stored value, so its 30 seconds go too: 10:00:30
    // becomes 10:05:00.
    s.minuteText = "5";
    Normalise(s, kNow);
    EXPECT_EQ(Result(stored, s), At(2027, 3, 4, 10, 5));
    CState off = Load(stored);
    ChooseKind(off, kNone);
    Normalise(off, kNow);
    EXPECT_EQ(Result(stored, off), CDateTime::NoAlarm());
}

TEST(AlarmPageLists, YearsAndPatterns) {
    const std::vector<std::string> years = YearList(2026);
    // This has to stop the test on failure, since front and back of an empty vector are undefined.
    ASSERT_EQ(years.size(), 10u);
    EXPECT_EQ(years.front(), "2026");
    EXPECT_EQ(years.back(), "2035");
    // The position in this list is the pattern index, and Store writes it plus one as the day of
    // January 9996. Moving a name would change what alarms already stored mean: index 11 is day
    // 12.
    EXPECT_STREQ(kPatternNames[0], "毎日");
    EXPECT_STREQ(kPatternNames[1], "平日（月～金）");
    EXPECT_STREQ(kPatternNames[2], "休日（土、日）");
    EXPECT_STREQ(kPatternNames[11], "土");
}

// Leading blanks and a sign are accepted, then digits up to the first other character; without a
// digit the result is 0. A number too large for an int stops at 2147483647 instead of wrapping, so
// it cannot turn into a small value that the range checks would accept.
TEST(AlarmPageNumbers, LeadingDigitsOnly) {
    EXPECT_EQ(NumberOf(""), 0);
    EXPECT_EQ(NumberOf("  42abc"), 42);
    EXPECT_EQ(NumberOf("-7"), -7);
    EXPECT_EQ(NumberOf("+8"), 8);
    EXPECT_EQ(NumberOf("x9"), 0);
    EXPECT_EQ(NumberOf("99999999999999999999"), 2147483647);
}

}  // namespace
}  // namespace alarm_page
