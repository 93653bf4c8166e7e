// The local wall clock, to the second.
//
// For tests only: when the environment variable TACKNOTE_TEST_CLOCK holds
// "YYYY/MM/DD HH:MM:SS" at start-up, the clock starts at that moment and
// runs on in real time from there, so alarms and chimes can be brought
// near without waiting for them.
#pragma once

#include <cstdint>

#include "base/datetime.h"

class CSystemClock : public IClock {
public:
    CSystemClock();
    CDateTime Now() const override;

    static CDateTime LocalTime();

private:
    int64_t offsetSeconds_ = 0;
};
