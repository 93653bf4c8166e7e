/*
 * Passes wave files to the shared helper and keeps a one-second timer running while the chime
 * needs it.
 */
#include "shell/win/signal_timer.h"

#include "resource.h"
#include "store/win/shell_helpers.h"

void CWaveFilePlayer::Play(const std::string& path) {
    PlaySoundFile(data_, path);
}

void UpdateSignalTimer(HWND window, const CSignalChime& chime) {
    if (chime.TimerNeeded())
        ::SetTimer(window, IDT_TIME_SIGNAL, 1000, nullptr);
    else
        ::KillTimer(window, IDT_TIME_SIGNAL);
}
