#include "store/win/group_commands.h"

#include "memowindow/win/memo_wnd.h"
#include "shell/win/app.h"
#include "store/win/memo_summaries.h"

bool SetDisplayGroup(CTacknoteApp& app, int id) {
    const std::vector<CMemoSummary> memos = SummarizeMemos(app);
    const CDisplayGroupChange change = ::SetDisplayGroup(id, app.Settings().displayGrp, memos);
    if (!change.valid) return false;
    if (change.changed) app.Settings().Set(app.Profile(), &CSettings::displayGrp, change.displayGroup);
    const std::vector<CMemoWnd*> list = app.Memos();
    for (size_t i = 0; i < list.size() && i < change.show.size(); ++i) list[i]->Show(change.show[i]);
    return change.changed;
}

void HideAll(CTacknoteApp& app) {
    const std::vector<CMemoWnd*> list = app.Memos();
    for (CMemoWnd* memo : list)
        if (memo->IsShown()) memo->Show(false);
}

void ShowHiddenMemo(CTacknoteApp& app, int id, const std::vector<CHiddenMemoRef>& refs) {
    const size_t index = HiddenMemoToShow(id, refs, SummarizeMemos(app));
    if (index != kNoMemo) app.Memos()[index]->Show(true);
}

void PinAll(CTacknoteApp& app, int id) {
    const CPinAll pin = ::PinAll(id, SummarizeMemos(app));
    if (!pin.valid) return;
    for (size_t index : pin.memos) {
        CMemoWnd* memo = app.Memos()[index];
        memo->Data().pinned = pin.pinned;
        ::InvalidateRect(memo->Handle(), nullptr, TRUE);
    }
    app.SaveMemos();
}
