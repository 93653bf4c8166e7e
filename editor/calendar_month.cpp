#include "editor/calendar_month.h"

#include <cstdio>

namespace {

struct CEra {
    int firstYear, firstMonth;  // the first month whose first day lies in the era
    const char* letter;
    int yearZero;  // the era's year is the year minus this
};

// Latest first. An era starts with the first month whose first day lies
// in it: January 1989 is still Showa 64, December 1926 Taisho 15.
const CEra kEras[] = {
    {2019, 5, "R", 2018},  // Reiwa from 2019-05-01
    {1989, 2, "H", 1988},  // Heisei from 1989-01-08
    {1927, 1, "S", 1925},  // Showa from 1926-12-25
    {1912, 8, "T", 1911},  // Taisho from 1912-07-30
    {1873, 1, "M", 1867},  // Meiji, as far back as Japan counts Gregorian months
};

// No era has lasted a hundred years: past 99 an era year names nothing
// that will be, and the label gives the year alone.
const int kLastEraYear = 99;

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
    const CEra* era = nullptr;
    for (const CEra& e : kEras) {
        if (shown.year > e.firstYear || (shown.year == e.firstYear && shown.month >= e.firstMonth)) {
            era = &e;
            break;
        }
    }
    char label[64];
    if (era && shown.year - era->yearZero > kLastEraYear) era = nullptr;
    if (era)
        std::snprintf(label, sizeof label, "%s%d / %d  %d月", era->letter, shown.year - era->yearZero, shown.year,
                      shown.month);
    else
        std::snprintf(label, sizeof label, "%d  %d月", shown.year, shown.month);
    return label;
}
