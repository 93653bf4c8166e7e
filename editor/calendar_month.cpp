/*
 * Computes what a month calendar displays from a year and month: the neighbouring months, the day
 * in each cell and the label with its era.
 */
#include "editor/calendar_month.h"

#include <cstdio>

namespace {

struct CEra {
    int firstYear, firstMonth;  // the first month whose first day lies in the era
    const char* letter;
    int yearZero;  // the era's year is the year minus this
};

// Latest first.
const CEra kEras[] = {
    {2019, 5, "R", 2018},
    {1989, 1, "H", 1988},
    {0, 1, "S", 1925},
};

}  // namespace

CShownMonth MonthOf(const CDateTime& moment) {
    CShownMonth shown;
    if (moment.IsUsable()) {
        shown.year = moment.GetYear();
        shown.month = moment.GetMonth();
    }
    return shown;
}

CShownMonth StepMonth(const CShownMonth& shown, int delta) {
    using namespace calendar_panel;
    const long long first = static_cast<long long>(kFirstYear) * 12;
    const long long last = static_cast<long long>(kLastYear) * 12 + 11;
    // Months are counted from year 0, so year changes need no special case: January 2000 with
    // delta 1 gives 24000 - 1 = 23999, which is December 1999.
    long long index = static_cast<long long>(shown.year) * 12 + (shown.month - 1) - delta;
    if (index < first) index = first;
    if (index > last) index = last;
    return CShownMonth{static_cast<int>(index / 12), static_cast<int>(index % 12) + 1};
}

std::array<int, calendar_panel::kCells> MonthLayout(const CShownMonth& shown) {
    using namespace calendar_panel;
    std::array<int, kCells> days{};
    const CDateTime first = CDateTime::FromParts(shown.year, shown.month, 1);
    if (!first.IsValid()) return days;
    // The weekday counts from 1 for Sunday. May 2026 starts on a Friday, so day 1 lands in cell 7
    // + 6 - 1 = 12. A 31-day month starting on Saturday ends in cell 43, the last one.
    const int firstCell = kFirstDayCell + first.GetDayOfWeek() - 1;
    const int count = CDateTime::DaysInMonth(shown.year, shown.month);
    for (int day = 1; day <= count && firstCell + day - 1 < kCells; ++day) days[firstCell + day - 1] = day;
    return days;
}

std::string MonthLabel(const CShownMonth& shown) {
    const CEra* era = &kEras[0];
    for (const CEra& e : kEras) {
        era = &e;
        // The first match wins, so the table must run from latest to earliest. April 2019 fails
        // the 2019/5 row and becomes H31 (2019 - 1988).
        if (shown.year > e.firstYear || (shown.year == e.firstYear && shown.month >= e.firstMonth)) break;
    }
    char label[64];
    std::snprintf(label, sizeof label, "%s%d / %d  %d月", era->letter, shown.year - era->yearZero, shown.year,
                  shown.month);
    return label;
}
