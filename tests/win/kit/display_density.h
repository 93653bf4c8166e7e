// The pixel density of the display for the programs a test starts: the
// value Windows (and Wine) keeps under HKCU\Control Panel\Desktop, which a
// program reads when it starts. The test process itself keeps the density
// it started with.
#pragma once

#include <windows.h>

namespace kit {

class CDisplayDensity {
public:
    // Programs started from now on see dpi; the density before comes back
    // when the object goes, whatever the test did.
    explicit CDisplayDensity(DWORD dpi);
    ~CDisplayDensity();
    CDisplayDensity(const CDisplayDensity&) = delete;
    CDisplayDensity& operator=(const CDisplayDensity&) = delete;

    // Another density for the programs started next.
    static bool Set(DWORD dpi);

private:
    DWORD before_ = 0;
    bool had_ = false;
};

}  // namespace kit
