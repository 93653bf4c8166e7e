#include "timekeeping/alarm.h"

#include <initializer_list>

#include "records/memo_record.h"
#include "settings/display_group.h"
#include "settings/settings.h"
#include "timekeeping/date_format.h"
#include "timekeeping/macros.h"

namespace {

struct CWeekdayPattern {
    unsigned weekdays;  // bit w set for weekday w (1 = Sunday)
    const char* label;
};

// Bit 0 stays unused: Days({7, 1}) is 128 + 2 = 130.
constexpr unsigned Days(std::initializer_list<int> list) {
    unsigned bits = 0;
    for (int w : list) bits |= 1u << w;
    return bits;
}

// Patterns 1 to 12.
const CWeekdayPattern kPatterns[] = {
    {Days({1, 2, 3, 4, 5, 6, 7}), "毎日 "},
    {Days({2, 3, 4, 5, 6}), "平日 "},
    {Days({7, 1}), "休日 "},
    {Days({2, 4, 6}), "月水金 "},
    {Days({3, 5, 7}), "火木土 "},
    {Days({1}), "日曜 "},
    {Days({2}), "月曜 "},
    {Days({3}), "火曜 "},
    {Days({4}), "水曜 "},
    {Days({5}), "木曜 "},
    {Days({6}), "金曜 "},
    {Days({7}), "土曜 "},
};

// Null for a day outside 1 to 12; Occurrence then applies no weekday rule and AlarmSummary shows
// the time alone.
const CWeekdayPattern* PatternOf(int day) {
    return day >= 1 && day <= 12 ? &kPatterns[day - 1] : nullptr;
}

// Days from weekday to the first day of the pattern, not counting weekday
// itself when afterToday.
int DaysToPattern(const CWeekdayPattern& p, int weekday, bool afterToday) {
    // k runs to 7 so that a single-day pattern can come round to the same weekday: Sunday from a
    // Sunday with afterToday gives 7. For Monday to Friday seen from a Friday (6) with afterToday,
    // k = 1 and 2 hit 7 and 1, and k = 3 hits 2, so the result is 3.
    for (int k = afterToday ? 1 : 0; k <= 7; ++k)
        if (p.weekdays & (1u << ((weekday - 1 + k) % 7 + 1))) return k;
    return 0;
}

CDateTime OnDate(int year, int month, int day, const CDateTime& timeOf) {
    return CDateTime::FromParts(year, month, day, timeOf.GetHour(), timeOf.GetMinute(), timeOf.GetSecond());
}

// Moves the alarm's time of day onto a date taken from r. The date may not exist, such as 29
// February; NextOccurrence filters that out. A once alarm is returned unchanged, whatever
// afterToday says.
CDateTime Occurrence(const CDateTime& a, const CDateTime& r, bool afterToday) {
    const int year = a.GetYear();
    if (year == alarm_kind::kYearly) return OnDate(r.GetYear() + afterToday, a.GetMonth(), a.GetDay(), a);
    if (year == alarm_kind::kMonthly) {
        int y = r.GetYear(), m = r.GetMonth() + afterToday;
        // December plus one month becomes January of the next year.
        if (m == 13) {
            m = 1;
            ++y;
        }
        return OnDate(y, m, a.GetDay(), a);
    }
    // A time-only value stays on the reference day and also ignores afterToday.
    const bool timeOnly = year == 1899 && a.GetMonth() == 12 && a.GetDay() == 30;
    if (timeOnly || year == alarm_kind::kWeekdayPattern) {
        CDateTime onToday = OnDate(r.GetYear(), r.GetMonth(), r.GetDay(), a);
        const CWeekdayPattern* p = timeOnly ? nullptr : PatternOf(a.GetDay());
        return p ? onToday.AddDays(DaysToPattern(*p, r.GetDayOfWeek(), afterToday)) : onToday;
    }
    return a;
}

bool IsYearlyOrMonthly(const CDateTime& a) {
    return a.GetYear() == alarm_kind::kYearly || a.GetYear() == alarm_kind::kMonthly;
}

bool HidesSecretMemo(const CMemoData& memo, const CSettings& settings) {
    return memo.group == memo_group::kSecret && DisplayGroupIndex(settings.displayGrp) != memo_group::kSecret;
}

}  // namespace

CDateTime NextOccurrence(const CDateTime& alarm, const CDateTime& reference, bool afterToday) {
    if (alarm.IsNoAlarm() || !alarm.IsUsable()) return CDateTime::NoAlarm();
    CDateTime result = Occurrence(alarm, reference, afterToday);
    return result.IsUsable() ? result : CDateTime::NoAlarm();
}

