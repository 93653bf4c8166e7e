/*
 * Gathers from the application what each dialog needs, runs it modally and saves afterwards where
 * the command calls for it. A dialog pumps messages, so memos can go or a shutdown can begin
 * before it returns; code after one must not count on earlier window pointers.
 */
#include "shell/win/dialog_commands.h"

#include "dialogs/win/about_dialog.h"
#include "dialogs/win/search_dialog.h"
#include "dialogs/win/style_modify_dialog.h"
#include "framework/strings.h"
#include "records/record_list.h"
#include "resource.h"
#include "shell/win/app.h"
#include "store/help_topics.h"
#include "store/win/shell_helpers.h"
#include "store/win/text_commands.h"
#include "timekeeping/date_format.h"

CTextCommandContext TextCommandContext(CTacknoteApp& app) {
    const std::string format = LoadStr(app.Instance(), IDS_STAMP_FORMAT);
    // The formatter holds its own copy of the format, since it is called after this function has
    // returned.
    return CTextCommandContext{app.MainHandle(),
                               app.Files(),
                               app.Data(),
                               app.DialogOpen(),
                               app.Settings().outPath,
                               app.Now(),
                               [format](const CDateTime& t) { return FormatDateTime(format, t); }};
}

void ExportAll(CTacknoteApp& app) {
    // Copies: the memos may be gone when the file dialog returns (a
    // shutdown ends the program's memo windows while it is open).
    const std::vector<IMemoWindow*> memos = app.MemoWindows();
    std::vector<CMemoData> records;
    records.reserve(memos.size());
    for (const IMemoWindow* memo : memos) records.push_back(memo->Data());
    // The pointers lead into records, which therefore must stay alive and unresized until the
    // export returns.
    ExportAllMemos(TextCommandContext(app), PointersTo(records));
}

void ViewLog(CTacknoteApp& app) {
    ::ViewLog(TextCommandContext(app), app.Settings().outFile);
}

void RunStyleModifyDialog(CTacknoteApp& app, HWND owner) {
    // Each style is edited through the application, whose EditStyle reports false once a shutdown
    // has begun.
    CStyleModifyDialog dialog(app.Styles(),
                              [&app](HWND sheetOwner, CStyle& style) { return app.EditStyle(sheetOwner, style); });
    dialog.DoModal(app.Instance(), owner);
}

void ModifyStyles(CTacknoteApp& app) {
    // RunStyleModifyDialog hands DoModal no flag, unlike the search and about boxes, so it is
    // raised here.
    CDialogOpenScope open(app.DialogOpen());
    RunStyleModifyDialog(app, app.MainHandle());
    // Saved after every run, changed or not.
    app.SaveStyles();
}

void SearchMemos(CTacknoteApp& app) {
    CSearchDialog dialog(app);
    dialog.DoModal(app.Instance(), app.MainHandle(), &app.DialogOpen());
}

void ShowAboutBox(CTacknoteApp& app, HWND owner) {
    const CDataFolder& data = app.Data();
    CAboutDialog about([&data] { ShowHelpTopic(data, kHelpIntro); });
    about.DoModal(app.Instance(), owner ? owner : app.MainHandle(), &app.DialogOpen());
}
