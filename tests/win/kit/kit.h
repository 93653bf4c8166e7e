// End-to-end test kit: drives the real tacknote.exe from outside, the way
// the user and other programs do: window messages, notetrigger, the
// clipboard, the registry and the files of the data folder.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "top_windows.h"
#include "waits.h"

namespace kit {

std::string ExeDir();     // folder of the test program, with trailing '\'
std::string SourceDir();  // the source tree as a Windows path, trailing '\'
// Where Wine keeps a file on the Unix side; empty when it cannot say.
std::string UnixPath(const std::string& windowsPath);
// Runs a Unix command line (through /bin/sh) to its end, on the display
// the program uses; false when it could not be started.
bool RunUnixCommand(const std::wstring& command);
// The same, waiting up to timeoutMs: the command's exit status, or -1
// when it could not be started or did not end in time.
int RunUnixCommandStatus(const std::wstring& command, DWORD timeoutMs);

// Files.
std::string ReadFileBytes(const std::string& path);
bool WriteFileBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
// Waits until the file at path holds exactly bytes (a missing file holds
// none).
::testing::AssertionResult WaitForFileBytes(const std::string& path, const std::string& bytes,
                                            const CWaitSite& site = CWaitSite());
void RemoveTree(const std::string& folder);
// Bytes as "41 82 A0 ", UTF-16 text as "0041 3042 ": what a failed
// comparison of texts with NUL and bad bytes can show.
std::string HexOf(const std::string& bytes);
std::string HexOf(const std::wstring& text);
// An empty folder of the running test's own ("unit\<suite>.<test>\" beside
// the test program), with its trailing '\'; empty when it cannot be made.
std::string FreshTestFolder();

// A process started by the kit; waits for its end or kills it when it goes.
class CProcess {
public:
    CProcess() = default;
    ~CProcess();
    CProcess(const CProcess&) = delete;
    CProcess& operator=(const CProcess&) = delete;

    // On the named desktop, or on the test's own when desktop is empty.
    // Suspended, the process waits for Resume before it runs at all.
    bool Start(const std::string& exe, const std::string& arguments, const std::string& folder,
               const std::string& desktop = std::string(), bool suspended = false);
    DWORD ThreadId() const { return threadId_; }
    void Resume();
    bool WaitExit(DWORD timeoutMs = kTimeoutMs);
    bool Running() const;
    DWORD ExitCode() const;
    DWORD Id() const { return id_; }
    HANDLE Handle() const { return process_; }
    void Kill();

private:
    HANDLE process_ = nullptr;
    HANDLE suspendedThread_ = nullptr;
    DWORD id_ = 0;
    DWORD threadId_ = 0;
};

// Runs a program to its end; returns its exit code, or -1 on failure.
long RunToEnd(const std::string& exe, const std::string& arguments, bool pumpMessages = false);

// Windows.
HWND FindMainWindow(DWORD processId);
std::string WindowText(HWND hwnd);
// Waits until the window is destroyed; a timeout names it.
::testing::AssertionResult WaitForGone(HWND hwnd, const CWaitSite& site = CWaitSite());

// Whether another program could take the hotkey combination now.
bool CombinationFree(UINT modifiers, UINT key);

// The system's text for an error code, without its line end, as the
// program's message boxes show it.
std::string SystemText(DWORD code);

// Message boxes: the standard dialog class with its static text.
HWND FindMessageBox(DWORD processId, DWORD timeoutMs = kTimeoutMs);
std::string MessageBoxText(HWND box);
void PressButton(HWND box, int id);

// Clipboard. SetClipboardBlocks puts the blocks in their order, as a
// program puts its formats there.
bool SetClipboardBlocks(const std::vector<std::pair<UINT, std::string>>& blocks);
bool SetClipboardText(const std::string& text);
bool SetClipboardUnicodeText(const std::u16string& text);
std::string GetClipboardText();
bool SetClipboardDib(const std::string& packedDib);
std::string GetClipboardDib();
bool EmptyClipboard();

// Registry under HKCU\Software\Nirado\Tacknote\<section>.
void ResetProfile();
bool ReadProfileInt(const std::string& section, const std::string& key, DWORD& value);
bool ReadProfileString(const std::string& section, const std::string& key, std::string& value);
void WriteProfileInt(const std::string& section, const std::string& key, DWORD value);
void WriteProfileString(const std::string& section, const std::string& key, const std::string& value);
// Wait until the value is stored (the program writes some a moment after
// the action).
::testing::AssertionResult WaitForProfileInt(const std::string& section, const std::string& key, DWORD value,
                                             const CWaitSite& site = CWaitSite());
::testing::AssertionResult WaitForProfileString(const std::string& section, const std::string& key,
                                                const std::string& value, const CWaitSite& site = CWaitSite());

// Pixels of a window as 0x00RRGGBB, row by row, taken from the screen.
struct CImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
CImage CaptureWindow(HWND hwnd);
CImage CaptureScreenArea(const RECT& area);

// A fresh data folder with a copy of tacknote.exe, a clean profile, and
// the program started and torn down around each test.
class CTacknoteTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Before Start: files of the data folder.
    void PutFile(const std::string& name, const std::string& bytes);
    void CopyIntoDataFolder(const std::string& sourcePath, const std::string& name);
    std::string DataPath(const std::string& name) const { return dataFolder_ + name; }
    // Runs the program found in another folder (with its trailing '\')
    // instead of the test's own copy.
    void UseDataFolder(const std::string& folder) { dataFolder_ = folder; }
    // Starts the program on the named desktop (a CVirtualDesktop); the
    // test then looks for its windows from a thread on that desktop.
    void UseDesktop(const std::string& desktop) { desktop_ = desktop; }
    // The command line after the program's name (none by default).
    void UseArguments(const std::string& arguments) { arguments_ = arguments; }

    // Starts tacknote.exe and waits until its start-up is over. beforeItRuns,
    // when given, gets the program's thread before its first instruction.
    void Start(const std::function<void(DWORD threadId)>& beforeItRuns = nullptr);
    // Asks the program to end (command 32771) and waits for the process.
    void Exit();

    HWND MainWindow() const { return mainWindow_; }
    CProcess& Process() { return process_; }
    std::vector<HWND> MemoWindows() const;
    LRESULT SendCommand(int id);
    LRESULT SendHotkey(int id);
    long RunTrigger(const std::string& arguments);

    std::string dataFolder_;
    std::string desktop_;
    std::string arguments_;
    HWND mainWindow_ = nullptr;
    CProcess process_;
};

}  // namespace kit
