/*
 * Checks when an alarm is due and what a memo does once it rings. NextOccurrence turns a stored
 * alarm value and a reference moment into a concrete date; the scenario tests drive ChangeAlarm,
 * StartsRinging, ConfirmAlarm and RemindAlarm through CRingingMemo, which ticks in place of a
 * window. The memo record links these steps: alarmTime is the rule as stored, nextAlarm the moment
 * awaited, and alarmCheckedAt the confirmation that keeps an answered alarm quiet after a restart.
 * Further tests cover the refresh timer, the summary text and copying a record.
 */
#include "timekeeping/alarm.h"

#include <gtest/gtest.h>

#include "records/memo_record.h"
#include "settings/settings.h"
#include "tests/support/fake_clock.h"
#include "tests/support/moments.h"
#include "timekeeping/macros.h"

namespace {

// The year marks the kind and the day of January carries the pattern number: Pattern(2, 8, 0) is
// 9996-01-02 08:00, Monday to Friday at 8:00. The number is not checked, so the tests can also
// build the undefined pattern 13.
CDateTime Pattern(int pattern, int h, int mi) {
    return At(9996, 1, pattern, h, mi);
}
// January has 31 days, so Monthly(31, 8, 30) is a real date even though some months lack that day.
CDateTime Monthly(int day, int h, int mi) {
    return At(9997, 1, day, h, mi);
}
CDateTime Yearly(int month, int day, int h, int mi) {
    return At(9998, month, day, h, mi);
}
CDateTime Daily(int h, int mi) {
    return Pattern(1, h, mi);
}

// Days added to the reference day by weekday (Sunday first), without and
// with after-today.
struct PatternRow {
    int pattern;
    // For pattern 2 on a Friday the entry is {0, 3}: Friday itself, or Monday when today is ruled
    // out.
    int add[7][2];
};
// Patterns 1 to 5 are daily, Monday to Friday, the weekend, Monday-Wednesday-Friday and
// Tuesday-Thursday-Saturday; 6 to 12 are the single days from Sunday to Saturday. Where the first
// number is not 0, that weekday is outside the pattern and the second number is the same, since
// today was no candidate anyway.
const PatternRow kPatternTable[] = {
    {1, {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}}},
    {2, {{1, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 3}, {2, 2}}},
    {3, {{0, 6}, {5, 5}, {4, 4}, {3, 3}, {2, 2}, {1, 1}, {0, 1}}},
    {4, {{1, 1}, {0, 2}, {1, 1}, {0, 2}, {1, 1}, {0, 3}, {2, 2}}},
    {5, {{2, 2}, {1, 1}, {0, 2}, {1, 1}, {0, 2}, {1, 1}, {0, 3}}},
    {6, {{0, 7}, {6, 6}, {5, 5}, {4, 4}, {3, 3}, {2, 2}, {1, 1}}},
    {7, {{1, 1}, {0, 7}, {6, 6}, {5, 5}, {4, 4}, {3, 3}, {2, 2}}},
    {8, {{2, 2}, {1, 1}, {0, 7}, {6, 6}, {5, 5}, {4, 4}, {3, 3}}},
    {9, {{3, 3}, {2, 2}, {1, 1}, {0, 7}, {6, 6}, {5, 5}, {4, 4}}},
    {10, {{4, 4}, {3, 3}, {2, 2}, {1, 1}, {0, 7}, {6, 6}, {5, 5}}},
    {11, {{5, 5}, {4, 4}, {3, 3}, {2, 2}, {1, 1}, {0, 7}, {6, 6}}},
    {12, {{6, 6}, {5, 5}, {4, 4}, {3, 3}, {2, 2}, {1, 1}, {0, 7}}},
};

