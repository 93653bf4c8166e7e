/*
 * Loads one 16 x 16 icon per display group from consecutive resource ids; callers borrow the
 * handles, which must not be used after Free.
 */
#include "shell/win/group_icons.h"

#include "resource.h"

void CGroupIcons::Load(HINSTANCE instance) {
    for (int i = 0; i < kDisplayGroupCount; ++i)
        icons_[i].Reset(static_cast<HICON>(
            ::LoadImageA(instance, MAKEINTRESOURCEA(IDI_TRAY_ALL + i), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR)));
}

void CGroupIcons::Free() {
    for (CIconHandle& icon : icons_) icon.Reset();
}

HICON CGroupIcons::ForGroup(int32_t displayGroup) const {
    return icons_[DisplayGroupIndex(displayGroup)].Get();
}
