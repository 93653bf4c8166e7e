// The five tray pictures, one per display group (icons 161 to 165 at
// 16 x 16 at 100 %, scaled to the system's density), owned by the main
// window until its shutdown.
#pragma once

#include <windows.h>

#include <cstdint>

#include "framework/handles.h"
#include "store/display_groups.h"

class CGroupIcons {
public:
    void Load(HINSTANCE instance);
    void Free();
    // A stored display group out of range shows the all-groups picture.
    HICON ForGroup(int32_t displayGroup) const;

private:
    CIconHandle icons_[kDisplayGroupCount];
};
