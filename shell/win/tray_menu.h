// The tray menu (menu 130): tracked at the cursor on a right click, and
// brought up to date popup by popup as it opens. The same update serves
// the common part of a memo's menu, which holds the same items.
#pragma once

#include <windows.h>

#include <vector>

#include "store/display_groups.h"

class CTacknoteApp;

// Loads the menu anew, tracks its first popup for owner, destroys it when
// it closes. The chosen command reaches owner as WM_COMMAND.
void ShowTrayMenu(HWND owner, HINSTANCE instance);

// For WM_INITMENUPOPUP: the labels with hotkeys and counts, gray states
// and radio marks of the items in popup, commands that cannot run yet
// grayed, and in the hidden-memo submenu one item per hidden memo. When
// that submenu is filled, refs learns which memo each item stands for.
void UpdateApplicationMenu(HMENU popup, CTacknoteApp& app, std::vector<CHiddenMemoRef>& refs);
