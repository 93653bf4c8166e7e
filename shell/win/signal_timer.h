// The time signal on the main window: timer 2 once a second while a chime
// can be due, the chosen wave files played through the shared helper.
#pragma once

#include <windows.h>

#include "shell/signal_chime.h"
#include "store/data_folder.h"

class CWaveFilePlayer : public ISoundPlayer {
public:
    explicit CWaveFilePlayer(const CDataFolder& data) : data_(data) {}
    // Asynchronous; a sound already playing is not cut off.
    void Play(const std::string& path) override;

private:
    const CDataFolder& data_;
};

// Starts (or restarts) the timer when "TimeSignal" is on or "ReserveTime"
// is set, otherwise stops it.
void UpdateSignalTimer(HWND window, const CSignalChime& chime);
