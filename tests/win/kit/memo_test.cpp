#include "memo_test.h"

#include "data_fixtures.h"
#include "memo_files.h"
#include "memo_windows.h"

namespace kit {

void CMemoTest::StartWith(const std::vector<CMemoData>& memos) {
    PutFile("Tacknote.tnd", MemoFileBytes(memos));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(WaitForMemosDrawn(Process().Id(), memos.size()));
}

void CMemoTest::StartWithMemo(const CMemoData& memo) {
    ASSERT_NO_FATAL_FAILURE(StartWith({memo}));
    memo_ = MemoAt(memo.windowRect.left, memo.windowRect.top);
    ASSERT_NE(memo_, nullptr);
}

HWND CMemoTest::MemoAt(int left, int top) {
    return FindMemoAt(Process().Id(), left, top);
}

std::vector<CMemoData> CMemoTest::Saved() {
    return MemosIn(DataPath("Tacknote.tnd"));
}

bool CMemoTest::WaitForSaved(const std::function<bool(const CMemoData&)>& check) {
    return WaitFor([&] {
        const std::vector<CMemoData> memos = Saved();
        return memos.size() == 1 && check(memos[0]);
    });
}

HWND CMemoTest::NextBox(HWND previous) {
    HWND box = nullptr;
    WaitFor([&] {
        box = FindMessageBox(Process().Id(), 1000);
        return box && box != previous && ::IsWindow(box);
    });
    return box;
}

}  // namespace kit