TEST(NextOccurrence, WeekdayPatternsOnEveryWeekday) {
    // 2002-12-29 is a Sunday; the week runs into January 2003.
    for (const PatternRow& row : kPatternTable) {
        for (int w = 0; w < 7; ++w) {
            for (int afterToday = 0; afterToday < 2; ++afterToday) {
                // The reference is 23:00 and the alarm 8:15, so today's time has passed, yet
                // without after-today the answer is still today. NextOccurrence weighs days, not
                // the time of day.
                const CDateTime reference = At(2002, 12, 29, 23, 0).AddDays(w);
                // For pattern 2 with w = 5 and after-today, the reference is Friday 3 January, and
                // 29 December + 5 + 3 days gives Monday 6 January 2003.
                const CDateTime expected = At(2002, 12, 29, 8, 15).AddDays(w + row.add[w][afterToday]);
                EXPECT_EQ(NextOccurrence(Pattern(row.pattern, 8, 15), reference, afterToday != 0), expected)
                    << "pattern " << row.pattern << " weekday " << w + 1 << " after today " << afterToday;
            }
        }
    }
}

// For yearly and monthly alarms after-today means the next period, not the next date: from 20
// December 2002 a yearly 25 December goes to 2003 although that of 2002 is still ahead. Without it
// the current year or month is used even if the date has passed, as with 5 January 2002. A monthly
// 31 in April gives NoAlarm instead of sliding to another day.
TEST(NextOccurrence, Kinds) {
    const CDateTime r = At(2002, 12, 20, 10, 0);
    struct Case {
        // An alarm dated 1899-12-30 is taken as a bare time and gets the reference day, with or
        // without after-today. One dated a day earlier is a once alarm and comes back unchanged.
        CDateTime alarm, reference;
        bool afterToday;
        CDateTime expected;
    } cases[] = {
        {Yearly(12, 25, 18, 0), r, false, At(2002, 12, 25, 18, 0)},
        {Yearly(12, 25, 18, 0), r, true, At(2003, 12, 25, 18, 0)},
        {Yearly(1, 5, 0, 0), r, false, At(2002, 1, 5)},
        {Yearly(3, 1, 7, 0), At(2004, 3, 1), true, At(2005, 3, 1, 7, 0)},
        {Yearly(12, 25, 7, 0), At(9999, 12, 26), true, CDateTime::NoAlarm()},  // beyond 9999
        // 9998 has no 29 February, so such a yearly value is no date at all.
        {Yearly(2, 29, 7, 0), At(2004, 2, 1), false, CDateTime::NoAlarm()},
        {Monthly(15, 8, 30), r, false, At(2002, 12, 15, 8, 30)},
        {Monthly(15, 8, 30), r, true, At(2003, 1, 15, 8, 30)},
        {Monthly(15, 8, 30), At(2003, 1, 31), true, At(2003, 2, 15, 8, 30)},
        {Monthly(31, 8, 30), At(2003, 4, 10), false, CDateTime::NoAlarm()},
        {Monthly(31, 8, 30), At(2003, 4, 10), true, At(2003, 5, 31, 8, 30)},
        {At(1899, 12, 30, 18, 30, 15), r, false, At(2002, 12, 20, 18, 30, 15)},
        {At(1899, 12, 30, 18, 30), r, true, At(2002, 12, 20, 18, 30)},
        {At(2002, 12, 25, 18, 0), r, false, At(2002, 12, 25, 18, 0)},
        {At(2002, 12, 25, 18, 0), r, true, At(2002, 12, 25, 18, 0)},
        {At(1899, 12, 29, 6, 0), r, true, At(1899, 12, 29, 6, 0)},  // a once alarm
        {Pattern(13, 7, 0), r, true, At(2002, 12, 20, 7, 0)},       // no such pattern
        {Pattern(6, 7, 0), At(9999, 12, 31), true, CDateTime::NoAlarm()},
        {CDateTime::NoAlarm(), r, false, CDateTime::NoAlarm()},
        {CDateTime(0.0, CDateTime::EStatus::null), r, false, CDateTime::NoAlarm()},
        {CDateTime(1e300), r, false, CDateTime::NoAlarm()},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(NextOccurrence(c.alarm, c.reference, c.afterToday), c.expected) << "case " << i;
    }
}

// A memo window reduced to what the alarm needs: the record, the ringing
// flag, and the ticks of its refresh timer.
class CRingingMemo {
public:
    CSettings settings;
    CMemoData memo;
    // Belongs to the window and not to the record, so a restart loses it.
    bool ringing = false;
    int rings = 0;

