// One timer for every memo that follows the clock (a live date or time in
// its text, an alarm set or ringing), so that a desktop of such memos
// wakes the program once a second and not once for each memo. The timer
// fires just after each turn of the second, so that a seconds clock in a
// memo turns over with the system's; each tick brings every memo on it up
// to date once. Memos without macros or alarms are on no timer at all.
//
// Its window is a message-only window, made when the first memo comes.
#pragma once

#include <windows.h>

#include <vector>

#include "framework/window.h"

class CMemoWnd;

class CRefreshClock : public CWindow {
public:
    CRefreshClock() = default;

    // The window class of the clock's window.
    static bool RegisterWindowClass(HINSTANCE instance);

    // A memo on the clock is ticked until it is taken off.
    void Add(HINSTANCE instance, CMemoWnd* memo);
    void Remove(CMemoWnd* memo);
    bool Has(const CMemoWnd* memo) const;

    // Milliseconds from a moment ms milliseconds into its second until
    // just after the next second has begun.
    static UINT DelayAfter(int ms);

protected:
    bool OnTimer(UINT_PTR id) override;

private:
    void Arm();

    std::vector<CMemoWnd*> memos_;
};