void SetAlarm(CMemoData& memo, const CDateTime& alarm, const CDateTime& now) {
    memo.alarmTime = alarm;
    CDateTime next = NextOccurrence(alarm, now, false);
    // A daily 08:30 alarm confirmed at 08:31 has today's 08:30 settled and moves to tomorrow. A
    // once alarm keeps its past moment, which IsAlarmDue rejects because the confirmation is
    // later.
    const bool settled = next <= memo.alarmCheckedAt;
    const bool neverConfirmed = memo.alarmCheckedAt.IsNoAlarm();
    // Compares dates only, so an alarm from earlier today still rings. A monthly alarm for the
    // 5th, set on the 10th and never confirmed, goes to the 5th of next month.
    const bool earlierDay = !next.IsNoAlarm() && next.DateOnly() < now.DateOnly();
    if (settled || (neverConfirmed && earlierDay && IsYearlyOrMonthly(alarm))) next = NextOccurrence(alarm, now, true);
    memo.nextAlarm = next;
}

void ChangeAlarm(CMemoData& memo, const CDateTime& alarm, const CDateTime& now) {
    // Cleared first, or an old confirmation could settle the new alarm's occurrence.
    memo.alarmCheckedAt = CDateTime::NoAlarm();
    SetAlarm(memo, alarm, now);
}

bool IsAlarmDue(const CMemoData& memo, const CDateTime& now) {
    // Tested apart because the comparisons below would take the no-alarm value for a real moment.
    if (memo.nextAlarm.IsNoAlarm()) return false;
    return memo.alarmCheckedAt <= memo.nextAlarm && memo.nextAlarm <= now;
}

bool NeedsRefreshTimer(const CMemoData& memo, bool ringing, const CSettings& settings) {
    return ringing || memo.nextAlarm > CDateTime::NoAlarm() ||
           ContainsMacro(memo.text, memo.showComment != 0, settings);
}

CAlarmReply ConfirmAlarm(CMemoData& memo, const CDateTime& now, const CSettings& settings) {
    memo.alarmCheckedAt = now;
    SetAlarm(memo, memo.alarmTime, now);
    // Must come before HidesSecretMemo: a memo made common here no longer leads to the question
    // about hiding.
    if (memo.alarmTime.GetYear() < alarm_kind::kWeekdayPattern && memo.group == memo_group::kSecret)
        memo.group = memo_group::kCommon;
    CAlarmReply reply;
    reply.save = true;
    reply.askToHide = HidesSecretMemo(memo, settings);
    return reply;
}

CAlarmReply RemindAlarm(CMemoData& memo, const CDateTime& now, const CSettings& settings) {
    // alarmTime and alarmCheckedAt stay as they are, so the reminder comes due by the same test as
    // the alarm. The cast widens before the multiplication by 60.
    memo.nextAlarm = now.AddSeconds(int64_t(settings.EffectiveRecallTime()) * 60);
    CAlarmReply reply;
    reply.hide = HidesSecretMemo(memo, settings);
    return reply;
}

std::string AlarmSummary(const CDateTime& alarm) {
    if (alarm.IsNoAlarm() || !alarm.IsUsable()) return std::string();
    switch (alarm.GetYear()) {
        case alarm_kind::kWeekdayPattern: {
            const CWeekdayPattern* p = PatternOf(alarm.GetDay());
            return std::string(p ? p->label : "") + FormatDateTime("%H:%M", alarm);
        }
        case alarm_kind::kMonthly:
            return "毎月 " + FormatDateTime("%#d日 %H:%M", alarm);
        case alarm_kind::kYearly:
            return "毎年 " + FormatDateTime("%#m月 %#d日 %H:%M", alarm);
        default:
            return FormatDateTime("%Y/%m/%d %a %H:%M", alarm);
    }
}

void CopyMemoRecord(CMemoData& dst, const CMemoData& src, const CDateTime& now) {
    dst.textColor = src.textColor;
    dst.backColor = src.backColor;
    dst.imageFile = src.imageFile;
    dst.voiceFile = src.voiceFile;
    dst.linkFile = src.linkFile;
    dst.text = src.text;
    dst.checkMarks = src.checkMarks;
    dst.lineSpacing = src.lineSpacing;
    dst.font = src.font;
    dst.pinned = src.pinned;
    dst.transparent = src.transparent;
    dst.showComment = src.showComment;
    dst.marginX = src.marginX;
    dst.marginY = src.marginY;
    dst.frameKind = src.frameKind;
    dst.group = src.group;
    dst.sizeMode = src.sizeMode;
    dst.placement = src.placement;
    dst.textEffect = src.textEffect;
    // Has to precede SetAlarm, which decides from it whether today's occurrence is settled.
    // nextAlarm is computed afresh, so a pending reminder in src is not carried over.
    dst.alarmCheckedAt = src.alarmCheckedAt;
    SetAlarm(dst, src.alarmTime, now);
    dst.updatedAt = src.updatedAt;
    dst.requestedWidth = src.requestedWidth;
    dst.requestedHeight = src.requestedHeight;
}
