// The chime rule of the main window's once-a-second timer: a listed time
// of "ReserveTime" plays "WaveFile1", otherwise a full hour with
// "TimeSignal" on plays "WaveFile0"; at most one chime per minute. The
// last chime is remembered with its date, so a listed time chimes again on
// the next day.
#pragma once

#include <cstdint>
#include <string>

#include "base/datetime.h"

class CSettings;

struct CChimeMark {
    bool set = false;
    int64_t minute = 0;  // minutes since 1899-12-30 00:00
    bool operator==(const CChimeMark& o) const { return set == o.set && (!set || minute == o.minute); }
};

enum class EChimeKind { none, hourly, listed };

struct CChimeDecision {
    EChimeKind kind = EChimeKind::none;
    std::string waveFile;  // the sound setting to play when kind is not none
    CChimeMark last;       // the mark to remember from now on
};

// Whether the timer has anything to do.
bool SignalTimerNeeded(const CSettings& settings);

CChimeDecision DecideChime(const CSettings& settings, const CDateTime& now, const CChimeMark& last);