    void SetBy(const CDateTime& alarm, const CDateTime& now) { ChangeAlarm(memo, alarm, now); }
    // One refresh tick; true when the alarm started ringing.
    bool Tick(const CDateTime& now) {
        // While the flag is set StartsRinging returns false, so the ticks after the first report
        // nothing until Confirm or Remind clears it.
        if (!StartsRinging(memo, ringing, now)) return false;
        ringing = true;
        ++rings;
        return true;
    }
    // Ticks every second from..to (inclusive); the moments ringing started.
    std::vector<CDateTime> Run(const CDateTime& from, const CDateTime& to) {
        // Nothing in the loop clears the flag, so a run yields at most one moment. The one-second
        // steps make that moment exact: an alarm due at 8:00 has to start at 8:00:00.
        std::vector<CDateTime> started;
        for (CDateTime t = from; t <= to; t = t.AddSeconds(1))
            if (Tick(t)) started.push_back(t);
        return started;
    }
    CAlarmReply Confirm(const CDateTime& now) {
        // Without this the next occurrence could never start ringing.
        ringing = false;
        return ConfirmAlarm(memo, now, settings);
    }
    CAlarmReply Remind(const CDateTime& now) {
        ringing = false;
        return RemindAlarm(memo, now, settings);
    }
    // The program ends and starts again: only the persistent fields stay.
    void Restart(const CDateTime& now) {
        CMemoData loaded;
        // Has to be copied before SetAlarm, which takes it into account for nextAlarm. Otherwise a
        // daily 8:00 alarm confirmed at 8:05 would be due again the same morning. nextAlarm itself
        // is not carried over, so a time postponed by Remind is lost.
        loaded.alarmCheckedAt = memo.alarmCheckedAt;
        SetAlarm(loaded, memo.alarmTime, now);
        memo = loaded;
        ringing = false;
    }
};

// 28 December 2002 is a Saturday, so the Monday to Friday pattern first applies two days later. On
// a Wednesday at 10:00 that morning's 8:00 is already due and rings at the next tick.
TEST(AlarmScenarios, WeekdayAlarmSetOnSaturdayAndOnWednesday) {
    CRingingMemo m;
    m.SetBy(Pattern(2, 8, 0), At(2002, 12, 28, 10, 0));  // Saturday
    EXPECT_EQ(m.memo.nextAlarm, At(2002, 12, 30, 8, 0));
    EXPECT_FALSE(m.Tick(At(2002, 12, 28, 10, 0, 1)));
    EXPECT_FALSE(m.Tick(At(2002, 12, 30, 7, 59, 59)));
    EXPECT_TRUE(m.Tick(At(2002, 12, 30, 8, 0, 0)));

    CRingingMemo w;
    w.SetBy(Pattern(2, 8, 0), At(2002, 12, 25, 10, 0));  // Wednesday: today's still counts
    EXPECT_EQ(w.memo.nextAlarm, At(2002, 12, 25, 8, 0));
    EXPECT_TRUE(w.Tick(At(2002, 12, 25, 10, 0, 1)));
    EXPECT_FALSE(w.Tick(At(2002, 12, 25, 10, 0, 2)));  // already ringing
    EXPECT_EQ(w.rings, 1);
}

TEST(AlarmScenarios, ConfirmOnFridayMovesToMonday) {
    CRingingMemo m;
    m.SetBy(Pattern(2, 8, 0), At(2002, 12, 27, 7, 0));
    EXPECT_EQ(m.Run(At(2002, 12, 27, 7, 59, 50), At(2002, 12, 27, 8, 5)),
              std::vector<CDateTime>{At(2002, 12, 27, 8, 0)});
    CAlarmReply reply = m.Confirm(At(2002, 12, 27, 8, 5));
    // The record has to be written, because the time of confirmation must outlast a restart.
    EXPECT_TRUE(reply.save);
    EXPECT_EQ(m.memo.nextAlarm, At(2002, 12, 30, 8, 0));
    EXPECT_TRUE(m.Run(At(2002, 12, 27, 8, 5), At(2002, 12, 27, 9, 0)).empty());
}

