// What a click on a day of the editor's calendar inserts, and whether it
// sets the memo's alarm. The date text comes from the "Calendar" format
// filled with the clicked day; the left button adds a countdown macro
// towards that day, or, with the alarm synchronised, "{{ALM}}" and the
// alarm itself.
#pragma once

#include <string>

#include "base/datetime.h"

class CSettings;

enum class EDayButton { left = 0, right = 1 };

struct CDayInsertion {
    std::string text;
    bool setsAlarm = false;
    CDateTime alarm;  // the clicked day at 00:00, when setsAlarm
};

CDayInsertion DayClickInsertion(const CDateTime& day, EDayButton button, bool synchronise, const CSettings& settings);
