// A clock for tests: it shows a set time and can advance by a fixed step
// at every reading.
#pragma once

#include <cstdint>

#include "base/datetime.h"

class CFakeClock : public IClock {
public:
    explicit CFakeClock(const CDateTime& now, int64_t stepSeconds = 0) : now_(now), step_(stepSeconds) {}

    CDateTime Now() const override {
        CDateTime t = now_;
        now_ = now_.AddSeconds(step_);
        return t;
    }
    void Set(const CDateTime& now) { now_ = now; }

private:
    mutable CDateTime now_;
    int64_t step_;
};
