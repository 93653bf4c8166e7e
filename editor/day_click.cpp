/*
 * Builds what a clicked calendar day inserts: the expanded calendar format, followed by at most
 * one macro, plus the alarm when it is synchronised.
 */
#include "editor/day_click.h"

#include "settings/settings.h"
#include "timekeeping/date_format.h"
#include "timekeeping/macros.h"

namespace {

const char kAlarmMacro[] = " {{ALM}}";
const char kCountdownMacro[] = " {{%Y/%m/%d}}";

}  // namespace

CDayInsertion DayClickInsertion(const CDateTime& day, EDayButton button, bool synchronise, const CSettings& settings) {
    CDayInsertion insertion;
    const CDateTime date = day.DateOnly();
    insertion.text = ExpandMacro(settings.calendar, date, CDateTime::NoAlarm(), settings);
    if (synchronise) {
        if (button == EDayButton::left) insertion.text += kAlarmMacro;
        // A right click sets the alarm too; only the macro text depends on the button.
        insertion.setsAlarm = true;
        insertion.alarm = date;
    } else if (button == EDayButton::left) {
        insertion.text += FormatDateTime(kCountdownMacro, date);
    }
    return insertion;
}
