#include "timekeeping/countdown.h"

#include <cstdint>

#include "base/cp932.h"
#include "settings/settings.h"
#include "timekeeping/alarm.h"

namespace {

const int64_t kSecondsPerDay = 86400;
const int64_t kMinutesPerDay = 1440;

// Replaces the first placeholder mark by number; false when there is none.
bool ReplaceFirst(std::string& text, const char* mark, int64_t number) {
    size_t p = cp932::Find(text, mark);
    if (p == std::string::npos) return false;
    text = text.substr(0, p) + std::to_string(number) + text.substr(p + 1);
    return true;
}

std::string DateCountdown(const CDateTime& target, const CDateTime& reference, const CSettings& s) {
    // Positive when the target lies in the past; truncated toward zero.
    const int64_t days = (reference.DateOnly().LinearSeconds() - target.LinearSeconds()) / kSecondsPerDay;
    std::string text = days == 0 ? s.today : days > 0 ? s.pass : s.rest;
    ReplaceFirst(text, "@", days < 0 ? -days : days);
    return text;
}

std::string TimeCountdown(const CDateTime& target, const CDateTime& reference, const CSettings& s) {
    const int64_t seconds = target.LinearSeconds() - reference.LinearSeconds();
    const bool ahead = seconds > 0;
    // A started minute counts towards the target; after it, whole minutes.
    const int64_t minutes = ahead ? (seconds + 59) / 60 : -seconds / 60;
    int64_t d = minutes / kMinutesPerDay;
    int64_t h = minutes % kMinutesPerDay / 60;
    int64_t m = minutes % 60;

    std::string text;
    if (d > 0)
        text = ahead ? s.restDate : s.passDate;
    else if (h > 0)
        text = ahead ? s.restHour : s.passHour;
    else if (m > 0)
        text = ahead ? s.restMinute : s.passMinute;
    else
        text = s.now;

    // A unit the wording leaves out carries into the next smaller one.
    if (!ReplaceFirst(text, "@", d)) h += 24 * d;
    if (!ReplaceFirst(text, "#", h)) m += 60 * h;
    ReplaceFirst(text, "$", m);
    return text;
}

}  // namespace

std::string CountdownText(const CDateTime& target, const CDateTime& reference, const CSettings& settings) {
    const CDateTime t = NextOccurrence(target, reference, false);
    if (t.IsNoAlarm() || !reference.IsUsable()) return std::string();
    if (t.GetHour() == 0 && t.GetMinute() == 0) return DateCountdown(t, reference, settings);
    return TimeCountdown(t, reference, settings);
}
