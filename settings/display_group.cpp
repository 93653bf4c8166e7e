/*
 * Passes 0 to 4 through; 5 or -1 gives 0.
 */
#include "settings/display_group.h"

int32_t DisplayGroupIndex(int32_t displayGroup) {
    return displayGroup >= 0 && displayGroup < kDisplayGroupCount ? displayGroup : kDisplayAllGroups;
}
