// A memo window that goes while one of its own handlers still runs: the
// handler finishes on an object that is still there and does nothing more
// to the memo, and the object goes when it returns.
#include "box_answerer.h"
#include "memo_window_test.h"
#include "resource.h"

namespace {

using kit::PlainMemo;

// Says when it is deleted.
class CWatchedMemo : public CMemoWnd {
public:
    CWatchedMemo(CFakeMemoHost& host, const CMemoData& record, bool& deleted)
        : CMemoWnd(host.Host(), record), deleted_(deleted) {}
    ~CWatchedMemo() override { deleted_ = true; }

private:
    // Refers to a flag outside the memo, which can still be read when the memo is gone and
    // therefore has to outlive it.
    bool& deleted_;
};

class MemoLifetimeTest : public CMemoWindowTest {
protected:
    CWatchedMemo& AddWatched(const CMemoData& record) {
        // Nothing here deletes the object; the tests learn of its end from deleted_ alone.
        auto* memo = new CWatchedMemo(Host(), record, deleted_);
        EXPECT_TRUE(memo->CreateMemo(nullptr));
        Host().Adopt(memo);
        Pump();
        return *memo;
    }

    // One flag for the fixture, so a test can watch only one memo.
    bool deleted_ = false;
};

// Runs once, inside whatever modal loop the thread is in.
CFakeMemoHost* g_hostToEnd = nullptr;
// Starts as true so that the test fails unless the callback has run and found the memo still
// there.
bool g_deletedWhileInside = true;
bool* g_deleted = nullptr;
// A timer callback gets no pointer of the caller's, so the host and the flag reach it through the
// globals.
void CALLBACK EndTheSession(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    if (!g_hostToEnd) return;
    g_hostToEnd->BeginShutdown();
    g_hostToEnd->DestroyMemos();
    // Has to be read here, while the command handler that opened the question is still on the
    // stack below.
    g_deletedWhileInside = *g_deleted;
    // Cleared last, which tells the test that the callback ran to its end.
    g_hostToEnd = nullptr;
}

TEST_F(MemoLifetimeTest, DeletedFromItsOwnCommandTheMemoGoesWhenTheCommandReturns) {
    CWatchedMemo& memo = AddWatched(PlainMemo(CRect{100, 100, 200, 150}, "bye"));
    AddMemo(PlainMemo(CRect{300, 100, 400, 150}, "stays"));
    // Kept aside because the reference to the memo is dead once the command has returned.
    HWND window = memo.Handle();
    ::SendMessageA(window, WM_COMMAND, ID_MEMO_DELETE, 0);
    EXPECT_TRUE(deleted_);
    EXPECT_FALSE(::IsWindow(window));
    ASSERT_EQ(Host().Memos().size(), 1u);
    const std::vector<CMemoData> saved = SavedMemos();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].text, "stays");
}

TEST_F(MemoLifetimeTest, TheSessionEndingDuringTheDeleteQuestionLeavesTheMemoToTheHandler) {
    // Makes the delete command ask first; the modal loop of that question is what delivers the
    // timer.
    Settings().delConfirm = 1;
    CWatchedMemo& memo = AddWatched(PlainMemo(CRect{100, 100, 200, 150}, "asked"));
    HWND window = memo.Handle();
    g_hostToEnd = &Host();
    g_deleted = &deleted_;
    ::SetTimer(nullptr, 0, 50, &EndTheSession);
    ::SendMessageA(window, WM_COMMAND, ID_MEMO_DELETE_LOG, 0);
    EXPECT_EQ(g_hostToEnd, nullptr) << "the session ended while the question was open";
    EXPECT_FALSE(g_deletedWhileInside) << "the object stayed while its handler ran";
    EXPECT_TRUE(deleted_);
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_FALSE(MemoFileExists()) << "nothing saved, no log asked for";
}

TEST_F(MemoLifetimeTest, AMemoMergedAwayGoesWhenTheMergeReturns) {
    CMemoWnd& target = AddMemo(PlainMemo(CRect{100, 100, 300, 200}, "target"));
    // Lies partly over the target, which is how the merge finds its partner.
    CWatchedMemo& dragged = AddWatched(PlainMemo(CRect{150, 150, 250, 250}, "dragged"));
    HWND window = dragged.Handle();
    {
        // Has to exist before the merge is offered, because that call waits for the answer to its
        // question.
        CBoxAnswerer yes(IDYES);
        dragged.OfferMerge();
        EXPECT_TRUE(yes.Answered());
        EXPECT_EQ(yes.Caption(), "メモの合成");
    }
    EXPECT_TRUE(deleted_);
    EXPECT_FALSE(::IsWindow(window));
    // The dragged text goes after the target's own, on a new line.
    EXPECT_EQ(target.Data().text, "target\r\ndragged");
    ASSERT_EQ(Host().Memos().size(), 1u);
    ASSERT_EQ(SavedMemos().size(), 1u);
    EXPECT_EQ(SavedMemos()[0].text, "target\r\ndragged");
    EXPECT_FALSE(Host().DialogOpen().IsSet());
}

TEST_F(MemoLifetimeTest, NoMergeWhileADialogIsOpen) {
    CMemoWnd& target = AddMemo(PlainMemo(CRect{100, 100, 300, 200}, "target"));
    CMemoWnd& dragged = AddMemo(PlainMemo(CRect{150, 150, 250, 250}, "dragged"));
    // Stands in for some other open dialog and is lowered again by hand below.
    Host().DialogOpen().Raise();
    {
        CBoxAnswerer yes(IDYES);
        dragged.OfferMerge();
        EXPECT_FALSE(yes.Answered());
    }
    Host().DialogOpen().Lower();
    EXPECT_EQ(target.Data().text, "target");
    EXPECT_TRUE(Host().HasMemo(&dragged));
    EXPECT_FALSE(MemoFileExists());
}

TEST_F(MemoLifetimeTest, AClosedWindowStaysInTheList) {
    CMemoWnd& memo = AddMemo(PlainMemo(CRect{100, 100, 200, 150}, "kept"));
    ::SendMessageA(memo.Handle(), WM_CLOSE, 0, 0);
    ::SendMessageA(memo.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    // By default WM_CLOSE destroys a window, so the memo has to swallow both ways of closing.
    EXPECT_TRUE(::IsWindow(memo.Handle()));
    EXPECT_TRUE(Host().HasMemo(&memo));
}

}  // namespace
