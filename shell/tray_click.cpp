/*
 * Turns the stored click action, a number from 0 to kActionCount - 1, into a tooltip or a menu
 * command and back, and sorts mouse messages on the tray icon into what they trigger.
 */
#include "shell/tray_click.h"

#include "resource.h"
#include "shell/actions.h"

namespace {

const uint32_t kLeftButtonDown = 0x0201;   // WM_LBUTTONDOWN
const uint32_t kRightButtonDown = 0x0204;  // WM_RBUTTONDOWN

}  // namespace

std::string TrayTooltip(int32_t taskIcon) {
    std::string tip = "タックノート（";
    if (taskIcon >= 0 && taskIcon < kActionCount) tip += std::string(ActionName(taskIcon)) + "）";
    return tip;
}

int TrayClickCommand(int32_t taskIcon) {
    return taskIcon >= 0 && taskIcon < kActionCount ? ID_ACTION_FIRST + taskIcon : 0;
}

int32_t ClickActionValue(int id) {
    // The inverse of TrayClickCommand: ID_ACTION_FIRST + 3 gives 3.
    return id >= ID_ACTION_FIRST && id <= ID_ACTION_LAST ? id - ID_ACTION_FIRST : -1;
}

ETrayClick TrayClick(uint32_t mouseMessage, bool dialogOpen) {
    if (dialogOpen) return ETrayClick::ignore;
    if (mouseMessage == kLeftButtonDown) return ETrayClick::runAction;
    if (mouseMessage == kRightButtonDown) return ETrayClick::showMenu;
    return ETrayClick::ignore;
}
