// Start-up, the single-instance rule and the exit command; the common
// controls the manifest asks for.
#include "kit.h"

#include <psapi.h>

#include <algorithm>
#include <cctype>

#include "resource.h"
#include "window_identity.h"

namespace {

using kit::CTacknoteTest;

// Each test starts the real program through Start() and then watches it from outside: its windows,
// its exit code, its loaded modules and the named mutex. Start() has to succeed first, because
// MainWindow() and Process() are used straight after it. MutexExists() is the shared probe,
// expected true while the program runs and polled until false once it has ended. It closes the
// handle it opens, as a handle left open here would itself keep the mutex alive.
bool MutexExists() {
    HANDLE mutex = ::OpenMutexA(SYNCHRONIZE, FALSE, TN_INSTANCE_MUTEX);
    if (!mutex) return false;
    ::CloseHandle(mutex);
    return true;
}

// The full paths of the modules loaded in the process, in lower case.
std::vector<std::string> LoadedModules(HANDLE process) {
    std::vector<HMODULE> modules(512);
    DWORD bytes = 0;
    if (!::EnumProcessModules(process, modules.data(), static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &bytes))
        return {};
    // bytes is the size needed for all modules, which can exceed the buffer, so the count is
    // capped at 512. With 8-byte handles, 320 bytes mean 40 modules.
    modules.resize(std::min<size_t>(modules.size(), bytes / sizeof(HMODULE)));
    std::vector<std::string> paths;
    for (HMODULE module : modules) {
        char path[MAX_PATH] = {};
        // A module whose name cannot be read is left out of the list; the others are still
        // returned.
        if (!::GetModuleFileNameExA(process, module, path, sizeof path)) continue;
        std::string lower(path);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        paths.push_back(lower);
    }
    return paths;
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

TEST_F(StartupTest, TheProgramRunsWithCommonControls6AsItsManifestAsks) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Version 6 comes from the side-by-side store, never from system32.
    std::vector<std::string> comctl;
    // 12 is the length of "comctl32.dll"; the size check comes first so that size() - 12 cannot
    // wrap around on a shorter path.
    for (const std::string& path : LoadedModules(Process().Handle()))
        if (path.size() >= 12 && path.compare(path.size() - 12, 12, "comctl32.dll") == 0) comctl.push_back(path);
    // Two copies fail as well as none, and the assertion guards the comctl[0] reads below.
    ASSERT_EQ(comctl.size(), 1u) << (comctl.empty() ? "no comctl32.dll loaded" : comctl[0] + " and more");
    EXPECT_NE(comctl[0].find("\\winsxs\\"), std::string::npos) << comctl[0];
    EXPECT_NE(comctl[0].find("common-controls_6595b64144ccf1df_6.0."), std::string::npos) << comctl[0];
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
    // The same handle as before shows that the first instance kept its window instead of making a
    // new one.
    EXPECT_EQ(kit::FindMainWindow(Process().Id()), first);
    EXPECT_TRUE(::IsWindow(first));
}

TEST_F(StartupTest, ExitCommandEndsTheProcessAndFreesTheMutex) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ::PostMessageA(MainWindow(), WM_COMMAND, ID_EXIT, 0);
    ASSERT_TRUE(Process().WaitExit());
    EXPECT_EQ(Process().ExitCode(), 0u);
    EXPECT_TRUE(kit::WaitFor([] { return !MutexExists(); }));

    // A new start now succeeds and owns the name again.
    kit::CProcess again;
    ASSERT_TRUE(again.Start(DataPath("tacknote.exe"), std::string(), dataFolder_));
    ASSERT_TRUE(kit::WaitFor([&] { return kit::FindMainWindow(again.Id()) != nullptr; }));
    HWND window = kit::FindMainWindow(again.Id());
    ::PostMessageA(window, WM_COMMAND, ID_EXIT, 0);
    EXPECT_TRUE(again.WaitExit());
}

TEST_F(StartupTest, SessionEndRunsTheShutdownAndAllowsIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Sent, not posted, because the answer is needed. No WM_ENDSESSION follows: the query alone
    // must end the process.
    LRESULT answer = ::SendMessageA(MainWindow(), WM_QUERYENDSESSION, 0, 0);
    EXPECT_EQ(answer, TRUE);
    EXPECT_TRUE(Process().WaitExit());
    EXPECT_TRUE(kit::WaitFor([] { return !MutexExists(); }));
}

}  // namespace
