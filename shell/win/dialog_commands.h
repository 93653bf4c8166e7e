// The application commands that open a file dialog or a dialog box: the
// text export of every memo, the log viewer and the about box. Each raises
// the dialog-open flag while its dialog is up.
#pragma once

class CTacknoteApp;

void ExportAll(CTacknoteApp& app);
void ViewLog(CTacknoteApp& app);
// "バージョン情報"; its help button shows "intro.htm".
void ShowAboutBox(CTacknoteApp& app);
