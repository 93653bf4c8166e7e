#include "shell/win/group_icons.h"

#include "framework/display_dpi.h"
#include "resource.h"

namespace {

// The notification area's icons, at 100 %.
const int kTrayIconSize = 16;

}  // namespace

void CGroupIcons::Load(HINSTANCE instance) {
    // The taskbar draws at the system's density: the icon resource gives the
    // image nearest to that size, which Windows makes fit.
    const int size = SystemScale().ToDevice(kTrayIconSize);
    for (int i = 0; i < kDisplayGroupCount; ++i)
        icons_[i].Reset(static_cast<HICON>(
            ::LoadImageA(instance, MAKEINTRESOURCEA(IDI_TRAY_ALL + i), IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
}

void CGroupIcons::Free() {
    for (CIconHandle& icon : icons_) icon.Reset();
}

HICON CGroupIcons::ForGroup(int32_t displayGroup) const {
    return icons_[DisplayGroupIndex(displayGroup)].Get();
}
