// "検索" on real memos of every group: what a match shows, what a miss
// hides and keeps, the message that keeps the dialog open with the text
// selected, and that nothing is saved.
#include "data_fixtures.h"
#include "dialog_kit.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "records/memo_record.h"
#include "resource.h"

namespace {

const char kTitle[] = "検索";

struct CPlaced {
    const char* text;
    int32_t group;
    int left;
};

// One memo per group, each at its own place; display group 0 shows all
// but the secret one.
const CPlaced kMemos[] = {
    {"共通のメモ Memo", memo_group::kCommon, 100}, {"秘密の予定", memo_group::kSecret, 220},
    {"買い物 memo", memo_group::kGroup1, 340},     {"会議の資料", memo_group::kGroup2, 460},
    {"ＭＥＭＯ 全角", memo_group::kGroup3, 580},
};

class SearchTest : public kit::CMemoTest {
protected:
    void SetUp() override {
        kit::CMemoTest::SetUp();
        std::vector<CMemoData> memos;
        for (const CPlaced& m : kMemos) memos.push_back(kit::Memo(m.text, m.group, {m.left, 300, m.left + 100, 340}));
        ASSERT_NO_FATAL_FAILURE(StartWith(memos));
        for (const CPlaced& m : kMemos) windows_.push_back(MemoAt(m.left, 300));
        fileBefore_ = kit::ReadFileBytes(DataPath("Tacknote.tnd"));
    }
    HWND Open() {
        ::PostMessageA(MainWindow(), WM_COMMAND, ID_SEARCH, 0);
        dialog_ = kit::WaitForDialog(Process().Id(), kTitle);
        return dialog_;
    }
    // Visibility of the five memos, common first.
    std::string Shown() {
        std::string shown;
        for (HWND w : windows_) shown += ::IsWindowVisible(w) ? '1' : '0';
        return shown;
    }
    bool WaitShown(const std::string& expected) {
        return kit::WaitFor([&] { return Shown() == expected; });
    }
    void Search(const std::string& text) {
        kit::SetItemText(dialog_, IDC_SEARCH_TEXT, text);
        kit::PressButton(dialog_, IDOK);
    }

    std::vector<HWND> windows_;
    std::string fileBefore_;
    HWND dialog_ = nullptr;
};

TEST_F(SearchTest, AnEmptyTextShowsEveryMemoAndCloses) {
    ASSERT_TRUE(WaitShown("10111"));
    ASSERT_NE(Open(), nullptr);
    Search("");
    EXPECT_TRUE(kit::WaitForGone(dialog_));
    EXPECT_TRUE(WaitShown("11111"));
    EXPECT_EQ(kit::ReadFileBytes(DataPath("Tacknote.tnd")), fileBefore_);
}

TEST_F(SearchTest, AMatchShowsItsMemoHidesOtherGroupsAndKeepsTheCommonOnes) {
    ASSERT_TRUE(WaitShown("10111"));
    ASSERT_NE(Open(), nullptr);
    Search("予定");  // only the secret memo, not on display
    EXPECT_TRUE(kit::WaitForGone(dialog_));
    EXPECT_TRUE(WaitShown("11000"));

    // Upper and lower case and the two widths are told apart.
    ASSERT_NE(Open(), nullptr);
    Search("memo");
    EXPECT_TRUE(kit::WaitForGone(dialog_));
    EXPECT_TRUE(WaitShown("10100"));
    ASSERT_NE(Open(), nullptr);
    Search("ＭＥＭＯ");
    EXPECT_TRUE(kit::WaitForGone(dialog_));
    EXPECT_TRUE(WaitShown("10001"));
    EXPECT_EQ(kit::ReadFileBytes(DataPath("Tacknote.tnd")), fileBefore_);
}

TEST_F(SearchTest, NoMatchSaysSoAndKeepsTheTextSelected) {
    ASSERT_TRUE(WaitShown("10111"));
    ASSERT_NE(Open(), nullptr);
    Search("存在しない");
    HWND box = kit::WaitForOtherDialog(Process().Id(), dialog_);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(kit::MessageBoxText(box), "条件に該当するメモは存在しません");
    // The miss has hidden the other groups already; the common memo stays.
    EXPECT_TRUE(WaitShown("10000"));
    kit::PressButton(box, IDOK);
    ASSERT_TRUE(kit::WaitForGone(box));
    EXPECT_TRUE(::IsWindowVisible(dialog_));
    HWND edit = ::GetDlgItem(dialog_, IDC_SEARCH_TEXT);
    DWORD start = 1, end = 0;
    EXPECT_TRUE(kit::WaitFor([&] {
        ::SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return start == 0 && end == 5;  // five characters
    }));
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    EXPECT_TRUE(kit::WaitFor([&] {
        return ::GetGUIThreadInfo(::GetWindowThreadProcessId(dialog_, nullptr), &gui) && gui.hwndFocus == edit;
    }));
    // Cancel closes it and changes nothing more.
    kit::PressButton(dialog_, IDCANCEL);
    EXPECT_TRUE(kit::WaitForGone(dialog_));
    EXPECT_EQ(Shown(), "10000");
    EXPECT_EQ(kit::ReadFileBytes(DataPath("Tacknote.tnd")), fileBefore_);
}

}  // namespace
