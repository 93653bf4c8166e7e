// What is dropped on a memo: text is appended, one file becomes the
// associated file.
#include <utility>

#include "memowindow/win/memo_wnd.h"
#include "resource.h"

namespace {

const char kSeveralFiles[] = "複数ファイルのドロップはできません";
const char kUnknownObject[] = "オブジェクトを認識できません";

}  // namespace

void CMemoWnd::Dropped(const std::string& text, const std::vector<std::string>& files) {
    if (!Alive()) return;
    // Queued before the message is posted, so the handler finds it.
    drops_.push_back(CDrop{text, files});
    ::PostMessageA(Handle(), TNM_MEMO_DROPPED, 0, 0);
}

void CMemoWnd::TakeDrops() {
    while (!drops_.empty() && Alive()) {
        // Taken off the queue before it is acted on: a message box dispatches messages, and a
        // nested TakeDrops must not meet the same drop again. The nested call may empty the queue,
        // which the loop condition then sees.
        const CDrop drop = std::move(drops_.front());
        drops_.pop_front();
        if (!drop.text.empty())
            AppendText(drop.text);
        else if (drop.files.size() == 1)
            SetLinkFile(drop.files.front());
        else if (drop.files.size() > 1)
            Ask(kSeveralFiles, nullptr, MB_OK | MB_ICONSTOP);
        else
            Ask(kUnknownObject, nullptr, MB_OK | MB_ICONSTOP);
    }
}
