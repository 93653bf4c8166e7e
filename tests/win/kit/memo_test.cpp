/*
 * Drives the program through its memo file and its windows. A test writes the file, starts the
 * program, acts on the memo windows and then polls the file until the expected state has been
 * saved. The waits read the file afresh at each try, and their failure messages tell what was last
 * seen. The file must be written before the start, since the program is to find the memos there.
 */
#include "memo_test.h"

#include "data_fixtures.h"
#include "memo_files.h"
#include "memo_windows.h"
#include "resource.h"

namespace kit {

void CMemoTest::StartWith(const std::vector<CMemoData>& memos) {
    PutFile("Tacknote.tnd", MemoFileBytes(memos));
    // A fatal failure in a called function only ends that function; the macro makes it end this
    // one too, before the wait below runs without a program.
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

::testing::AssertionResult CMemoTest::WaitForLastSaved(const std::string& text) {
    return WaitForValue(
        "the last memo's text in the memo file",
        [&] {
            const std::vector<CMemoData> memos = Saved();
            // An empty list gives plain words, which match no hex string, so the wait goes on and
            // a failure says why.
            return memos.empty() ? std::string("no memo") : HexOf(memos.back().text);
        },
        HexOf(text));
}

::testing::AssertionResult CMemoTest::WaitForSaved(const std::function<bool(const CMemoData&)>& check,
                                                   const CWaitSite& site) {
    // Kept outside the lambda so that the message below can describe the last read.
    std::vector<CMemoData> memos;
    if (WaitFor(
            [&] {
                memos = Saved();
                return memos.size() == 1 && check(memos[0]);
            },
            kTimeoutMs, site))
        return ::testing::AssertionSuccess();
    std::string seen = std::to_string(memos.size()) + " memos";
    for (const CMemoData& memo : memos) seen += "; " + ::testing::PrintToString(memo.text);
    return ::testing::AssertionFailure() << "the saved memo did not pass the check; the memo file held " << seen;
}

::testing::AssertionResult CMemoTest::HideAllOnceHeard(HWND memo, const CWaitSite& site) {
    return WaitFor(
        "show or hide all to hide the memo",
        [&] {
            // Sent: once it returns, the memo is hidden or the hotkey was ignored.
            if (::IsWindowVisible(memo)) SendHotkey(ID_ACTION_SHOW_HIDE);
            return !::IsWindowVisible(memo);
        },
        kTimeoutMs, site);
}

HWND CMemoTest::NextBox(HWND previous) {
    HWND box = nullptr;
    WaitFor([&] {
        box = FindMessageBox(Process().Id(), 1000);
        return box && box != previous && ::IsWindow(box);
    });
    return box;
}

// The command is posted, so the test is free to find and answer the dialog while the program is
// still handling it. Returning only once the dialog is gone keeps the next step from meeting it.
void CMemoTest::SaveStyleOf(HWND memo, const char* name, bool useForNew) {
    ::PostMessageA(memo, WM_COMMAND, ID_STYLE_SAVE, 0);
    HWND dialog = FindMessageBox(Process().Id());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(dialog), "スタイルの保存");
    // Asked of the control itself: another process's edit has no caption.
    char text[64] = {};
    ::SendMessageA(::GetDlgItem(dialog, IDC_STYLE_NAME), WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "<< スタイル名 >>");
    if (name) ::SendMessageA(::GetDlgItem(dialog, IDC_STYLE_NAME), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name));
    if (useForNew) ::SendMessageA(::GetDlgItem(dialog, IDC_STYLE_USE_FOR_NEW), BM_SETCHECK, BST_CHECKED, 0);
    PressButton(dialog, IDOK);
    ASSERT_TRUE(WaitFor([&] { return !::IsWindow(dialog); }));
}

}  // namespace kit
