/*
 * Picks the text colour from weekday and holiday, the ground from today's date; an invalid date
 * returns early as black on white.
 */
#include "timekeeping/day_colours.h"

#include "timekeeping/holidays.h"

CDayColours DayColours(int year, int month, int day, const CDateTime& today) {
    using namespace day_colours;
    const CDateTime date = CDateTime::FromParts(year, month, day);
    if (!date.IsValid()) return CDayColours{kWhite, kBlack};
    const bool isToday = today.IsUsable() && date == today.DateOnly();
    const int weekday = date.GetDayOfWeek();
    ColorRef text = kBlack;
    // Tested before Saturday, so a holiday on weekday 7 is red.
    if (weekday == 1 || IsHolidayOrSubstitute(year, month, day, weekday))
        text = kRed;
    else if (weekday == 7)
        text = kBlue;
    return CDayColours{isToday ? kGreen : kWhite, text};
}