TEST(AlarmScenarios, DailyAlarmAcrossRestarts) {
    CRingingMemo m;
    m.SetBy(Daily(8, 0), At(2002, 12, 25, 7, 0));
    ASSERT_EQ(m.Run(At(2002, 12, 25, 7, 59, 58), At(2002, 12, 25, 8, 0, 2)),
              std::vector<CDateTime>{At(2002, 12, 25, 8, 0)});
    m.Confirm(At(2002, 12, 25, 8, 5));

    // The confirmation at 8:05 is later than today's 8:00, so this restart waits for the 26th and
    // does not ring a second time.
    m.Restart(At(2002, 12, 25, 9, 0));
    EXPECT_EQ(m.memo.nextAlarm, At(2002, 12, 26, 8, 0));
    EXPECT_FALSE(m.Tick(At(2002, 12, 25, 9, 0, 1)));

    // Not running through the next morning: the missed alarm rings at start.
    m.Restart(At(2002, 12, 26, 9, 0));
    EXPECT_EQ(m.memo.nextAlarm, At(2002, 12, 26, 8, 0));
    EXPECT_TRUE(m.Tick(At(2002, 12, 26, 9, 0, 1)));
}

// The alarm of the 24th is answered on the 25th. Moving on to the day after the confirmation would
// give the 26th and skip the alarm due at 23:50 on the 25th.
TEST(AlarmScenarios, ConfirmAfterMidnightKeepsTonightsAlarm) {
    CRingingMemo m;
    m.SetBy(Daily(23, 50), At(2002, 12, 24, 12, 0));
    EXPECT_TRUE(m.Tick(At(2002, 12, 24, 23, 50)));
    m.Confirm(At(2002, 12, 25, 0, 10));
    EXPECT_EQ(m.memo.nextAlarm, At(2002, 12, 25, 23, 50));
    EXPECT_EQ(m.Run(At(2002, 12, 25, 0, 10), At(2002, 12, 25, 23, 50, 5)),
              std::vector<CDateTime>{At(2002, 12, 25, 23, 50)});
}

// The next one falls in the year just begun. Adding a year to that of the confirmation would give
// 2004 and skip 31 December 2003.
TEST(AlarmScenarios, YearlyAlarmConfirmedOnNewYearsDay) {
    CRingingMemo m;
    m.SetBy(Yearly(12, 31, 23, 0), At(2002, 12, 1, 12, 0));
    EXPECT_TRUE(m.Tick(At(2002, 12, 31, 23, 0)));
    m.Confirm(At(2003, 1, 1, 0, 30));
    EXPECT_EQ(m.memo.nextAlarm, At(2003, 12, 31, 23, 0));
}

// The step past December has to carry into the year: 15 December 2002 leads to 15 January 2003.
TEST(AlarmScenarios, MonthlyAlarmConfirmedInDecember) {
    CRingingMemo m;
    m.SetBy(Monthly(15, 9, 0), At(2002, 12, 10));
    EXPECT_TRUE(m.Tick(At(2002, 12, 15, 9, 0)));
    m.Confirm(At(2002, 12, 15, 9, 1));
    EXPECT_EQ(m.memo.nextAlarm, At(2003, 1, 15, 9, 0));
}

