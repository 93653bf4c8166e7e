// "オプション(&O)...": the options sheet, and on OK what its changes mean
// for the running program: memos laid out again for a new comment mark,
// the hotkeys registered again (the user hears of any the system refused),
// the time-signal timer started or stopped.
#pragma once

class CMainWnd;

void ShowOptions(CMainWnd& main);
