/*
 * Ties a memo's window to the drop target and handles drops in two stages: Dropped queues and
 * posts a message, TakeDrops empties the queue.
 */
#include "memowindow/win/memo_drops.h"

#include <utility>

#include "memowindow/win/memo_drop_target.h"
#include "memowindow/win/memo_wnd.h"
#include "resource.h"

namespace {

const char kSeveralFiles[] = "複数ファイルのドロップはできません";
const char kUnknownObject[] = "オブジェクトを認識できません";

}  // namespace

void CMemoDrops::Register(CMemoDropTarget& target) {
    if (FAILED(::RegisterDragDrop(memo_.Handle(), &target))) return;
    // Set only after registration succeeded, so Revoke does nothing for a window that was never
    // registered.
    target_ = &target;
    target_->Attach(memo_.Handle(), *this);
}

void CMemoDrops::Revoke() {
    if (!target_) return;
    target_->Detach(memo_.Handle());
    ::RevokeDragDrop(memo_.Handle());
    target_ = nullptr;
}

void CMemoDrops::Dropped(const std::string& text, const std::vector<std::string>& files) {
    if (!memo_.Alive()) return;
    drops_.push_back(CDrop{text, files});
    ::PostMessageA(memo_.Handle(), TNM_MEMO_DROPPED, 0, 0);
}

void CMemoDrops::TakeDrops() {
    // One call may empty the queue for several posted messages; the later ones then find nothing
    // to do.
    while (!drops_.empty() && memo_.Alive()) {
        const CDrop drop = std::move(drops_.front());
        // Removed before it is acted on, so a nested call would not carry out the same drop twice.
        drops_.pop_front();
        if (!drop.text.empty())
            memo_.AppendText(drop.text);
        else if (drop.files.size() == 1)
            memo_.SetLinkFile(drop.files.front());
        else if (drop.files.size() > 1)
            memo_.Ask(kSeveralFiles, nullptr, MB_OK | MB_ICONSTOP);
        else
            memo_.Ask(kUnknownObject, nullptr, MB_OK | MB_ICONSTOP);
    }
}
