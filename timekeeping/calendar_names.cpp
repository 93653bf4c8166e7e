/*
 * Looks up Japanese and English weekday and month names in fixed tables, with one shared bounds
 * check in Pick. The functions return pointers to string literals, which stay valid for the whole
 * run and must not be freed.
 */
#include "timekeeping/calendar_names.h"

namespace calendar_names {
namespace {

// N is deduced from the table, so the upper bound follows the number of names: 7 for weekdays, 12
// for months. Number 7 reads names[6]; 0 or 8 in a weekday table gives "" and not null, so callers
// can append the result unchecked.
template <int N>
const char* Pick(const char* const (&names)[N], int oneBased) {
    return oneBased >= 1 && oneBased <= N ? names[oneBased - 1] : "";
}

}  // namespace

const char* WeekdayShortJa(int weekday) {
    static const char* const names[] = {"日", "月", "火", "水", "木", "金", "土"};
    return Pick(names, weekday);
}

const char* WeekdayLongJa(int weekday) {
    static const char* const names[] = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
    return Pick(names, weekday);
}

const char* MonthJa(int month) {
    static const char* const names[] = {"1月", "2月", "3月", "4月",  "5月",  "6月",
                                        "7月", "8月", "9月", "10月", "11月", "12月"};
    return Pick(names, month);
}

const char* WeekdayShortEn(int weekday) {
    static const char* const names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return Pick(names, weekday);
}

const char* WeekdayLongEn(int weekday) {
    static const char* const names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return Pick(names, weekday);
}

const char* MonthShortEn(int month) {
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return Pick(names, month);
}

const char* MonthLongEn(int month) {
    static const char* const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    return Pick(names, month);
}

}  // namespace calendar_names
