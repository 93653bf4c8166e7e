// The tray icon: its picture and tooltip, the click action, the display
// group it shows, and coming back after the taskbar was recreated.
#include "kit.h"
#include "data_fixtures.h"
#include "memo_files.h"
#include "window_order.h"
#include "resource.h"
#include "tray_kit.h"

namespace {

// Ends at the opening bracket, so it fits the tip whatever click action follows. The out-of-range
// test compares it with the whole tip.
const char kTipPrefix[] = "タックノート（";

class TrayTest : public kit::CTacknoteTest {
protected:
    // The expectation records a missing icon but does not end the test, so callers assert the
    // handle themselves before using it.
    HWND OurIcon() {
        HWND icon = kit::FindTrayIcon(kTipPrefix);
        EXPECT_NE(icon, nullptr) << "no tray icon of Tacknote";
        return icon;
    }
    // Relies on the icon ids lying in a row from IDI_TRAY_ALL: display group 3 is IDI_TRAY_ALL +
    // 3. Polled, because the picture may change some time after the group does.
    bool ShowsGroupPicture(HWND icon, int displayGroup) {
        return kit::WaitFor(
            [&] { return kit::TrayIconShows(icon, DataPath("tacknote.exe"), IDI_TRAY_ALL + displayGroup); }, 10000);
    }
};

TEST_F(TrayTest, IconShowsTheDisplayGroupAndTheTipTheClickAction) {
    kit::WriteProfileInt("Common", "DisplayGrp", 3);
    kit::WriteProfileInt("Common", "TaskIcon", 6);
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_TRUE(kit::TrayEntryExists(MainWindow(), 0));
    HWND icon = OurIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(kit::TrayIconTooltip(icon), "タックノート（自動整列）");
    EXPECT_TRUE(ShowsGroupPicture(icon, 3));
    // The picture of group 0 must not match too, or the check above would prove nothing.
    EXPECT_FALSE(kit::TrayIconShows(icon, DataPath("tacknote.exe"), IDI_TRAY_ALL));

    // Taken before Exit, since the entry is looked up by this window after the program has gone.
    HWND main = MainWindow();
    ASSERT_NO_FATAL_FAILURE(Exit());
    EXPECT_FALSE(kit::TrayEntryExists(main, 0));
}

TEST_F(TrayTest, ChosenClickActionChangesTheTipAtOnceAndIsKept) {
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND icon = OurIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(kit::TrayIconTooltip(icon), "タックノート（新規 - テキスト入力）");

    SendCommand(ID_ACTION_NEW_VOICE);
    // Read with no wait: the tip has to be new by the time SendCommand returns.
    EXPECT_EQ(kit::TrayIconTooltip(icon), "タックノート（新規 - 音声メモ）");
    DWORD stored = 0;
    EXPECT_TRUE(kit::ReadProfileInt("Common", "TaskIcon", stored));
    EXPECT_EQ(stored, 3u);

    ASSERT_NO_FATAL_FAILURE(Exit());
    ASSERT_NO_FATAL_FAILURE(Start());
    // The icon of the new run has to be found afresh; the old handle belonged to the run that
    // ended.
    icon = OurIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(kit::TrayIconTooltip(icon), "タックノート（新規 - 音声メモ）");
}

TEST_F(TrayTest, AStoredClickActionOutOfRangeLeavesTheNameOnly) {
    kit::WriteProfileInt("Common", "TaskIcon", 9);
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND icon = OurIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(kit::TrayIconTooltip(icon), kTipPrefix);
}

TEST_F(TrayTest, NextDisplayGroupStepsTheGroupTheMemosAndThePicture) {
    // The memos stand one below another, at 10, 70, 130 and 190, in the order of the shown
    // columns. Their group numbers are 0, 2, 3 and 1.
    PutFile("Tacknote.tnd",
            kit::MemoFileBytes({kit::Memo("common", 0, {10, 10, 110, 60}), kit::Memo("group 1", 2, {10, 70, 110, 120}),
                                kit::Memo("group 2", 3, {10, 130, 110, 180}),
                                kit::Memo("secret", 1, {10, 190, 110, 240})}));
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND icon = OurIcon();
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(MemoWindows().size(), 4u);

    // A memo shows when its group is 0 or the display group. The first step, with no group stored,
    // goes to 2 and passes over 1, the secret memo's; at 4 only the common memo is left, and the
    // next step wraps to 2.
    struct Step {
        DWORD displayGroup;
        bool shown[4];  // common, group 1, group 2, secret
    } steps[] = {{2, {true, true, false, false}},
                 {3, {true, false, true, false}},
                 {4, {true, false, false, false}},
                 {2, {true, true, false, false}}};
    for (const Step& step : steps) {
        EXPECT_EQ(RunTrigger("/8"), 0);
        DWORD stored = 0;
        EXPECT_TRUE(kit::ReadProfileInt("Common", "DisplayGrp", stored));
        EXPECT_EQ(stored, step.displayGroup);
        std::vector<HWND> memos = kit::TopToBottom(MemoWindows());
        // Hidden memos keep their windows, so the count stays at four and only the visibility
        // differs.
        ASSERT_EQ(memos.size(), 4u);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(::IsWindowVisible(memos[i]) != FALSE, step.shown[i])
                << "group " << step.displayGroup << " memo " << i;
        EXPECT_TRUE(ShowsGroupPicture(icon, static_cast<int>(step.displayGroup)));
    }
}

TEST_F(TrayTest, IconIsAddedAgainWhenTheTaskbarIsRecreated) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(OurIcon(), nullptr);
    ASSERT_TRUE(kit::DeleteTrayEntry(MainWindow(), 0));
    // Makes sure the entry is really gone, so that finding it below can only come from the
    // program's answer to the message.
    EXPECT_FALSE(kit::TrayEntryExists(MainWindow(), 0));

    ::SendMessageA(MainWindow(), ::RegisterWindowMessageA("TaskbarCreated"), 0, 0);
    EXPECT_TRUE(kit::TrayEntryExists(MainWindow(), 0));
    HWND icon = OurIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(kit::TrayIconTooltip(icon), "タックノート（新規 - テキスト入力）");
    // No DisplayGrp was written here, so the picture is that of group 0.
    EXPECT_TRUE(ShowsGroupPicture(icon, 0));
}

}  // namespace