// NextOccurrence without after-today would give 15 November 2002 for the yearly alarm set on 1
// December, and it would ring at once for a day before it was set. A repeating alarm without a
// confirmation therefore moves on a period when its day lies before today.
TEST(AlarmScenarios, NeverConfirmedRepeatingAlarmsOnAnEarlierDayWait) {
    struct Case {
        CDateTime alarm, setAt, expected;
    } cases[] = {
        {Yearly(11, 15, 8, 0), At(2002, 12, 1, 10, 0), At(2003, 11, 15, 8, 0)},
        {Monthly(5, 8, 0), At(2002, 12, 20, 10, 0), At(2003, 1, 5, 8, 0)},
        // Earlier today still rings.
        {Yearly(12, 1, 8, 0), At(2002, 12, 1, 10, 0), At(2002, 12, 1, 8, 0)},
        {Monthly(20, 8, 0), At(2002, 12, 20, 10, 0), At(2002, 12, 20, 8, 0)},
        // A once alarm in the past rings at once.
        {At(2002, 12, 24, 18, 0), At(2002, 12, 25, 10, 0), At(2002, 12, 24, 18, 0)},
    };
    for (const Case& c : cases) {
        CRingingMemo m;
        m.SetBy(c.alarm, c.setAt);
        EXPECT_EQ(m.memo.nextAlarm, c.expected);
        // The tick at the moment of setting rings just when the expected moment is not ahead: 8:00
        // set at 10:00 the same day rings, 5 January 2003 does not.
        EXPECT_EQ(m.Tick(c.setAt), c.expected <= c.setAt);
    }
}

// Here a confirmation from 2001 exists, so 25 December 2002 counts as missed and rings two days
// late. Moving on to 2003, as for an alarm never confirmed, would lose it.
TEST(AlarmScenarios, MissedYearlyAlarmRingsAtStart) {
    CRingingMemo m;
    m.SetBy(Yearly(12, 25, 8, 0), At(2001, 12, 1));
    EXPECT_TRUE(m.Tick(At(2001, 12, 25, 8, 0)));
    m.Confirm(At(2001, 12, 25, 8, 5));
    m.Restart(At(2002, 12, 27, 9, 0));
    EXPECT_EQ(m.memo.nextAlarm, At(2002, 12, 25, 8, 0));
    EXPECT_TRUE(m.Tick(At(2002, 12, 27, 9, 0)));
}

TEST(AlarmScenarios, RemindRingsAgainAfterRecallTime) {
    CRingingMemo m;
    m.SetBy(At(2002, 12, 25, 10, 0), At(2002, 12, 25, 9, 0));
    EXPECT_TRUE(m.Tick(At(2002, 12, 25, 10, 0)));
    // The delay counts from the answer and not from the alarm: 10:00:30 plus the default 5 minutes
    // is 10:05:30.
    CAlarmReply reply = m.Remind(At(2002, 12, 25, 10, 0, 30));
    EXPECT_FALSE(reply.save);
    EXPECT_EQ(m.Run(At(2002, 12, 25, 10, 0, 31), At(2002, 12, 25, 10, 6)),
              std::vector<CDateTime>{At(2002, 12, 25, 10, 5, 30)});
    // Out-of-range recall times are clamped when used.
    m.settings.recallTime = 0;
    // 0 counts as 1 minute, so 10:06 leads to 10:07.
    m.Remind(At(2002, 12, 25, 10, 6));
    EXPECT_EQ(m.memo.nextAlarm, At(2002, 12, 25, 10, 7));
    m.settings.recallTime = 5000;
    // 5000 counts as 1439 minutes, one short of a day, so 10:06 leads to 10:05 the next day.
    m.Remind(At(2002, 12, 25, 10, 6));
    EXPECT_EQ(m.memo.nextAlarm, At(2002, 12, 26, 10, 5));
}

// nextAlarm stays on the past moment because {{ALM}} counts from it: at 12:30 the 10:00 alarm
// shows 2 hours 30 minutes elapsed. Since the moment stays due, it is the confirmation that keeps
// the alarm quiet, even after a restart.
TEST(AlarmScenarios, ConfirmedOnceAlarmNeverRingsAgainAndCountsOn) {
    CRingingMemo m;
    m.SetBy(At(2002, 12, 25, 10, 0), At(2002, 12, 25, 9, 0));
    EXPECT_TRUE(m.Tick(At(2002, 12, 25, 10, 0)));
    m.Confirm(At(2002, 12, 25, 10, 2));
    EXPECT_EQ(m.memo.nextAlarm, At(2002, 12, 25, 10, 0));
    EXPECT_TRUE(m.Run(At(2002, 12, 25, 10, 2), At(2002, 12, 25, 10, 10)).empty());
    m.Restart(At(2002, 12, 26, 9, 0));
    EXPECT_FALSE(m.Tick(At(2002, 12, 26, 9, 0)));
    CFakeClock clock(At(2002, 12, 25, 12, 30));
    std::string shown;
    ExpandText("{{ALM}}", true, m.memo.nextAlarm, clock, m.settings, shown);
    EXPECT_EQ(shown, "2時間 30分経過");
}

