/*
 * Turns a command id into a call. CMainWnd::RunCommand looks the id up in the table and calls the
 * entry's handler with the main window and the id that came in; an id without an entry is refused
 * there, and so is every command once the shutdown has begun, so the handlers don't test for it on
 * entry. Handlers are thin: they fetch what the work needs from the window or its application and
 * pass it on.
 */
#include "shell/win/command_table.h"

#include "resource.h"
#include "shell/win/app.h"
#include "shell/win/capture_command.h"
#include "shell/win/dialog_commands.h"
#include "shell/win/main_wnd.h"
#include "shell/win/memo_actions.h"
#include "shell/win/option_command.h"
#include "store/help_topics.h"
#include "store/win/arrange_commands.h"
#include "store/win/group_commands.h"
#include "store/win/memo_creation.h"
#include "store/win/shell_helpers.h"
#include "store/win/voice_memo.h"

namespace {

// clang-format off
void NewInEditor(CMainWnd& main, int) {
    PrepareNewMemo(main.App(), main.NewMemoRecord(), false);
    main.App().Editors().OpenNew(main.NewMemoRecord());
}
void NewFromClipboard(CMainWnd& main, int) { NewMemoFromClipboard(main.App(), main.NewMemoRecord()); }
void NewFromBitmap(CMainWnd& main, int) { NewMemoFromBitmapFile(main.App(), main.NewMemoRecord()); }
void NewFromCapture(CMainWnd& main, int) { StartCapture(main.App()); }
void NewFromVoice(CMainWnd& main, int) { NewVoiceMemo(main.App(), main.NewMemoRecord()); }
// The entry covers a range, so the id is passed on to tell which group was picked; handlers of a
// single command leave it unnamed.
void SwitchGroup(CMainWnd& main, int id) { SwitchDisplayGroup(main, id); }
void HideEveryMemo(CMainWnd& main, int) { HideAllMemos(main); }
void ShowHidden(CMainWnd& main, int id) { ShowHiddenMemo(main.App(), id, main.HiddenMemoRefs()); }
void Arrange(CMainWnd& main, int id) { ArrangeMemos(main.App(), main.App().Settings(), id); }
void Pin(CMainWnd& main, int id) { PinAll(main.App(), id); }
// The same ids have two meanings. Arriving as a command, one only selects what a click on the tray
// icon does; arriving as a hotkey it goes to CMainWnd::RunAction, which runs the action and
// doesn't look here for it.
void ChooseClickAction(CMainWnd& main, int id) { main.SetClickAction(id); }
void Export(CMainWnd& main, int) { ExportAll(main.App()); }
void ViewLogFile(CMainWnd& main, int) { ViewLog(main.App()); }
void HelpContents(CMainWnd& main, int) { ShowHelpTopic(main.App().Data(), kHelpIntro); }
void About(CMainWnd& main, int) { ShowAboutBox(main.App()); }
void Options(CMainWnd& main, int) { ShowOptions(main); }
void ModifyStyleList(CMainWnd& main, int) { ModifyStyles(main.App()); }
void Search(CMainWnd& main, int) { SearchMemos(main.App()); }
// May return with the program still running: Shutdown gives up when SaveAgainBeforeExit says no.
void Exit(CMainWnd& main, int) { main.Shutdown(); }
// First id, last id, handler, both ends included: a single command repeats its id, while
// ID_PIN_ALL to ID_UNPIN_ALL share Pin. A range takes in every number between its ends, so a new
// id in resource.h must not fall inside one by accident.
const CCommandEntry<CApplicationCommand> kCommands[] = {
    {ID_NEW_TEXT,          ID_NEW_TEXT,           NewInEditor},
    {ID_NEW_CLIPBOARD,     ID_NEW_CLIPBOARD,      NewFromClipboard},
    {ID_NEW_CAPTURE,       ID_NEW_CAPTURE,        NewFromCapture},
    {ID_NEW_VOICE,         ID_NEW_VOICE,          NewFromVoice},
    {ID_NEW_BITMAP,        ID_NEW_BITMAP,         NewFromBitmap},
    {ID_SHOW_GROUP_ALL,    ID_SHOW_GROUP_3,       SwitchGroup},
    {ID_HIDE_ALL,          ID_HIDE_ALL,           HideEveryMemo},
    {ID_SEARCH,            ID_SEARCH,             Search},
    {ID_HIDDEN_FIRST,      ID_HIDDEN_LAST,        ShowHidden},
    {ID_ARRANGE_POS_LEFT,  ID_ARRANGE_TEXT_RIGHT, Arrange},
    {ID_PIN_ALL,           ID_UNPIN_ALL,          Pin},
    {ID_ACTION_FIRST,      ID_ACTION_LAST,        ChooseClickAction},
    {ID_EXPORT_ALL,        ID_EXPORT_ALL,         Export},
    {ID_VIEW_LOG,          ID_VIEW_LOG,           ViewLogFile},
    {ID_OPTIONS,           ID_OPTIONS,            Options},
    {ID_HELP_CONTENTS,     ID_HELP_CONTENTS,      HelpContents},
    {ID_ABOUT,             ID_ABOUT,              About},
    {ID_STYLE_MODIFY,      ID_STYLE_MODIFY,       ModifyStyleList},
    {ID_EXIT,              ID_EXIT,               Exit},
};
// clang-format on

}  // namespace

const CCommandTable<CApplicationCommand>& ApplicationCommands() {
    // Built at the first call and kept until the process ends, so an entry found in it stays valid
    // while its handler runs a long modal dialog.
    static const CCommandTable<CApplicationCommand> table(kCommands);
    return table;
}
