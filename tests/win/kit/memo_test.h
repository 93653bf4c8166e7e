// The fixture of the tests that work on real memos: the memo file written
// before the start, the memos found by place, the memo file as saved, and
// the boxes the program opens one after another.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "kit.h"
#include "records/memo_record.h"

namespace kit {

class CMemoTest : public CTacknoteTest {
protected:
    // Writes the memo file, starts the program and waits until every memo
    // is drawn.
    void StartWith(const std::vector<CMemoData>& memos);
    // The same with one memo, whose window memo_ then is.
    void StartWithMemo(const CMemoData& memo);
    // The memo window whose top-left corner is (left, top), or null.
    HWND MemoAt(int left, int top);
    // The memo file as the last save left it.
    std::vector<CMemoData> Saved();
    // Waits until the memo file holds one memo that passes the check.
    ::testing::AssertionResult WaitForSaved(const std::function<bool(const CMemoData&)>& check,
                                            const CWaitSite& site = CWaitSite());
    // Waits until the memo file's last memo holds text, told in hex.
    ::testing::AssertionResult WaitForLastSaved(const std::string& text);
    // Show or hide all, from its hotkey, until memo is hidden: a dialog
    // that has just gone may hold the dialog-open flag a moment longer,
    // and the program ignores the hotkey meanwhile.
    ::testing::AssertionResult HideAllOnceHeard(HWND memo, const CWaitSite& site = CWaitSite());
    // Waits for a visible dialog box of the program other than previous.
    HWND NextBox(HWND previous = nullptr);
    // Runs "スタイルの保存" on memo and answers the dialog: name (or the
    // placeholder when null), and whether new memos are to use the style.
    void SaveStyleOf(HWND memo, const char* name, bool useForNew = false);

    HWND memo_ = nullptr;
};

}  // namespace kit
