/*
 * Converts between calendar dates, a linear count of seconds and the stored OLE day value.
 * Building runs from parts to a day number, then to seconds, and ends in FromLinearSeconds, which
 * checks the range and puts the value in OLE form; AddSeconds and DateOnly join there, so a valid
 * date they compute holds a whole second. Reading goes the other way through Split, which the
 * getters and IsUsable rest on. Arithmetic stays on the linear scale because stored values before
 * the epoch do not grow steadily with time.
 */
#include "base/datetime.h"

#include <cmath>

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// Day numbers of the proleptic Gregorian calendar, 1970-01-01 = 0.
constexpr int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so a leap day falls at the end of its year and the month
    // formula needs no leap case. 1899-12-30 gives era 4, yoe 299, doy 304 and the result -25569.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365. The last term matters on the final day of an
    // era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Constant-initialised, so that dates built during static initialisation
// elsewhere are right.
constexpr int64_t kEpochDays = DaysFromCivil(1899, 12, 30);
// 100-01-01 and 9999-12-31 relative to the epoch.
constexpr int64_t kMinDay = DaysFromCivil(100, 1, 1) - DaysFromCivil(1899, 12, 30);
constexpr int64_t kMaxDay = DaysFromCivil(9999, 12, 31) - DaysFromCivil(1899, 12, 30);

// Rounds down for negative values too, so the rest of a day is never negative: -21600 seconds is
// day -1 with 64800 seconds left.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// OLE value to a linear day count: -1.25 (1899-12-29 06:00) becomes -0.75.
double Linear(double date) {
    if (date >= 0) return date;
    double whole = std::ceil(date);
    return whole - (date - whole);
}

// Linear day count back to the OLE form.
double FromLinear(double linear) {
    // Day -1 at 18:00 is -0.25 here and is stored as -1.75.
    if (linear >= 0) return linear;
    double whole = std::floor(linear);
    double fraction = linear - whole;
    return whole - fraction;
}

}  // namespace

CDateTime CDateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return CDateTime(0.0, EStatus::invalid);
    int64_t days = DaysFromCivil(year, month, day) - kEpochDays;
    int64_t seconds = days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    return FromLinearSeconds(seconds);
}

CDateTime CDateTime::FromLinearSeconds(int64_t seconds) {
    int64_t days = FloorDiv(seconds, kSecondsPerDay);
    int64_t rest = seconds - days * kSecondsPerDay;
    if (days < kMinDay || days > kMaxDay) return CDateTime(0.0, EStatus::invalid);
    double linear = static_cast<double>(days) + static_cast<double>(rest) / kSecondsPerDay;
    return CDateTime(FromLinear(linear), EStatus::valid);
}

CDateTime CDateTime::NoAlarm() {
    return FromParts(100, 1, 1);
}

// The exact comparison works because midnight is stored as a whole number, with no rounding in it.
bool CDateTime::IsNoAlarm() const {
    return *this == NoAlarm();
}

// Split accepts up to a day beyond either end, so the year is checked again here.
bool CDateTime::IsUsable() const {
    Parts p;
    return status_ == EStatus::valid && Split(p) && p.year >= 100 && p.year <= 9999;
}

// Rounding absorbs the error of a second stored as a fraction of a day. The status is ignored, and
// the value must be finite and small enough for 64 bits; Split checks that before calling.
int64_t CDateTime::LinearSeconds() const {
    return static_cast<int64_t>(std::llround(Linear(date_) * kSecondsPerDay));
}

CDateTime CDateTime::AddSeconds(int64_t seconds) const {
    if (status_ != EStatus::valid) return *this;
    return FromLinearSeconds(LinearSeconds() + seconds);
}

CDateTime CDateTime::DateOnly() const {
    if (status_ != EStatus::valid) return *this;
    return FromLinearSeconds(FloorDiv(LinearSeconds(), kSecondsPerDay) * kSecondsPerDay);
}

bool CDateTime::Split(Parts& p) const {
    // Cleared first, because the getters ignore the result and must return 0 on failure.
    p = Parts{0, 0, 0, 0, 0, 0, 0, 0};
    if (!std::isfinite(date_)) return false;
    double linear = Linear(date_);
    if (linear < kMinDay - 1 || linear > kMaxDay + 1) return false;
    int64_t seconds = LinearSeconds();
    int64_t days = FloorDiv(seconds, kSecondsPerDay);
    int64_t rest = seconds - days * kSecondsPerDay;
    CivilFromDays(days + kEpochDays, p.year, p.month, p.day);
    p.hour = static_cast<int>(rest / 3600);
    p.minute = static_cast<int>(rest / 60 % 60);
    p.second = static_cast<int>(rest % 60);
    // 1899-12-30 (day 0) was a Saturday.
    p.dayOfWeek = static_cast<int>(((days % 7) + 7 + 6) % 7) + 1;
    p.dayOfYear = static_cast<int>(DaysFromCivil(p.year, p.month, p.day) - DaysFromCivil(p.year, 1, 1)) + 1;
    return true;
}

#define TN_PART(name, field)      \
    int CDateTime::name() const { \
        Parts p;                  \
        Split(p);                 \
        return p.field;           \
    }
TN_PART(GetYear, year)
TN_PART(GetMonth, month)
TN_PART(GetDay, day)
TN_PART(GetHour, hour)
TN_PART(GetMinute, minute)
TN_PART(GetSecond, second)
TN_PART(GetDayOfWeek, dayOfWeek)
TN_PART(GetDayOfYear, dayOfYear)
#undef TN_PART

bool CDateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int CDateTime::DaysInMonth(int year, int month) {
    // February's 28 grows by one when the leap test, used as a number, is true.
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return days[month - 1] + (month == 2 && IsLeapYear(year));
}
