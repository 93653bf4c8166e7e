// The application commands that open a file dialog or a dialog box: the
// text export of every memo, the log viewer, the style-modify dialog, the
// search dialog and the about box. Each raises
// the dialog-open flag while its dialog is up.
#pragma once

#include "store/win/text_commands.h"

class CTacknoteApp;

// What the text-file commands need of the program: the main window as the
// dialogs' owner, the files, the dialog-open flag, "OutPath", the clock and
// the stamp format. Also used by the memo's own text commands.
CTextCommandContext TextCommandContext(CTacknoteApp& app);

void ExportAll(CTacknoteApp& app);
void ViewLog(CTacknoteApp& app);
// "スタイルの修正", owned by owner (an editor), saving nothing.
void RunStyleModifyDialog(CTacknoteApp& app, HWND owner);
// The memo's and the main window's command: the dialog owned by the main
// window with the dialog-open flag raised, then the style file saved.
void ModifyStyles(CTacknoteApp& app);
// "検索", owned by the main window.
void SearchMemos(CTacknoteApp& app);

// "バージョン情報"; its help button shows "intro.htm". Owned by the main
// window, or by owner when given (the editor's box).
void ShowAboutBox(CTacknoteApp& app, HWND owner = nullptr);
