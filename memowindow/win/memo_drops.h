// What is dropped on a memo through OLE: the window's drop target, and the
// drops it took, carried out once the drop has returned (a question asked
// inside the drop would hold the program the drag came from until it was
// answered). Text is appended, one file becomes the associated file.
#pragma once

#include <deque>
#include <string>
#include <vector>

class CMemoWnd;
class CMemoDropTarget;

class CMemoDrops {
public:
    explicit CMemoDrops(CMemoWnd& memo) : memo_(memo) {}
    CMemoDrops(const CMemoDrops&) = delete;
    CMemoDrops& operator=(const CMemoDrops&) = delete;

    // The memo's window takes drops through target from now on. Without
    // OLE (a test process that did not start it) the memo simply takes none.
    void Register(CMemoDropTarget& target);
    // The window is going: a drop source elsewhere that still holds the
    // target no longer reaches the memo.
    void Revoke();

    // From the drop target: kept, and carried out by TakeDrops.
    void Dropped(const std::string& text, const std::vector<std::string>& files);
    // TNM_MEMO_DROPPED: every drop kept, in turn, while the memo is there.
    void TakeDrops();

private:
    struct CDrop {
        std::string text;
        std::vector<std::string> files;
    };

    CMemoWnd& memo_;
    CMemoDropTarget* target_ = nullptr;  // while registered
    std::deque<CDrop> drops_;
};
