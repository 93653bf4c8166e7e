// Merging: a memo dragged with Ctrl held over other memos offers its text
// to each of them in list order; the first one accepted takes the text and
// the dragged memo goes.
#include "framework/message_box.h"
#include "memowindow/memo_merge.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"

namespace {

const char kMergeCaption[] = "メモの合成";

}  // namespace

void CMemoWnd::OfferMerge() {
    CKeepAlive keep(*this);
    // The memo being merged away may be the one an open window works on.
    if (data_.text.empty() || host_.DialogOpen().IsSet()) return;
    CDialogOpenScope open(host_.DialogOpen());

    const std::vector<CMemoWnd*> memos = host_.Memos();
    std::vector<CMergeCandidate> candidates;
    size_t self = memos.size();
    for (size_t i = 0; i < memos.size(); ++i) {
        const CMemoWnd& memo = *memos[i];
        candidates.push_back(CMergeCandidate{memo.Data().text.empty(), memo.IsShown(), memo.WindowRect()});
        if (memos[i] == this) self = i;
    }
    for (size_t target : MergeTargets(candidates, self)) {
        CMemoWnd* other = memos[target];
        // Each question is a modal loop: a memo may have gone meanwhile.
        if (!host_.HasMemo(other)) continue;
        const std::string question = MergeQuestion(other->DisplayText());
        const int answer = ShowMessage(Handle(), question, kMergeCaption, MB_YESNO | MB_ICONQUESTION);
        if (!Alive() || host_.ShuttingDown()) return;
        if (answer != IDYES || !host_.HasMemo(other)) continue;
        other->AppendText(data_.text);
        RemoveMemo();
        return;
    }
}
