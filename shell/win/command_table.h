// The application commands of the main window: the tray menu, the common
// part of every memo's menu and the actions all end here, one entry per
// command or range of ids.
#pragma once

#include <vector>

class CMainWnd;

using CCommandHandler = void (*)(CMainWnd& main, int id);

struct CCommandEntry {
    int first;
    int last;
    // Null while the window the command opens is not there yet: the
    // menus gray the command and choosing it does nothing.
    CCommandHandler run;
};

// The entry whose range holds id, or null.
const CCommandEntry* FindCommand(int id);

// Every id of an entry without a handler, for the menus to gray.
std::vector<int> UnavailableCommands();
