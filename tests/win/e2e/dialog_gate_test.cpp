// While a dialog of the program is open, tray clicks, hotkeys and
// notetrigger do nothing; once it has closed they work again. The about
// box is the dialog here.
#include "kit.h"
#include "data_fixtures.h"
#include "memo_files.h"
#include "window_order.h"
#include "menu_probe.h"
#include "resource.h"
#include "tray_kit.h"

namespace {

class DialogGateTest : public kit::CTacknoteTest {
protected:
    HWND OpenAboutBox() {
        ::PostMessageA(MainWindow(), WM_COMMAND, ID_ABOUT, 0);
        return kit::FindMessageBox(Process().Id());
    }
    size_t VisibleMemos() { return kit::CountVisible(MemoWindows()); }
    bool MenuOpen() { return !kit::TopLevelWindows(Process().Id(), "#32768").empty(); }
};

TEST_F(DialogGateTest, AboutBoxShowsTheProgramAndVersion) {
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND about = OpenAboutBox();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(kit::WindowText(about), "バージョン情報");
    // The one version of the tree, as VERSION holds it.
    std::string version = kit::ReadFileBytes(kit::SourceDir() + "VERSION");
    version.erase(version.find_last_not_of("\r\n") + 1);
    ASSERT_FALSE(version.empty());
    EXPECT_EQ(kit::WindowText(::GetDlgItem(about, IDC_ABOUT_VERSION)), "タックノート　Ver " + version);
    bool described = false;
    for (HWND child = ::GetWindow(about, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (kit::WindowText(child) == "デスクトップの付せんメモ") described = true;
    EXPECT_TRUE(described);
    EXPECT_EQ(kit::WindowText(::GetDlgItem(about, IDC_ABOUT_HELP)), "ヘルプ");
    // Help without a help file shows nothing and keeps the box open.
    ::SendMessageA(about, WM_COMMAND, IDC_ABOUT_HELP, 0);
    EXPECT_TRUE(::IsWindowVisible(about));
    kit::PressButton(about, IDOK);
    EXPECT_TRUE(kit::WaitFor([&] { return !::IsWindow(about); }));
}

TEST_F(DialogGateTest, ClicksHotkeysAndTheTriggerWaitForTheDialogToClose) {
    kit::WriteProfileInt("Common", "TaskIcon", 4);  // a left click shows or hides all
    PutFile("Tacknote.tnd", kit::MemoFileBytes({kit::Memo("memo", 0, {400, 100, 500, 140})}));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(kit::WaitFor([&] { return VisibleMemos() == 1; }));

    HWND about = OpenAboutBox();
    ASSERT_NE(about, nullptr);
    ::SendMessageA(MainWindow(), TNM_TRAY_NOTIFY, 0, WM_LBUTTONDOWN);
    EXPECT_EQ(VisibleMemos(), 1u);
    SendHotkey(ID_ACTION_SHOW_HIDE);
    EXPECT_EQ(VisibleMemos(), 1u);
    EXPECT_EQ(RunTrigger("/5"), 0);
    EXPECT_EQ(VisibleMemos(), 1u);
    ::SendMessageA(MainWindow(), TNM_TRAY_NOTIFY, 0, WM_RBUTTONDOWN);
    EXPECT_FALSE(MenuOpen());

    kit::PressButton(about, IDOK);
    ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(about); }));
    ::SendMessageA(MainWindow(), TNM_TRAY_NOTIFY, 0, WM_LBUTTONDOWN);
    EXPECT_EQ(VisibleMemos(), 0u);
    EXPECT_EQ(RunTrigger("/5"), 0);
    EXPECT_EQ(VisibleMemos(), 1u);
}

