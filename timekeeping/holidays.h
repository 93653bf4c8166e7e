// Japanese public holidays as the holiday law defines them for each year
// (from its start in 1948): fixed dates with the years they were in force,
// the equinox days, the Monday rules, the substitute holiday, the
// citizens' holiday between two holidays and the one-off days.
#pragma once

// A national holiday proper: a fixed date, an equinox, a Monday rule or a
// one-off day; not a substitute or citizens' holiday. weekday (1 = Sunday)
// is the weekday of the date; the Monday rules only apply when it is 2 and
// skipMondayRule is false.
bool IsHoliday(int year, int month, int day, int weekday, bool skipMondayRule);

// Any day off by the law: a national holiday, a substitute holiday or a
// citizens' holiday.
bool IsHolidayOrSubstitute(int year, int month, int day, int weekday);
