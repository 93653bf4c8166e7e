// The program's settings, the store a changed setting is written to, and
// the clock.
#pragma once

#include "base/datetime.h"
#include "settings/settings.h"
#include "settings/settings_store.h"

class IProgramSettings {
public:
    virtual CSettings& Settings() = 0;
    virtual const CSettings& Settings() const = 0;
    // Where a changed setting is written.
    virtual ISettingsStore& Profile() = 0;
    virtual const IClock& Clock() const = 0;
    CDateTime Now() const { return Clock().Now(); }

protected:
    ~IProgramSettings() = default;
};
