/*
 * Carries out the commands that act on all memos at once; group changes run through
 * SwitchDisplayGroup and hiding through HideAllMemos, so that the memos-shown flag and the tray
 * picture follow.
 */
#include "shell/win/memo_actions.h"

#include "resource.h"
#include "settings/display_group.h"
#include "shell/actions.h"
#include "shell/win/app.h"
#include "shell/win/main_wnd.h"
#include "store/win/arrange_commands.h"
#include "store/win/group_commands.h"
#include "store/win/memo_summaries.h"

void SwitchDisplayGroup(CMainWnd& main, int id) {
    if (SetDisplayGroup(main.App(), id)) main.ShowDisplayGroupIcon();
}

void HideAllMemos(CMainWnd& main) {
    main.SetMemosShown(0);
    HideAll(main.App());
}

void ToggleShowAll(CMainWnd& main) {
    const CShowAllToggle toggle = ::ToggleShowAll(main.MemosShown());
    if (toggle.showDisplayGroup) {
        main.SetMemosShown(toggle.memosShown);
        // The group commands are numbered from ID_SHOW_GROUP_ALL, so index 2 gives
        // ID_SHOW_GROUP_ALL + 2.
        SwitchDisplayGroup(main, ID_SHOW_GROUP_ALL + DisplayGroupIndex(main.App().Settings().displayGrp));
    } else {
        HideAllMemos(main);
    }
}

void ActivateAll(CTacknoteApp& app) {
    const std::vector<IMemoWindow*> memos = app.MemoWindows();
    // The indexes are applied to memos, so the summaries must keep the order of MemoWindows.
    for (size_t index : MemosToActivate(SummarizeMemos(app))) memos[index]->BringToTop();
}

void ArrangeAndActivate(CTacknoteApp& app) {
    // The same arrange as after a change, whatever "SortAuto" holds.
    AutoArrange(app, app.Settings());
    ActivateAll(app);
}

void NextDisplayGroup(CMainWnd& main) {
    SwitchDisplayGroup(main, NextDisplayGroupCommand(main.App().Settings().displayGrp));
}
