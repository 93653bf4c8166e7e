// The month the editor's calendar shows: which of its 44 cells holds which
// day, the label above it with the era year, and the steps of its spin.
#pragma once

#include <array>
#include <string>

#include "base/datetime.h"

namespace calendar_panel {
// Seven weekday headers, then six weeks and two places of day cells.
const int kCells = 44;
const int kFirstDayCell = 7;
const int kColumns = 7;
// The years a date can have.
const int kFirstYear = 100;
const int kLastYear = 9999;
}  // namespace calendar_panel

struct CShownMonth {
    int year = 2000;
    int month = 1;  // 1 to 12
    bool operator==(const CShownMonth& o) const { return year == o.year && month == o.month; }
};

CShownMonth MonthOf(const CDateTime& moment);

// The month delta steps back (a positive delta is the previous month, as
// the spin reports it), across years; never beyond the years of dates.
CShownMonth StepMonth(const CShownMonth& shown, int delta);

// The day each cell shows, 0 for a header or an empty place. Day 1 stands
// in the first week row, in the column of its weekday (Sunday first).
std::array<int, calendar_panel::kCells> MonthLayout(const CShownMonth& shown);

// "R8 / 2026  5月": the era and its year on the month's first day (Meiji,
// Taisho, Showa, Heisei, Reiwa), the year and the month; the year and the
// month alone before 1873, when Japan took up the Gregorian calendar, and
// where the era's year would pass 99.
std::string MonthLabel(const CShownMonth& shown);