// Group 1 is the secret one. While it is not the group on display, Remind hides the memo at once,
// but Confirm asks first. A once alarm moves its memo to group 0 on Confirm, so there is nothing
// left to ask.
TEST(AlarmScenarios, SecretMemos) {
    struct Case {
        CDateTime alarm;
        int group, displayGrp;
        int groupAfter;
        bool askToHide, hideOnRemind;
    } cases[] = {
        {At(2002, 12, 25, 10, 0), 1, 0, 0, false, true},  // once: becomes common
        {Daily(10, 0), 1, 0, 1, true, true},
        {Daily(10, 0), 1, 1, 1, false, false},  // the secret group is shown
        {Daily(10, 0), 1, 9, 1, true, true},    // an unknown display group counts as all
        {Daily(10, 0), 2, 0, 2, false, false},
    };
    for (const Case& c : cases) {
        CRingingMemo m;
        m.settings.displayGrp = c.displayGrp;
        m.memo.group = c.group;
        m.SetBy(c.alarm, At(2002, 12, 25, 9, 0));
        // Called without a tick before it: the reply depends on the memo and the settings, not on
        // the alarm having rung.
        CAlarmReply remind = m.Remind(At(2002, 12, 25, 10, 0));
        EXPECT_EQ(remind.hide, c.hideOnRemind);
        EXPECT_FALSE(remind.askToHide);
        CAlarmReply confirm = m.Confirm(At(2002, 12, 25, 10, 6));
        EXPECT_EQ(m.memo.group, c.groupAfter);
        EXPECT_EQ(confirm.askToHide, c.askToHide);
        EXPECT_FALSE(confirm.hide);
    }
}

TEST(RefreshTimer, NeededForMacrosAlarmsAndRinging) {
    const CSettings defaults;
    CMemoData memo;
    memo.text = "plain";
    EXPECT_FALSE(NeedsRefreshTimer(memo, false, defaults));
    EXPECT_TRUE(NeedsRefreshTimer(memo, true, defaults));
    memo.text = "{{%H:%M}}";
    EXPECT_TRUE(NeedsRefreshTimer(memo, false, defaults));
    // A clock after the comment mark ticks only while the comment is shown.
    memo.text = "note \\\\\\ {{%H:%M}}";
    // The literal holds three backslashes, the comment mark, with the clock behind them.
    memo.showComment = 1;
    EXPECT_TRUE(NeedsRefreshTimer(memo, false, defaults));
    memo.showComment = 0;
    EXPECT_FALSE(NeedsRefreshTimer(memo, false, defaults));
    // The clock is hidden by now, so the need for the timer comes from the alarm alone and ends
    // when the alarm is removed.
    ChangeAlarm(memo, Daily(8, 0), At(2002, 12, 25, 9, 0));
    EXPECT_TRUE(NeedsRefreshTimer(memo, false, defaults));
    ChangeAlarm(memo, CDateTime::NoAlarm(), At(2002, 12, 25, 9, 0));
    EXPECT_FALSE(NeedsRefreshTimer(memo, false, defaults));
}

