// Puts decided menu states into a real popup menu as it opens. Only the
// popup's own items are touched, found by id among its positions: a
// submenu's items get their turn when that submenu opens.
#pragma once

#include <windows.h>

#include <string>

#include "base/menu_state.h"

// Position of the item with id directly in popup; -1 when it is not there.
int MenuPosition(HMENU popup, int id);

// Gray state, check or radio mark and, when relabelled, the text of each
// listed item that popup holds. Ids and positions stay as they are.
void ApplyMenuState(HMENU popup, const CMenuState& state);

// Text of the item at position, as CP932.
std::string MenuItemText(HMENU popup, int position);
