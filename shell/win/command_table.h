// The application commands of the main window: the tray menu, the common
// part of every memo's menu and the actions all end here, one entry per
// command or range of ids.
#pragma once

#include "framework/command_table.h"

class CMainWnd;

using CApplicationCommand = void (*)(CMainWnd& main, int id);

const CCommandTable<CApplicationCommand>& ApplicationCommands();
