// Start-up, the single-instance rule and the exit command.
#include "kit.h"

#include "resource.h"
#include "window_identity.h"

namespace {

using kit::CTacknoteTest;

// The mutex exists while at least one process holds a handle to it. OpenMutex never creates the
// name, so asking does not disturb the answer. The handle must be closed before returning, or this
// test process would keep the mutex alive itself and the waits for it to vanish would never
// succeed.
bool MutexExists() {
    HANDLE mutex = ::OpenMutexA(SYNCHRONIZE, FALSE, TN_INSTANCE_MUTEX);
    if (!mutex) return false;
    ::CloseHandle(mutex);
    return true;
}

class StartupTest : public CTacknoteTest {};

TEST_F(StartupTest, MainWindowIsHiddenAndTitledTacknote) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(kit::WindowText(MainWindow()), "Tacknote");
    EXPECT_EQ(kit::ClassName(MainWindow()), TN_MAIN_WINDOW_CLASS);
    EXPECT_FALSE(::IsWindowVisible(MainWindow()));
    EXPECT_EQ(::GetParent(MainWindow()), nullptr);
    EXPECT_TRUE(MutexExists());
}

TEST_F(StartupTest, SecondStartEndsAtOnceAndLeavesTheFirstAlone) {
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND first = MainWindow();

    kit::CProcess second;
    ASSERT_TRUE(second.Start(DataPath("tacknote.exe"), std::string(), dataFolder_));
    ASSERT_TRUE(second.WaitExit());
    EXPECT_EQ(second.ExitCode(), 0u);
    EXPECT_TRUE(kit::TopLevelWindows(second.Id()).empty());

    EXPECT_TRUE(Process().Running());
    // The same handle as before shows that the first instance neither closed nor rebuilt its main
    // window.
    EXPECT_EQ(kit::FindMainWindow(Process().Id()), first);
    EXPECT_TRUE(::IsWindow(first));
}

TEST_F(StartupTest, ExitCommandEndsTheProcessAndFreesTheMutex) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ::PostMessageA(MainWindow(), WM_COMMAND, ID_EXIT, 0);
    ASSERT_TRUE(Process().WaitExit());
    EXPECT_EQ(Process().ExitCode(), 0u);
    // The name goes away only when its last handle is closed, so this polls instead of asking
    // once.
    EXPECT_TRUE(kit::WaitFor([] { return !MutexExists(); }));

    // A new start now succeeds and owns the name again.
    kit::CProcess again;
    ASSERT_TRUE(again.Start(DataPath("tacknote.exe"), std::string(), dataFolder_));
    // The main window must exist before the exit command can be posted to it.
    ASSERT_TRUE(kit::WaitFor([&] { return kit::FindMainWindow(again.Id()) != nullptr; }));
    HWND window = kit::FindMainWindow(again.Id());
    ::PostMessageA(window, WM_COMMAND, ID_EXIT, 0);
    EXPECT_TRUE(again.WaitExit());
}

TEST_F(StartupTest, SessionEndRunsTheShutdownAndAllowsIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Sent, not posted, because the answer is the window procedure's return value. No
    // WM_ENDSESSION follows, so the exit awaited below has to come from this query alone.
    LRESULT answer = ::SendMessageA(MainWindow(), WM_QUERYENDSESSION, 0, 0);
    EXPECT_EQ(answer, TRUE);
    EXPECT_TRUE(Process().WaitExit());
    EXPECT_TRUE(kit::WaitFor([] { return !MutexExists(); }));
}

}  // namespace