// Midnight is written out as 00:00 and not left off. An undefined pattern keeps its time but has
// no label, and a null value gives an empty text like no alarm.
TEST(AlarmSummary, Texts) {
    struct Case {
        CDateTime alarm;
        const char* expected;
    } cases[] = {
        {CDateTime::NoAlarm(), ""},
        {Monthly(5, 8, 30), "毎月 5日 08:30"},
        {Yearly(12, 25, 0, 0), "毎年 12月 25日 00:00"},
        {Pattern(2, 7, 15), "平日 07:15"},
        {At(2002, 12, 25, 18, 0), "2002/12/25 水 18:00"},
        {Pattern(13, 7, 15), "07:15"},
        {CDateTime(0.0, CDateTime::EStatus::null), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(AlarmSummary(c.alarm), c.expected);
    const char* labels[] = {"毎日 ", "平日 ", "休日 ", "月水金 ", "火木土 ", "日曜 ",
                            "月曜 ", "火曜 ", "水曜 ", "木曜 ",   "金曜 ",   "土曜 "};
    // Patterns count from 1 and the labels from 0, so pattern 12 takes the last label.
    for (int p = 1; p <= 12; ++p) EXPECT_EQ(AlarmSummary(Pattern(p, 21, 5)), std::string(labels[p - 1]) + "21:05");
}

// The copy takes over the record but keeps two things of its own: its window rectangle, and a
// nextAlarm worked out afresh for the moment of copying.
TEST(CopyMemoRecord, CopiesTheRecordAndComputesTheAlarm) {
    CMemoData src;
    src.windowRect = CRect{1, 2, 3, 4};
    src.textColor = 0x112233;
    src.backColor = 0x445566;
    src.imageFile = "%EXEDIR%PICT\\ms000001.bmp";
    src.voiceFile = "v.wav";
    src.linkFile = "l.txt";
    src.text = "表{{%Y}}";
    src.checkMarks = "12";
    src.lineSpacing = 3;
    src.font.height = -12;
    src.font.SetFaceName("ＭＳ ゴシック");
    src.pinned = 1;
    src.transparent = 1;
    src.showComment = 1;
    src.marginX = 5;
    src.marginY = 6;
    src.frameKind = 7;
    src.group = 3;
    src.sizeMode = 1;
    src.placement = 2;
    src.textEffect = 1;
    src.alarmTime = Daily(8, 0);
    src.alarmCheckedAt = At(2002, 12, 25, 8, 5);
    src.updatedAt = At(2002, 12, 20, 12, 0);
    // A stale moment that must not reach the copy, or the copied memo would ring at once.
    src.nextAlarm = At(2000, 1, 1);
    src.requestedWidth = 200;
    src.requestedHeight = 50;

    CMemoData dst;
    dst.windowRect = CRect{10, 20, 30, 40};
    CopyMemoRecord(dst, src, At(2002, 12, 25, 9, 0));

    // The parentheses are needed because the macro would otherwise split the braces at their
    // commas.
    EXPECT_EQ(dst.windowRect, (CRect{10, 20, 30, 40}));
    EXPECT_EQ(dst.textColor, src.textColor);
    EXPECT_EQ(dst.backColor, src.backColor);
    EXPECT_EQ(dst.imageFile, src.imageFile);
    EXPECT_EQ(dst.voiceFile, src.voiceFile);
    EXPECT_EQ(dst.linkFile, src.linkFile);
    EXPECT_EQ(dst.text, src.text);
    EXPECT_EQ(dst.checkMarks, src.checkMarks);
    EXPECT_EQ(dst.lineSpacing, src.lineSpacing);
    EXPECT_TRUE(dst.font == src.font);
    EXPECT_EQ(dst.pinned, 1);
    EXPECT_EQ(dst.transparent, 1);
    EXPECT_EQ(dst.showComment, 1);
    EXPECT_EQ(dst.marginX, 5);
    EXPECT_EQ(dst.marginY, 6);
    EXPECT_EQ(dst.frameKind, 7);
    EXPECT_EQ(dst.group, 3);
    EXPECT_EQ(dst.sizeMode, 1);
    EXPECT_EQ(dst.placement, 2);
    EXPECT_EQ(dst.textEffect, 1);
    EXPECT_EQ(dst.alarmTime, src.alarmTime);
    EXPECT_EQ(dst.alarmCheckedAt, src.alarmCheckedAt);
    EXPECT_EQ(dst.updatedAt, src.updatedAt);
    // The requested size is copied even though the rectangle is not.
    EXPECT_EQ(dst.requestedWidth, 200);
    EXPECT_EQ(dst.requestedHeight, 50);
    // Confirmed this morning: the next one is tomorrow's.
    EXPECT_EQ(dst.nextAlarm, At(2002, 12, 26, 8, 0));
}

}  // namespace
