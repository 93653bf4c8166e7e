// Merging: a memo dragged with Ctrl held over other memos offers its text
// to each of them in list order; the first one accepted takes the text and
// the dragged memo goes. And a memo taken out of the program.
#include "framework/message_box.h"
#include "memowindow/memo_merge.h"
#include "memowindow/win/memo_wnd.h"

namespace {

const char kMergeCaption[] = "メモの合成";

}  // namespace

void CMemoWnd::OfferMerge() {
    CHandlerScope scope(*this);
    // The memo being merged away may be the one an open window works on.
    if (data_.text.empty() || host_.ui.DialogOpen().IsSet()) return;
    CDialogOpenScope open(host_.ui.DialogOpen());

    const std::vector<IMemoWindow*> memos = host_.list.MemoWindows();
    const IMemoWindow* self = this;
    std::vector<CMergeCandidate> candidates;
    size_t selfIndex = memos.size();
    for (size_t i = 0; i < memos.size(); ++i) {
        const IMemoWindow& memo = *memos[i];
        candidates.push_back(CMergeCandidate{memo.Data().text.empty(), memo.IsShown(), memo.WindowRect()});
        if (memos[i] == self) selfIndex = i;
    }
    for (size_t target : MergeTargets(candidates, selfIndex)) {
        IMemoWindow* other = memos[target];
        // Each question is a modal loop: a memo may have gone meanwhile.
        if (!host_.list.HasMemo(other)) continue;
        const std::string question = MergeQuestion(other->DisplayText());
        const int answer = ShowMessage(Handle(), question, kMergeCaption, MB_YESNO | MB_ICONQUESTION);
        if (!Alive()) return;
        if (answer != IDYES || !host_.list.HasMemo(other)) continue;
        other->AppendText(data_.text);
        RemoveMemo();
        return;
    }
}

void CMemoWnd::RemoveMemo() {
    CHandlerScope scope(*this);
    // A held picture is the memo's as much as one it shows.
    host_.list.RemoveMemo(*this, StoredRecord());
    Destroy();
}
