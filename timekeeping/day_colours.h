// Colours of a day in the editor's month calendar: red for Sundays and
// holidays, blue for Saturdays, black otherwise; today on green, other
// days on white.
#pragma once

#include "base/datetime.h"
#include "base/geometry.h"

struct CDayColours {
    ColorRef ground;
    ColorRef text;
};

namespace day_colours {
const ColorRef kRed = 0x000000FF;
const ColorRef kBlue = 0x00FF0000;
const ColorRef kBlack = 0x00000000;
const ColorRef kGreen = 0x0000FF00;
const ColorRef kWhite = 0x00FFFFFF;
}  // namespace day_colours

// Colours of the day year-month-day (day not 0) seen on the date of today.
CDayColours DayColours(int year, int month, int day, const CDateTime& today);
