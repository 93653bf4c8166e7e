/*
 * Runs the options sheet, stores its values and passes on just those changes that ApplyOptions
 * reports.
 */
#include "shell/win/option_command.h"

#include "dialogs/option_apply.h"
#include "dialogs/win/option_sheet.h"
#include "framework/message_box.h"
#include "shell/win/app.h"
#include "shell/win/hotkeys.h"
#include "shell/win/main_wnd.h"

namespace {

void RegisterHotkeysAgain(CMainWnd& main) {
    CTacknoteApp& app = main.App();
    // The old keys are released first: a combination moved from one action to another would
    // otherwise still be taken and be refused.
    UnregisterHotkeys(main.Handle());
    StoreHotkeys(app.Profile(), app.Settings());
    const std::vector<int> failed = RegisterHotkeys(main.Handle(), app.Settings().hotkeys);
    if (!failed.empty())
        ShowMessage(main.Handle(), HotkeyFailureMessage(failed, app.Settings()), nullptr, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

void ShowOptions(CMainWnd& main) {
    CTacknoteApp& app = main.App();
    // Raised until the changes are applied too.
    CDialogOpenScope open(app.DialogOpen());
    COption sheet(app.Settings(), app.Data(), app.Clock());
    // The program can begin to shut down while the sheet is open; the values are then dropped even
    // after OK.
    if (!sheet.Run(app.Instance(), main.Handle()) || app.ShuttingDown()) return;
    const COptionEffects effects = ApplyOptions(app.Settings(), app.Profile(), sheet.Values());
    if (effects.comMarkChanged) app.CommentMarkChanged();
    if (effects.hotkeysChanged) RegisterHotkeysAgain(main);
    if (effects.signalChanged) main.UpdateSignalTimer();
}
