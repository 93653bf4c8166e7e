// A memo's context menu opened from outside: a right click on the memo,
// then its submenus by their mnemonics, each read by the menu probe as it
// opens; and an item chosen with the keyboard.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "menu_probe.h"

namespace kit {

// Each path names a submenu from the top of the menu by the mnemonics on
// the way, "*" standing for the last item (the common part, whose mnemonic
// another submenu shares). The submenus are opened one after the other,
// the one before closed first. False when a menu did not open.
bool OpenMemoMenu(CMenuProbe& probe, DWORD processId, HWND memo, POINT at, bool pinned,
                  const std::vector<std::string>& paths);

// The item with this id, chosen in the open menu by its mnemonic, which
// must be the only one of its popup: found in the last popup that holds
// it. False when it has none.
bool ChooseMenuItem(const CMenuProbe& probe, DWORD processId, int id);

// The popup in which the probe last saw id, or null.
const CProbedPopup* PopupHolding(const CMenuProbe& probe, int id);

}  // namespace kit
