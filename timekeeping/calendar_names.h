// Weekday and month names as the program shows them: the Japanese forms of
// the Windows Japanese locale and the English forms of the extra format
// codes. Weekdays are numbered 1 = Sunday to 7 = Saturday; out-of-range
// numbers give an empty name.
#pragma once

namespace calendar_names {

const char* WeekdayShortJa(int weekday);  // "日" ... "土"
const char* WeekdayLongJa(int weekday);   // "日曜日" ... "土曜日"
const char* MonthJa(int month);           // "1月" ... "12月"
const char* WeekdayShortEn(int weekday);  // "Sun" ... "Sat"
const char* WeekdayLongEn(int weekday);   // "Sunday" ... "Saturday"
const char* MonthShortEn(int month);      // "Jan" ... "Dec"
const char* MonthLongEn(int month);       // "January" ... "December"

}  // namespace calendar_names
