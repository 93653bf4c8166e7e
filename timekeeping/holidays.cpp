#include "timekeeping/holidays.h"

#include "base/datetime.h"

namespace {

struct CFixedHoliday {
    int monthDay;  // month * 100 + day
    int firstYear;
    int lastYear;
};

// Fixed dates with the years in which the law named them.
const CFixedHoliday kFixed[] = {
    {101, 1949, 9999},  {115, 1949, 1999},                       // coming-of-age day, then the second Monday
    {211, 1967, 9999},  {223, 2020, 9999},                       // the present emperor's birthday
    {429, 1949, 9999},  {503, 1949, 9999},  {504, 2007, 9999},   // before 2007 a citizens' holiday
    {505, 1949, 9999},  {720, 1996, 2002},                       // marine day, then the third Monday
    {811, 2016, 9999},  {915, 1966, 2002},                       // respect-for-the-aged day, then the third Monday
    {1010, 1966, 1999},                                          // sports day, then the second Monday
    {1103, 1948, 9999}, {1123, 1948, 9999}, {1223, 1989, 2018},  // the former emperor's birthday
};

// Days named by special laws: imperial ceremonies, the enthronement of
// 2019 and the days moved for the Tokyo games.
const int kOneOff[] = {
    19590410, 19890224, 19901112, 19930609, 20190501, 20191022,
    20200723, 20200724, 20200810, 20210722, 20210723, 20210808,
};

// Years in which the games replaced the Monday and fixed summer holidays.
bool IsGamesYear(int year) {
    return year == 2020 || year == 2021;
}

// Equinox day of March (vernal) or September, by the approximations that
// hold for 1900-2150; 0 outside them or before the law named the day. The
// count of leap years is truncated toward zero, also before 1983 where it
// is negative.
int EquinoxDay(int year, bool vernal) {
    if (year < (vernal ? 1949 : 1948) || year > 2150) return 0;
    const double drift = 0.242194 * (year - 1980);
    double base;
    int leapYears;
    if (year < 1980) {
        base = vernal ? 20.8357 : 23.2588;
        leapYears = (year - 1983) / 4;
    } else if (year < 2100) {
        base = vernal ? 20.8431 : 23.2488;
        leapYears = (year - 1980) / 4;
    } else {
        base = vernal ? 21.8510 : 24.2488;
        leapYears = (year - 1980) / 4;
    }
    return static_cast<int>(base + drift - leapYears);
}

// The n-th Monday rules: (month, n, first year). The games years moved the
// July and October days to fixed dates.
bool IsMondayRuleHoliday(int year, int month, int day) {
    const int nth = (day - 1) / 7 + 1;
    switch (month) {
        case 1:
            return year >= 2000 && nth == 2;
        case 7:
            return year >= 2003 && nth == 3 && !IsGamesYear(year);
        case 9:
            return year >= 2003 && nth == 3;
        case 10:
            return year >= 2000 && nth == 2 && !IsGamesYear(year);
        default:
            return false;
    }
}

bool IsFixedHoliday(int year, int month, int day) {
    const int monthDay = month * 100 + day;
    for (const CFixedHoliday& h : kFixed)
        if (h.monthDay == monthDay && year >= h.firstYear && year <= h.lastYear)
            return !(IsGamesYear(year) && monthDay == 811);
    for (int date : kOneOff)
        if (date == year * 10000 + monthDay) return true;
    return false;
}

bool IsNationalHoliday(const CDateTime& d) {
    return IsHoliday(d.GetYear(), d.GetMonth(), d.GetDay(), d.GetDayOfWeek(), false);
}

int DateNumber(const CDateTime& d) {
    return d.GetYear() * 10000 + d.GetMonth() * 100 + d.GetDay();
}

// A Sunday holiday moves to the following Monday from 12 April 1973, and
// from 2007 to the first following day that is not a holiday itself.
bool IsSubstitute(const CDateTime& date) {
    const int number = DateNumber(date);
    if (number < 19730412) return false;
    if (number < 20070101) {
        CDateTime sunday = date.AddDays(-1);
        return date.GetDayOfWeek() == 2 && IsNationalHoliday(sunday);
    }
    // Walk back over the run of holidays just before the date.
    for (CDateTime d = date.AddDays(-1); d.IsValid() && IsNationalHoliday(d); d = d.AddDays(-1))
        if (d.GetDayOfWeek() == 1) return true;
    return false;
}

// A day between two national holidays is a holiday from 27 December 1985;
// until 2006 not when it is a Sunday or a substitute holiday.
bool IsCitizensHoliday(const CDateTime& date) {
    const int number = DateNumber(date);
    if (number < 19851227) return false;
    if (number < 20070101 && (date.GetDayOfWeek() == 1 || IsSubstitute(date))) return false;
    CDateTime before = date.AddDays(-1), after = date.AddDays(1);
    return before.IsValid() && after.IsValid() && IsNationalHoliday(before) && IsNationalHoliday(after);
}

}  // namespace

bool IsHoliday(int year, int month, int day, int weekday, bool skipMondayRule) {
    if (day < 1) return false;
    if (month == 3 && day == EquinoxDay(year, true)) return true;
    if (month == 9 && day == EquinoxDay(year, false)) return true;
    if (!skipMondayRule && weekday == 2 && IsMondayRuleHoliday(year, month, day)) return true;
    return IsFixedHoliday(year, month, day);
}

bool IsHolidayOrSubstitute(int year, int month, int day, int weekday) {
    if (IsHoliday(year, month, day, weekday, false)) return true;
    CDateTime date = CDateTime::FromParts(year, month, day);
    if (!date.IsValid()) return false;
    return IsSubstitute(date) || IsCitizensHoliday(date);
}
