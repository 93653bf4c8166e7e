// What a memo window reaches the program through, one role each: the memo
// list (the store's role, with the memo windows' own operations), the
// files and folders, the settings with the clock, the user-interface
// services, what the shell does for memo windows, the dialogs the shell
// opens for a memo, and what the memo windows share. The application
// object fills it with itself; a test fills it with a fake of its own.
#pragma once

#include "memowindow/win/memo_dialogs.h"
#include "memowindow/win/memo_shell.h"
#include "memowindow/win/memo_window_shared.h"
#include "store/win/memo_list.h"
#include "store/win/program_files.h"
#include "store/win/program_settings.h"
#include "store/win/program_ui.h"

struct CMemoHost {
    IMemoList& list;
    IProgramFiles& files;
    IProgramSettings& program;
    IProgramUi& ui;
    IMemoShell& shell;
    IMemoDialogs& dialogs;
    CMemoWindowShared& shared;
};
