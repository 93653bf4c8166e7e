// The alarm page's rules, apart from its window: one alarm value split into
// a kind and the texts of the page's fields, the fields made consistent
// with the kind (both when the page is filled and when it is read), the
// check before the page may be left, and the value built back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/datetime.h"

namespace alarm_page {

// The kinds, in the order of the page's radio buttons.
constexpr int kNone = 0;
constexpr int kOnce = 1;
constexpr int kYearly = 2;
constexpr int kMonthly = 3;
constexpr int kWeekdays = 4;
constexpr int kKindCount = 5;

constexpr int kNoPattern = -1;
constexpr int kPatternCount = 12;
constexpr int kYearListLength = 10;
constexpr int kLastMonthlyDay = 28;  // a monthly alarm rings on days 1 to 28

// The weekday patterns in list order; a weekday alarm's day is index + 1.
extern const char* const kPatternNames[kPatternCount];

struct CState {
    int kind = kNone;
    int timeSpecified = 0;
    int patternIndex = kNoPattern;
    std::string yearText, monthText, dayText, hourText, minuteText;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;

    bool operator==(const CState& o) const;
    bool operator!=(const CState& o) const { return !(*this == o); }
};

// Which controls a kind leaves enabled (the hour and minute follow the
// time check box instead).
struct CEnabling {
    bool year, month, day, pattern, timeCheck;
};
CEnabling EnablingFor(int kind);

// Leading blanks, an optional sign, then digits up to the first other
// character; no digits gives 0.
int NumberOf(const std::string& text);

// The page's members for a stored alarm value.
CState Load(const CDateTime& value);
// The fields made to fit the kind; empty date fields take today's.
void Normalise(CState& state, const CDateTime& now);
// A radio button chosen: the pattern and time rules of the new kind.
void ChooseKind(CState& state, int kind);
// The time check box ticked (now's hour and minute) or cleared.
void SetTimeSpecified(CState& state, bool on, const CDateTime& now);
// Whether the normalised entry may be stored.
bool IsValidEntry(const CState& state);
// The value the entry stands for, seconds 0; the no-alarm value for kind 0.
CDateTime Store(const CState& state);

// The year list: this year and the nine after it, as "%d".
std::vector<std::string> YearList(int currentYear);

// The alarm as the sheet hands it back: the stored value exactly as it
// was (seconds and status too) while the entry still says what loading it
// said, else the entry's value. final is what the page holds when the
// sheet closes (Load's state when the page was never shown).
CDateTime Result(const CDateTime& stored, const CState& final);

}  // namespace alarm_page
