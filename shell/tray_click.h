// The tray icon's click action ("TaskIcon", the action ID_ACTION_FIRST + value): its
// tooltip, what a mouse message on the icon does, and choosing it from the
// tray submenu.
#pragma once

#include <cstdint>
#include <string>

// "タックノート（" and the action's name with "）"; the first part alone
// for a stored value outside 0..7.
std::string TrayTooltip(int32_t taskIcon);

// The action command a left click runs; 0 for a value out of range.
int TrayClickCommand(int32_t taskIcon);

// The "TaskIcon" value for a command of the click-action submenu; -1 for
// any other id.
int32_t ClickActionValue(int id);

enum class ETrayClick { ignore, runAction, showMenu };

// Presses only: releases, double clicks and moves are ignored, and so is
// everything while a dialog is open.
ETrayClick TrayClick(uint32_t mouseMessage, bool dialogOpen);
