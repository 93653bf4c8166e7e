/*
 * Decides from the settings, the time and the last mark alone whether a chime is due; the caller
 * must pass the returned mark back next time.
 */
#include "shell/time_signal.h"

#include "settings/settings.h"

namespace {

// "HHMM" of the moment.
std::string HourMinute(const CDateTime& t) {
    const int h = t.GetHour(), m = t.GetMinute();
    const char text[] = {char('0' + h / 10), char('0' + h % 10), char('0' + m / 10), char('0' + m % 10), '\0'};
    return text;
}

// Entries of four bytes at 0, 5, 10, ...; the separators are not examined.
bool IsListed(const std::string& reserveTime, const std::string& hhmm) {
    // The last entry needs no separator: "0830,1200" has 9 bytes and gives 2, an empty text 0.
    const size_t count = (reserveTime.size() + 1) / 5;
    for (size_t i = 0; i < count; ++i)
        if (reserveTime.compare(5 * i, 4, hhmm) == 0) return true;
    return false;
}

}  // namespace

bool SignalTimerNeeded(const CSettings& settings) {
    return settings.timeSignal != 0 || !settings.reserveTime.empty();
}

CChimeDecision DecideChime(const CSettings& settings, const CDateTime& now, const CChimeMark& last) {
    CChimeDecision decision;
    decision.last = last;
    if (!now.IsUsable()) return decision;
    // Rounds down before the epoch as well: -30 seconds is minute -1, not 0, which the following
    // minute uses.
    const int64_t minute = now.LinearSeconds() / 60 - (now.LinearSeconds() % 60 < 0);
    if (last.set && last.minute == minute) return decision;

    const std::string hhmm = HourMinute(now);
    // Tested first, so a listed 1200 plays waveFile1 even with the hourly signal on.
    if (IsListed(settings.reserveTime, hhmm)) {
        decision.kind = EChimeKind::listed;
        decision.waveFile = settings.waveFile1;
    } else if (settings.timeSignal != 0 && now.GetMinute() == 0) {
        decision.kind = EChimeKind::hourly;
        decision.waveFile = settings.waveFile0;
    } else {
        return decision;
    }
    decision.last = CChimeMark{true, minute};
    return decision;
}
