/*
 * Gives the local time plus an offset that is fixed once in the constructor and stays 0 without a
 * usable test value.
 */
#include "shell/win/system_clock.h"

#include <windows.h>

#include <cstdio>

CDateTime CSystemClock::LocalTime() {
    SYSTEMTIME t;
    ::GetLocalTime(&t);
    return CDateTime::FromParts(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
}

CSystemClock::CSystemClock() {
    char value[64] = {};
    DWORD length = ::GetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", value, sizeof value);
    if (length == 0 || length >= sizeof value) return;
    int y, mo, d, h, mi, s;
    // Only digits are read from it; nothing of it is ever used as a format.
    if (std::sscanf(value, "%d/%d/%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6) return;
    CDateTime start = CDateTime::FromParts(y, mo, d, h, mi, s);
    // A start of 09:00:00 set at 08:00:00 the same day stores 3600, so Now() runs an hour ahead.
    if (start.IsValid()) offsetSeconds_ = start.LinearSeconds() - LocalTime().LinearSeconds();
}

CDateTime CSystemClock::Now() const {
    return LocalTime().AddSeconds(offsetSeconds_);
}
