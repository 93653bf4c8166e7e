// Countdown and elapsed-time texts towards a moment: whole days for a
// target at 00:00, else days, hours and minutes, worded by the "Format"
// settings with "@" for days, "#" for hours and "$" for minutes.
#pragma once

#include <string>

#include "base/datetime.h"

class CSettings;

// The text for target seen from reference. A repeating or time-only target
// counts towards its occurrence on the reference day (or the next one that
// qualifies); a target without any occurrence gives "".
std::string CountdownText(const CDateTime& target, const CDateTime& reference, const CSettings& settings);
