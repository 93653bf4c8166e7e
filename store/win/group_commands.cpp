/*
 * Applies the display-group, hide, show and pin commands to the memo windows. Most decisions are
 * made on summaries of the memos and come back as positions, so the summaries and MemoWindows must
 * be in the same order.
 */
#include "store/win/group_commands.h"

#include "store/win/memo_store.h"
#include "store/win/memo_summaries.h"

bool SetDisplayGroup(IMemoStore& store, int id) {
    const std::vector<CMemoSummary> memos = SummarizeMemos(store);
    const CDisplayGroupChange change = ::SetDisplayGroup(id, store.Settings().displayGrp, memos);
    if (!change.valid) return false;
    if (change.changed) store.Settings().Set(store.Profile(), &CSettings::displayGrp, change.displayGroup);
    const std::vector<IMemoWindow*> list = store.MemoWindows();
    // The windows are updated even when the group stayed the same; only storing the setting
    // depends on changed. A false result can therefore follow a valid id.
    for (size_t i = 0; i < list.size() && i < change.show.size(); ++i) list[i]->Show(change.show[i]);
    return change.changed;
}

void HideAll(IMemoStore& store) {
    for (IMemoWindow* memo : store.MemoWindows())
        if (memo->IsShown()) memo->Show(false);
}

void ShowHiddenMemo(IMemoStore& store, int id, const std::vector<CHiddenMemoRef>& refs) {
    const size_t index = HiddenMemoToShow(id, refs, SummarizeMemos(store));
    if (index != kNoMemo) store.MemoWindows()[index]->Show(true);
}

void PinAll(IMemoStore& store, int id) {
    const CPinAll pin = ::PinAll(id, SummarizeMemos(store));
    if (!pin.valid) return;
    const std::vector<IMemoWindow*> list = store.MemoWindows();
    for (size_t index : pin.memos) {
        IMemoWindow* memo = list[index];
        memo->Data().pinned = pin.pinned;
        memo->Redraw();
    }
    // One save after the loop covers all the memos changed.
    store.SaveMemos();
}