TEST_F(DialogGateTest, ADialogOpenedOverAnotherKeepsTheGateUntilBothAreClosed) {
    PutFile("Tacknote.tnd", kit::MemoFileBytes({kit::Memo("memo", 0, {400, 100, 500, 140})}));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(kit::WaitFor([&] { return VisibleMemos() == 1; }));
    HWND about = OpenAboutBox();
    ASSERT_NE(about, nullptr);

    // A command from elsewhere opens a file dialog while the box is up.
    ::PostMessageA(MainWindow(), WM_COMMAND, ID_NEW_BITMAP, 0);
    HWND files = nullptr;
    ASSERT_TRUE(kit::WaitFor([&] {
        for (HWND w : kit::TopLevelWindows(Process().Id(), "#32770"))
            if (w != about && ::IsWindowVisible(w)) files = w;
        return files != nullptr;
    }));
    kit::PressButton(files, IDCANCEL);
    ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(files); }));
    EXPECT_EQ(RunTrigger("/5"), 0);
    EXPECT_EQ(VisibleMemos(), 1u);  // the about box is still open

    kit::PressButton(about, IDOK);
    ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(about); }));
    EXPECT_EQ(RunTrigger("/5"), 0);
    EXPECT_EQ(VisibleMemos(), 0u);
}

// The session ends while a dialog or the tray menu holds the program in a
// modal loop: the shutdown runs, nothing is written, the process ends well.
TEST_F(DialogGateTest, ASessionEndDuringAModalLoopEndsCleanlyAndWritesNothing) {
    const std::string memos = kit::MemoFileBytes(
        {kit::Memo("kept", 0, {400, 100, 500, 140}), kit::Memo("also kept", 2, {400, 160, 500, 200})});
    struct Case {
        const char* name;
        int command;  // a command with a dialog, or 0 for the tray menu
    } cases[] = {{"bitmap file", ID_NEW_BITMAP}, {"export", ID_EXPORT_ALL}, {"about", ID_ABOUT}, {"tray menu", 0}};
    for (const Case& c : cases) {
        if (&c != cases) {
            ASSERT_NO_FATAL_FAILURE(TearDown());
            ASSERT_NO_FATAL_FAILURE(SetUp());
        }
        PutFile("Tacknote.tnd", memos);
        ASSERT_NO_FATAL_FAILURE(Start());
        if (c.command) {
            ::PostMessageA(MainWindow(), WM_COMMAND, c.command, 0);
            ASSERT_NE(kit::FindMessageBox(Process().Id()), nullptr) << c.name;
        } else {
            ::PostMessageA(MainWindow(), TNM_TRAY_NOTIFY, 0, WM_RBUTTONDOWN);
            ASSERT_NE(kit::WaitForMenuWindow(Process().Id()), nullptr);
        }
        EXPECT_EQ(::SendMessageA(MainWindow(), WM_QUERYENDSESSION, 0, 0), TRUE) << c.name;
        // Freed before the answer, while the session is still there.
        EXPECT_FALSE(kit::TrayEntryExists(MainWindow(), 0)) << c.name;
        ASSERT_TRUE(Process().WaitExit()) << c.name;
        EXPECT_EQ(Process().ExitCode(), 0u) << c.name;
        EXPECT_EQ(kit::ReadFileBytes(DataPath("Tacknote.tnd")), memos) << c.name;
    }
}

TEST_F(DialogGateTest, TheTrayIgnoresReleasesDoubleClicksAndMoves) {
    kit::WriteProfileInt("Common", "TaskIcon", 4);
    PutFile("Tacknote.tnd", kit::MemoFileBytes({kit::Memo("memo", 0, {400, 100, 500, 140})}));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(kit::WaitFor([&] { return VisibleMemos() == 1; }));
    for (UINT mouse : {WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_MOUSEMOVE, WM_RBUTTONUP, WM_MBUTTONDOWN})
        ::SendMessageA(MainWindow(), TNM_TRAY_NOTIFY, 0, mouse);
    EXPECT_EQ(VisibleMemos(), 1u);
    EXPECT_FALSE(MenuOpen());
}

}  // namespace
