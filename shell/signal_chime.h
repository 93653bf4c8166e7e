// The time signal as the main window's once-a-second timer runs it: read
// the clock, apply the chime rule, play the chosen wave file. The last
// chime is kept here for the life of the program, across timer restarts.
#pragma once

#include <string>

#include "shell/time_signal.h"

class IClock;

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    // path is a sound setting as stored (it may begin with "%EXEDIR%").
    virtual void Play(const std::string& path) = 0;
};

class CSignalChime {
public:
    CSignalChime(const IClock& clock, const CSettings& settings, ISoundPlayer& player)
        : clock_(clock), settings_(settings), player_(player) {}

    // Whether the timer has to run at all with the settings as they are now.
    bool TimerNeeded() const { return SignalTimerNeeded(settings_); }

    // One tick: the kind of chime that sounded, none most of the time.
    EChimeKind OnSignalTimer();

private:
    const IClock& clock_;
    const CSettings& settings_;
    ISoundPlayer& player_;
    CChimeMark last_;
};
