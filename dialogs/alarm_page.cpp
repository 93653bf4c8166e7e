/*
 * Converts an alarm value to an editable state of texts and numbers and back; repeating alarms are
 * held in the date itself, with reserved years marking yearly, monthly and weekday ones. Load
 * splits a value, ChooseKind and SetTimeSpecified alter the state, and Normalise reads the texts
 * into the numbers. IsValidEntry and Store look at the numbers and not the texts, so Normalise has
 * to run after the last edit and before them. The state belongs to the caller; nothing is
 * remembered here between calls.
 */
#include "dialogs/alarm_page.h"

#include <cctype>
#include <climits>

#include "records/memo_record.h"

namespace alarm_page {

// The order is part of the stored data, since an alarm keeps index + 1 as its day: the sixth name,
// index 5, is stored as day 6. A name put in the middle would change the meaning of alarms already
// saved.
const char* const kPatternNames[kPatternCount] = {
    "毎日", "平日（月～金）", "休日（土、日）", "月、水、金", "火、木、土", "日", "月", "火", "水", "木", "金", "土",
};

namespace {

std::string Decimal(int n) {
    return std::to_string(n);
}

// The number of a field, or fallback (also written into the field) when it
// is empty.
int NumberOrDefault(std::string& text, int fallback) {
    if (text.empty()) {
        text = Decimal(fallback);
        return fallback;
    }
    // Only a truly empty text takes the fallback. A lone blank or "abc" gives 0 here, which the
    // month and day range checks then refuse.
    return NumberOf(text);
}

bool InRange(int v, int low, int high) {
    return v >= low && v <= high;
}

}  // namespace

// The texts count too, so "07" and "7" make two states unequal though both read as 7; Result
// compares more loosely.
bool CState::operator==(const CState& o) const {
    return kind == o.kind && timeSpecified == o.timeSpecified && patternIndex == o.patternIndex &&
           yearText == o.yearText && monthText == o.monthText && dayText == o.dayText && hourText == o.hourText &&
           minuteText == o.minuteText && year == o.year && month == o.month && day == o.day && hour == o.hour &&
           minute == o.minute;
}

CEnabling EnablingFor(int kind) {
    switch (kind) {
        case kOnce:
            return {true, true, true, false, true};
        case kYearly:
            return {false, true, true, false, true};
        case kMonthly:
            return {false, false, true, false, true};
        case kWeekdays:
            return {false, false, false, true, true};
        // No alarm, and any unknown kind, leaves even the time check box disabled.
        default:
            return {false, false, false, false, false};
    }
}

int NumberOf(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Anything this large fails every range check anyway.
        if (value > INT_MAX) value = INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

CState Load(const CDateTime& value) {
    CState s;
    s.year = value.GetYear();
    s.month = value.GetMonth();
    s.day = value.GetDay();
    s.hour = value.GetHour();
    s.minute = value.GetMinute();
    s.yearText = Decimal(s.year);
    s.monthText = Decimal(s.month);
    s.dayText = Decimal(s.day);
    s.hourText = Decimal(s.hour);
    s.minuteText = Decimal(s.minute);
    // The value has no separate mark for a time, so 0:00 loads as no time given.
    if (s.hour != 0 || s.minute != 0) s.timeSpecified = 1;
    s.patternIndex = 0;
    // Tested before the year, which would otherwise sort this special value under one of the other
    // kinds.
    if (value == CDateTime::NoAlarm()) {
        s.kind = kNone;
        return s;
    }
    switch (s.year) {
        case alarm_kind::kWeekdayPattern:
            s.kind = kWeekdays;
            s.patternIndex = s.day - 1;
            break;
        case alarm_kind::kMonthly:
            s.kind = kMonthly;
            break;
        case alarm_kind::kYearly:
            s.kind = kYearly;
            break;
        default:
            s.kind = kOnce;
            break;
    }
    return s;
}

// The numbers are read first and the texts a kind does not use are cleared afterwards. Those parts
// then get fixed values, so the result no longer depends on what was left in the fields.
void Normalise(CState& s, const CDateTime& now) {
    if (s.kind == kNone) {
        s.yearText.clear();
        s.monthText.clear();
        s.dayText.clear();
        s.hourText.clear();
        s.minuteText.clear();
        s.patternIndex = kNoPattern;
        s.year = s.month = s.day = s.hour = s.minute = 0;
        return;
    }
    if (s.kind == kOnce) s.year = NumberOrDefault(s.yearText, now.GetYear());
    if (s.kind == kOnce || s.kind == kYearly) s.month = NumberOrDefault(s.monthText, now.GetMonth());
    if (s.kind == kOnce || s.kind == kYearly || s.kind == kMonthly) s.day = NumberOrDefault(s.dayText, now.GetDay());
    switch (s.kind) {
        case kYearly:
            s.yearText.clear();
            s.year = alarm_kind::kYearly;
            break;
        case kMonthly:
            s.yearText.clear();
            s.monthText.clear();
            s.year = alarm_kind::kMonthly;
            // January has 31 days, so each permitted monthly day exists in it; the weekday
            // patterns, days 1 to 12, use it likewise.
            s.month = 1;
            break;
        case kWeekdays:
            s.yearText.clear();
            s.monthText.clear();
            s.dayText.clear();
            s.year = alarm_kind::kWeekdayPattern;
            s.month = 1;
            s.day = s.patternIndex + 1;
            break;
    }
    if (s.timeSpecified) {
        // An empty hour makes the time 0:00 whatever the minute says; an empty minute beside an
        // hour reads as 0.
        if (s.hourText.empty()) s.hourText = s.minuteText = "0";
        s.hour = NumberOf(s.hourText);
        s.minute = NumberOf(s.minuteText);
    } else {
        s.hourText.clear();
        s.minuteText.clear();
        s.hour = s.minute = 0;
    }
}

// Changes between the dated kinds keep the typed texts, so nothing is lost by trying another kind.
// The numbers stay as they were until Normalise.
void ChooseKind(CState& s, int kind) {
    s.kind = kind;
    if (kind == kWeekdays) {
        if (s.patternIndex == kNoPattern) s.patternIndex = 0;
        return;
    }
    s.patternIndex = kNoPattern;
    if (kind == kNone) {
        s.yearText.clear();
        s.monthText.clear();
        s.dayText.clear();
        s.hourText.clear();
        s.minuteText.clear();
        s.timeSpecified = 0;
    }
}

void SetTimeSpecified(CState& s, bool on, const CDateTime& now) {
    s.timeSpecified = on ? 1 : 0;
    // Unticking leaves the old hour and minute in place; Normalise empties them.
    if (!on) return;
    s.hour = now.GetHour();
    s.minute = now.GetMinute();
    s.hourText = Decimal(s.hour);
    s.minuteText = Decimal(s.minute);
}

bool IsValidEntry(const CState& s) {
    if (s.kind == kNone) return true;
    const bool hasMonth = s.kind == kOnce || s.kind == kYearly;
    const bool hasDay = hasMonth || s.kind == kMonthly;
    if (hasMonth && !InRange(s.month, 1, 12)) return false;
    if (hasDay && !InRange(s.day, 1, 31)) return false;
    if (s.kind == kWeekdays && !InRange(s.patternIndex, 0, kPatternCount - 1)) return false;
    if (s.timeSpecified && (!InRange(s.hour, 0, 23) || !InRange(s.minute, 0, 59))) return false;
    // A yearly alarm on 29 February would have no date in most years.
    if (s.kind == kYearly && s.month == 2 && s.day > kLastMonthlyDay) return false;
    if (s.kind == kMonthly && s.day > kLastMonthlyDay) return false;
    // A once alarm in a year that marks a repeating kind, or at the moment
    // that means no alarm, would be read back as something else.
    if (s.kind == kOnce && InRange(s.year, alarm_kind::kWeekdayPattern, alarm_kind::kYearly)) return false;
    // Month and day were checked only separately, so a once alarm on 31 April gets this far; the
    // date as a whole is judged here.
    const CDateTime value = CDateTime::FromParts(s.year, s.month, s.day, s.hour, s.minute, 0);
    if (!value.IsValid()) return false;
    if (s.kind == kOnce && value == CDateTime::NoAlarm()) return false;
    return true;
}

CDateTime Store(const CState& s) {
    if (s.kind == kNone) return CDateTime::NoAlarm();
    return CDateTime::FromParts(s.year, s.month, s.day, s.hour, s.minute, 0);
}

std::vector<std::string> YearList(int currentYear) {
    std::vector<std::string> years;
    for (int i = 0; i < kYearListLength; ++i) years.push_back(Decimal(currentYear + i));
    return years;
}

CDateTime Result(const CDateTime& stored, const CState& final) {
    // The pattern index is left out because Load and ChooseKind set it differently for kinds
    // without a pattern; for weekday alarms the day carries it.
    auto same = [&final](const CState& s) {
        return final.kind == s.kind && final.timeSpecified == s.timeSpecified && final.year == s.year &&
               final.month == s.month && final.day == s.day && final.hour == s.hour && final.minute == s.minute;
    };
    CState loaded = Load(stored);
    // Matches a page never shown. Stored 7:30:15 comes back with its 15 seconds, while changing
    // the minute to 31 gives 7:31:00 through Store.
    if (same(loaded)) return stored;
    // Loading fills every field, so normalising them needs no clock.
    Normalise(loaded, stored);
    // A page that was shown holds normalised numbers, which can differ from the loaded ones
    // without an edit: with no alarm they are all 0.
    return same(loaded) ? stored : Store(final);
}

}  // namespace alarm_page
