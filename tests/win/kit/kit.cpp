/*
 * Starts programs, polls files, windows, the clipboard and the registry until they reach an
 * expected state, and builds on this a fixture that runs a test against its own copy of the
 * program. The fixture's order is SetUp, files put into the data folder, Start, the test's
 * actions, then Exit or TearDown, with CProcess holding the process handle throughout. The
 * instance mutex, the profile key under HKCU, the clipboard and the mark file of Unix commands are
 * not private to a test, so tests that use them must not overlap. Helpers mostly report failure as
 * an empty string, false, null or -1, while the fixture's SetUp, Start and Exit assert.
 */
#include "kit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pixels.h"
#include "resource.h"
#include "window_identity.h"

namespace kit {

std::string ExeDir() {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    // Were there no backslash in the path, npos + 1 would wrap to 0 and the result would be empty.
    std::string full(path);
    return full.substr(0, full.find_last_of('\\') + 1);
}

std::string SourceDir() {
    // Wine maps drive Z: to the Unix root, so "/home/a" becomes "Z:\home\a\".
    std::string unixPath = TN_SOURCE_DIR;
    std::string out = "Z:";
    for (char c : unixPath) out += c == '/' ? '\\' : c;
    if (out.back() != '\\') out += '\\';
    return out;
}

// A missing file, one that cannot be opened and an empty one all give an empty string; callers
// that must tell them apart need FileExists.
std::string ReadFileBytes(const std::string& path) {
    // Sharing read, write and delete lets the program go on writing, renaming or deleting the file
    // while a test polls it.
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::string();
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
    ::CloseHandle(file);
    return bytes;
}

// Replaces the whole file. Nothing is shared while it is open, so nobody else can open it half
// written, and the call fails if another handle already has it open without sharing writes.
bool WriteFileBytes(const std::string& path, const std::string& bytes) {
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    BOOL ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
    // A successful WriteFile may still have written less than asked, so the count is checked too.
    return ok && written == bytes.size();
}

// A folder of that name does not count as a file.
bool FileExists(const std::string& path) {
    DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

::testing::AssertionResult WaitForFileBytes(const std::string& path, const std::string& bytes, const CWaitSite& site) {
    return WaitForValue(
        "the bytes of " + path, [&] { return ReadFileBytes(path); }, bytes, kTimeoutMs, site);
}

std::string UnixPath(const std::string& windowsPath) {
    using CToUnix = char*(CDECL*)(LPCWSTR);
    // Only Wine's kernel32 exports this function. On Windows itself the lookup gives null and the
    // result is empty, which callers take as "no Unix side".
    auto toUnix = reinterpret_cast<CToUnix>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix) return std::string();
    // A string in the ANSI code page never needs more UTF-16 units than it has bytes, so size + 1
    // has room for the text and its NUL.
    std::vector<wchar_t> wide(windowsPath.size() + 1);
    const int n = ::MultiByteToWideChar(CP_ACP, 0, windowsPath.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
    if (n == 0) return std::string();
    char* unix = toUnix(wide.data());
    if (!unix) return std::string();
    // Wine allocates the result on the process heap and leaves freeing it to the caller, so it is
    // copied before HeapFree.
    std::string path = unix;
    ::HeapFree(::GetProcessHeap(), 0, unix);
    return path;
}

// Gives -1 also when there is no Unix path for the mark. The mark has one fixed name beside the
// test program, so two calls must not overlap; the old mark is deleted first, or the wait would
// end at once with the previous status.
int RunUnixCommandStatus(const std::wstring& command, DWORD timeoutMs) {
    // Wine runs a Unix program named by its Unix path at the head of a
    // command line given without an application name, but cannot wait for
    // its end: the shell leaves a mark holding the exit status when the
    // command is done, written aside and renamed so that it is never read
    // half written. The line goes to the Unix side in the locale's UTF-8,
    // so that Unicode text reaches the command as it is, not as the code
    // page's idea of it.
    const std::string mark = ExeDir() + "unix-command.done";
    ::DeleteFileA(mark.c_str());
    const std::string unixMark = UnixPath(mark);
    if (unixMark.empty()) return -1;
    // Widens byte by byte, which is right only for an ASCII path.
    const std::wstring markW(unixMark.begin(), unixMark.end());
    // For the command true the shell gets: true; echo $? >'<mark>.part' && mv '<mark>.part'
    // '<mark>'. The semicolon lets echo record a failing status as well. The whole stands in
    // double quotes, so command must contain none itself; callers quote their paths with single
    // quotes.
    std::wstring line =
        L"/bin/sh -c \"" + command + L"; echo $? >'" + markW + L".part' && mv '" + markW + L".part' '" + markW + L"'\"";
    // CreateProcessW may write into its command line, so it needs a buffer of its own rather than
    // the string's constant data.
    std::vector<wchar_t> buffer(line.begin(), line.end());
    buffer.push_back(L'\0');
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // Success means only that the launch was accepted; how the command went is known from the mark
    // alone.
    if (!::CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return -1;
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    // A timeout gives up waiting but does not end the command.
    if (!WaitFor(
            "the Unix command to end", [&] { return FileExists(mark); }, timeoutMs))
        return -1;
    const std::string status = ReadFileBytes(mark);
    // The mark holds a line such as "3\n", and atoi stops at the line end.
    return status.empty() ? -1 : std::atoi(status.c_str());
}

// True for any exit status: a command that ends with 3 still ran, and only -1 counts as failure
// here.
bool RunUnixCommand(const std::wstring& command) {
    return RunUnixCommandStatus(command, kTimeoutMs) >= 0;
}

std::string HexOf(const std::string& bytes) {
    std::string hex;
    char unit[4];
    // The unsigned type matters: a signed 0x82 would be sign-extended and print as FFFFFF82. Two
    // digits, the space and the NUL fill unit exactly.
    for (unsigned char c : bytes) {
        std::snprintf(unit, sizeof unit, "%02X ", c);
        hex += unit;
    }
    return hex;
}

std::string HexOf(const std::wstring& text) {
    std::string hex;
    char unit[8];
    for (wchar_t c : text) {
        std::snprintf(unit, sizeof unit, "%04X ", static_cast<unsigned>(c));
        hex += unit;
    }
    return hex;
}

// Empties the folder depth first, because RemoveDirectory takes only an empty one. The folder must
// not be an empty string: the pattern would then be "*", which lists the current directory.
// Failures are not reported, so a caller that needs the folder gone must check.
void RemoveTree(const std::string& folder) {
    std::string base = folder;
    if (!base.empty() && base.back() != '\\') base += '\\';
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((base + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            // In a do-while loop continue goes to the condition, so FindNextFile still moves on
            // and the loop cannot stick on a skipped entry.
            if (name == "." || name == "..") continue;
            std::string path = base + name;
            // A link to a folder is not followed: the Unix side below takes it.
            if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) continue;
            // Files lose their attributes before the delete, since DeleteFile refuses a read-only
            // file.
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(path);
            } else {
                ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                ::DeleteFileA(path.c_str());
            }
        } while (::FindNextFileA(search, &found));
        ::FindClose(search);
    }
    // The second test also covers a folder that never existed, so the slower Unix way is left for
    // what really remains.
    if (::RemoveDirectoryA(base.c_str()) || ::GetFileAttributesA(base.c_str()) == INVALID_FILE_ATTRIBUTES) return;
    // Unix links Wine cannot take away (one whose target a delete through
    // it removed, one to a folder) go from the Unix side.
    const std::string unix = UnixPath(base);
    // A single quote in the path would end the quoting of the rm command below and make it delete
    // something else, so such a folder is left alone.
    if (unix.empty() || unix.find('\'') != std::string::npos) return;
    // UTF-8 never needs more UTF-16 units than bytes, so the byte count is room enough, and the
    // second resize cuts to the real length: a two-byte é becomes one unit.
    std::wstring wide(unix.size(), L'\0');
    wide.resize(static_cast<size_t>(::MultiByteToWideChar(CP_UTF8, 0, unix.data(), static_cast<int>(unix.size()),
                                                          &wide[0], static_cast<int>(wide.size()))));
    RunUnixCommand(L"rm -rf '" + wide + L"'");
}

// Must be called while a test runs, since current_test_info is null outside one.
std::string FreshTestFolder() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string root = ExeDir() + "unit\\";
    ::CreateDirectoryA(root.c_str(), nullptr);
    const std::string folder = root + info->test_suite_name() + "." + info->name() + "\\";
    RemoveTree(folder);
    // If RemoveTree left the folder behind, creating it fails, so the caller gets an empty string
    // rather than a folder with old files.
    return ::CreateDirectoryA(folder.c_str(), nullptr) ? folder : std::string();
}

// A thread handle still held means Resume was never called; that process would stay suspended for
// good, so it is terminated before the usual clean-up.
CProcess::~CProcess() {
    if (suspendedThread_) {
        ::TerminateProcess(process_, 99);
        ::CloseHandle(suspendedThread_);
    }
    if (process_) {
        if (Running()) Kill();
        ::CloseHandle(process_);
    }
}

// May be called again on the same object: the new process replaces the old handle, but an earlier
// process still running is not ended.
bool CProcess::Start(const std::string& exe, const std::string& arguments, const std::string& folder,
                     const std::string& desktop, bool suspended) {
    // The quotes keep a path with spaces as one argument: C:\a b\x.exe with /s gives "C:\a
    // b\x.exe" /s.
    std::string commandLine = "\"" + exe + "\"";
    if (!arguments.empty()) commandLine += " " + arguments;
    // lpDesktop wants a writable string, and the buffer must live until CreateProcessA returns.
    // Left null, the new process inherits this one's desktop.
    std::vector<char> desktopName(desktop.begin(), desktop.end());
    desktopName.push_back('\0');
    STARTUPINFOA si{};
    si.cb = sizeof si;
    if (!desktop.empty()) si.lpDesktop = desktopName.data();
    PROCESS_INFORMATION pi{};
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    // Wine now and then fails to bring a new process up at all; that says
    // nothing about the program, so the start is tried again.
    for (int attempt = 1;; ++attempt) {
        if (::CreateProcessA(exe.c_str(), line.data(), nullptr, nullptr, FALSE, suspended ? CREATE_SUSPENDED : 0,
                             nullptr, folder.empty() ? nullptr : folder.c_str(), &si, &pi))
            break;
        // Saved before printf, which may change the last error, and set again after the third
        // attempt so that the caller can report it.
        const DWORD error = ::GetLastError();
        std::printf("starting %s failed with error %lu (attempt %d)\n", exe.c_str(), error, attempt);
        if (attempt == 3) {
            ::SetLastError(error);
            return false;
        }
    }
    if (suspended)
        suspendedThread_ = pi.hThread;
    else
        ::CloseHandle(pi.hThread);
    if (process_) ::CloseHandle(process_);  // the one before, started again
    process_ = pi.hProcess;
    id_ = pi.dwProcessId;
    threadId_ = pi.dwThreadId;
    return true;
}

// Does nothing for a process that was not started suspended or is already resumed; clearing the
// handle also tells the destructor that the process has run.
void CProcess::Resume() {
    if (!suspendedThread_) return;
    ::ResumeThread(suspendedThread_);
    ::CloseHandle(suspendedThread_);
    suspendedThread_ = nullptr;
}

// False both on a timeout and when nothing was started.
bool CProcess::WaitExit(DWORD timeoutMs) {
    return process_ && ::WaitForSingleObject(process_, timeoutMs) == WAIT_OBJECT_0;
}

bool CProcess::Running() const {
    return process_ && ::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

// Gives STILL_ACTIVE (259) before a start and while the process runs, so the code means something
// only after the end.
DWORD CProcess::ExitCode() const {
    DWORD code = STILL_ACTIVE;
    if (process_) ::GetExitCodeProcess(process_, &code);
    return code;
}

// TerminateProcess returns before the process is gone; the wait keeps its files and mutex from
// being found still in use. The exit code 99 marks a process ended by the kit.
void CProcess::Kill() {
    if (!process_) return;
    ::TerminateProcess(process_, 99);
    ::WaitForSingleObject(process_, kTimeoutMs);
}

// An exit code of 0xFFFFFFFF also comes out as -1, as long has 32 bits on Windows.
long RunToEnd(const std::string& exe, const std::string& arguments, bool pumpMessages) {
    CProcess process;
    if (!process.Start(exe, arguments, std::string())) return -1;
    // WaitExit blocks this thread. A program that sends messages to a window of this thread would
    // wait for it in turn, so such a test passes pumpMessages.
    bool ended = pumpMessages ? PumpUntil([&] { return !process.Running(); }) : process.WaitExit();
    if (!ended) {
        process.Kill();
        return -1;
    }
    return static_cast<long>(process.ExitCode());
}

// Class and title must both match exactly; null when the process has no such window yet.
HWND FindMainWindow(DWORD processId) {
    for (HWND hwnd : TopLevelWindows(processId, TN_MAIN_WINDOW_CLASS))
        if (WindowText(hwnd) == TN_MAIN_WINDOW_TITLE) return hwnd;
    return nullptr;
}

std::string WindowText(HWND hwnd) {
    // Longer text is cut to 4095 bytes and the NUL.
    char text[4096] = {};
    ::GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

// Finds out by taking the combination for a moment: registering fails while another program holds
// it. It is given back at once, or the test itself would block the program under test.
bool CombinationFree(UINT modifiers, UINT key) {
    const int kProbeId = 0xB000;
    if (!::RegisterHotKey(nullptr, kProbeId, modifiers, key)) return false;
    ::UnregisterHotKey(nullptr, kProbeId);
    return true;
}

::testing::AssertionResult WaitForGone(HWND hwnd, const CWaitSite& site) {
    // Text and class are read before the wait, as nothing can be asked of a window once it is
    // gone.
    const std::string what = "the window \"" + WindowText(hwnd) + "\" (" + ClassName(hwnd) + ") to go";
    return WaitFor(
        what, [&] { return !::IsWindow(hwnd); }, kTimeoutMs, site);
}

// Takes the first visible dialog of the process, or null when none shows up in time. Hidden
// dialogs are passed over, since a box exists before it is shown.
HWND FindMessageBox(DWORD processId, DWORD timeoutMs) {
    HWND box = nullptr;
    WaitFor(
        "a box of the program",
        [&] {
            for (HWND hwnd : TopLevelWindows(processId, "#32770"))
                if (::IsWindowVisible(hwnd)) {
                    box = hwnd;
                    return true;
                }
            return false;
        },
        timeoutMs);
    return box;
}

std::string MessageBoxText(HWND box) {
    HWND text = ::GetDlgItem(box, 0xFFFF);
    if (text) return WindowText(text);
    // Fall back to the longest static text of the box.
    std::string best;
    for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (ClassName(child) != "Static") continue;
        std::string t = WindowText(child);
        // Only a longer text replaces the best, so a static without text, such as an icon, never
        // wins.
        if (t.size() > best.size()) best = t;
    }
    return best;
}

std::string SystemText(DWORD code) {
    char* text = nullptr;
    // With ALLOCATE_BUFFER the function stores a pointer to its own buffer, hence the cast of
    // &text and the LocalFree. IGNORE_INSERTS leaves placeholders like %1 in the text, as no
    // arguments are given for them.
    DWORD length = ::FormatMessageA(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
        MAKELANGID(LANG_NEUTRAL, SUBLANG_SYS_DEFAULT), reinterpret_cast<char*>(&text), 0, nullptr);
    std::string out = length > 0 && text ? std::string(text, length) : std::string();
    if (text) ::LocalFree(text);
    while (!out.empty() && (out.back() == '\r' || out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// Posted, not sent, so the test is not held up while the program handles the click, perhaps by
// opening another box. The parameters are those of a real click.
void PressButton(HWND box, int id) {
    ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(box, id)));
}

namespace {

// Only one program at a time can have the clipboard open, so a failed open is tried again for up
// to five seconds.
bool OpenClipboardRetrying() {
    return WaitFor([] { return ::OpenClipboard(nullptr) != FALSE; }, 5000);
}

bool PutClipboard(UINT format, const void* data, size_t size) {
    return SetClipboardBlocks({{format, std::string(static_cast<const char*>(data), size)}});
}

// Empty when the clipboard cannot be opened or lacks the format. The handle stays the clipboard's
// own, so it is unlocked but never freed, and the bytes are copied before the clipboard is closed.
std::string TakeClipboard(UINT format) {
    std::string out;
    if (!OpenClipboardRetrying()) return out;
    HANDLE data = ::GetClipboardData(format);
    if (data) {
        const char* p = static_cast<const char*>(::GlobalLock(data));
        if (p) {
            // GlobalSize can be more than was asked for at allocation, so bytes may follow the
            // real data.
            out.assign(p, ::GlobalSize(data));
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return out;
}

}  // namespace

// Replaces everything on the clipboard, and all blocks go in during one opening, so no other
// program sees only some of them.
bool SetClipboardBlocks(const std::vector<std::pair<UINT, std::string>>& blocks) {
    if (!OpenClipboardRetrying()) return false;
    ::EmptyClipboard();
    bool ok = true;
    for (const auto& b : blocks) {
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, b.second.size());
        if (!block) {
            ok = false;
            break;
        }
        std::memcpy(::GlobalLock(block), b.second.data(), b.second.size());
        ::GlobalUnlock(block);
        // Once accepted, the block belongs to the system and must not be freed here; a refused one
        // is still ours. A refusal makes the result false but the remaining blocks are still
        // tried.
        if (!::SetClipboardData(b.first, block)) {
            ::GlobalFree(block);
            ok = false;
        }
    }
    ::CloseClipboard();
    return ok;
}

bool SetClipboardText(const std::string& text) {
    return PutClipboard(CF_TEXT, text.c_str(), text.size() + 1);
}

bool SetClipboardUnicodeText(const std::u16string& text) {
    // The size is in bytes with the closing NUL: two units of text make 6 bytes.
    return PutClipboard(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(char16_t));
}

std::string GetClipboardText() {
    std::string raw = TakeClipboard(CF_TEXT);
    // Cuts at the first NUL, which drops the terminator and any padding after it; without a NUL
    // the whole text stays.
    return raw.substr(0, raw.find('\0'));
}

// A packed DIB begins with its info header; the file header of a .bmp does not belong in it.
bool SetClipboardDib(const std::string& packedDib) {
    return PutClipboard(CF_DIB, packedDib.data(), packedDib.size());
}

std::string GetClipboardDib() {
    return TakeClipboard(CF_DIB);
}

// Within this namespace the plain name means this function, so the Win32 one needs its leading ::
// or the call would recurse.
bool EmptyClipboard() {
    if (!OpenClipboardRetrying()) return false;
    ::EmptyClipboard();
    ::CloseClipboard();
    return true;
}

namespace {
const char kProfileKey[] = "Software\\Nirado\\Tacknote";

std::string SectionKey(const std::string& section) {
    return std::string(kProfileKey) + "\\" + section;
}
}  // namespace

// Works on the real registry of the user who runs the tests: whatever is stored under the key is
// lost. A key that does not exist is no error here.
void ResetProfile() {
    ::RegDeleteTreeA(HKEY_CURRENT_USER, kProfileKey);
}

// A value of another type counts as missing.
bool ReadProfileInt(const std::string& section, const std::string& key, DWORD& value) {
    DWORD size = sizeof value;
    DWORD type = 0;
    return ::RegGetValueA(HKEY_CURRENT_USER, SectionKey(section).c_str(), key.c_str(), RRF_RT_REG_DWORD, &type, &value,
                          &size) == ERROR_SUCCESS;
}

// Fails for text that does not fit the 4096 bytes with its NUL; value is changed only on success.
bool ReadProfileString(const std::string& section, const std::string& key, std::string& value) {
    char buffer[4096] = {};
    DWORD size = sizeof buffer;
    if (::RegGetValueA(HKEY_CURRENT_USER, SectionKey(section).c_str(), key.c_str(), RRF_RT_REG_SZ, nullptr, buffer,
                       &size) != ERROR_SUCCESS)
        return false;
    value = buffer;
    return true;
}

// Creates the section's key when needed. A failure is not reported and shows only when the value
// is read.
void WriteProfileInt(const std::string& section, const std::string& key, DWORD value) {
    HKEY hkey;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, SectionKey(section).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &hkey,
                          nullptr) != ERROR_SUCCESS)
        return;
    ::RegSetValueExA(hkey, key.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    ::RegCloseKey(hkey);
}

// The stored size includes the NUL, as REG_SZ asks.
void WriteProfileString(const std::string& section, const std::string& key, const std::string& value) {
    HKEY hkey;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, SectionKey(section).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &hkey,
                          nullptr) != ERROR_SUCCESS)
        return;
    ::RegSetValueExA(hkey, key.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>(value.size() + 1));
    ::RegCloseKey(hkey);
}

::testing::AssertionResult WaitForProfileInt(const std::string& section, const std::string& key, DWORD value,
                                             const CWaitSite& site) {
    // Compared as decimal text, so that a missing value can show as "(none)", which no number
    // equals.
    return WaitForValue(
        section + "\\" + key + " in the registry",
        [&] {
            DWORD stored = 0;
            return ReadProfileInt(section, key, stored) ? std::to_string(stored) : std::string("(none)");
        },
        std::to_string(value), kTimeoutMs, site);
}

::testing::AssertionResult WaitForProfileString(const std::string& section, const std::string& key,
                                                const std::string& value, const CWaitSite& site) {
    // The expected value must not be "(none)" itself, or a missing value would match it.
    return WaitForValue(
        section + "\\" + key + " in the registry",
        [&] {
            std::string stored;
            return ReadProfileString(section, key, stored) ? stored : std::string("(none)");
        },
        value, kTimeoutMs, site);
}

// Reads the screen, so windows lying over the area are in the picture. The right and bottom edges
// are exclusive: left 10 and right 110 give a width of 100.
CImage CaptureScreenArea(const RECT& area) {
    CImage image;
    image.width = area.right - area.left;
    image.height = area.bottom - area.top;
    // An empty area returns without pixels, so check the size before calling At.
    if (image.width <= 0 || image.height <= 0) return image;
    CPixelSurface surface(image.width, image.height, 0);
    HDC screen = ::GetDC(nullptr);
    surface.CopyFrom(screen, area.left, area.top);
    ::ReleaseDC(nullptr, screen);
    image.pixels = surface.RgbPixels();
    return image;
}

CImage CaptureWindow(HWND hwnd) {
    RECT r;
    if (!::GetWindowRect(hwnd, &r)) return CImage();
    return CaptureScreenArea(r);
}

namespace {

// Opens but never creates the mutex, and closes the handle at once: a handle kept here would hold
// the mutex in existence after the program has gone.
bool InstanceMutexExists() {
    HANDLE mutex = ::OpenMutexA(SYNCHRONIZE, FALSE, TN_INSTANCE_MUTEX);
    if (!mutex) return false;
    ::CloseHandle(mutex);
    return true;
}

// A Tacknote left over from a test that failed half-way is ended first.
void EndStrayInstance() {
    // The search is not limited to programs the tests started: any running instance with this
    // class and title is ended.
    HWND stray = ::FindWindowA(TN_MAIN_WINDOW_CLASS, TN_MAIN_WINDOW_TITLE);
    if (!stray) return;
    DWORD pid = 0;
    ::GetWindowThreadProcessId(stray, &pid);
    HANDLE process = ::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
    if (process) {
        ::TerminateProcess(process, 98);
        ::WaitForSingleObject(process, kTimeoutMs);
        ::CloseHandle(process);
    }
    // The mutex disappears with its last handle, which can be a little after the window, so the
    // wait is for the mutex.
    WaitFor([] { return !InstanceMutexExists(); });
}

}  // namespace

// A stray instance goes first, so that it cannot write to the profile after ResetProfile. When an
// assertion fails here, gtest skips the test's body but still runs TearDown.
void CTacknoteTest::SetUp() {
    EndStrayInstance();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string root = ExeDir() + "e2e\\";
    ::CreateDirectoryA(root.c_str(), nullptr);
    dataFolder_ = root + info->test_suite_name() + "." + info->name() + "\\";
    RemoveTree(dataFolder_);
    ASSERT_TRUE(::CreateDirectoryA(dataFolder_.c_str(), nullptr)) << dataFolder_;
    ASSERT_TRUE(::CopyFileA((ExeDir() + "tacknote.exe").c_str(), DataPath("tacknote.exe").c_str(), FALSE));
    ASSERT_TRUE(::CopyFileA((ExeDir() + "notetrigger.exe").c_str(), DataPath("notetrigger.exe").c_str(), FALSE));
    ResetProfile();
}

void CTacknoteTest::TearDown() {
    if (process_.Running()) {
        // Boxes left open would keep the program in a modal loop. After a
        // failure they often say why, so they are told first.
        for (HWND box : TopLevelWindows(process_.Id(), "#32770")) {
            if (HasFailure())
                std::printf("open at the end: \"%s\": %s\n", WindowText(box).c_str(), MessageBoxText(box).c_str());
            ::PostMessageA(box, WM_CLOSE, 0, 0);
        }
        // After a failed Start there may be no main window; then nothing asks the program to end,
        // and it is killed after the wait.
        if (mainWindow_) ::PostMessageA(mainWindow_, WM_COMMAND, ID_EXIT, 0);
        if (!process_.WaitExit()) process_.Kill();
    }
    WaitFor([] { return !InstanceMutexExists(); });
}

void CTacknoteTest::PutFile(const std::string& name, const std::string& bytes) {
    std::string path = DataPath(name);
    size_t slash = name.find_last_of('\\');
    // Makes one level only: for "a\b\c.txt" the folder "a" must already exist. The result is
    // ignored because the folder may be there already; a real failure shows in the write.
    if (slash != std::string::npos) ::CreateDirectoryA(DataPath(name.substr(0, slash)).c_str(), nullptr);
    ASSERT_TRUE(WriteFileBytes(path, bytes)) << path;
}

void CTacknoteTest::CopyIntoDataFolder(const std::string& sourcePath, const std::string& name) {
    std::string bytes = ReadFileBytes(sourcePath);
    // ReadFileBytes cannot tell a missing file from an empty one, so an empty source fails as
    // well.
    ASSERT_FALSE(bytes.empty()) << sourcePath;
    PutFile(name, bytes);
}

void CTacknoteTest::Start(const std::function<void(DWORD threadId)>& beforeItRuns) {
    const bool started =
        process_.Start(DataPath("tacknote.exe"), arguments_, dataFolder_, desktop_, beforeItRuns != nullptr);
    // CProcess::Start sets the last error again before it returns false, which makes it usable
    // here.
    ASSERT_TRUE(started) << "CreateProcess failed with error " << ::GetLastError();
    if (beforeItRuns) {
        beforeItRuns(process_.ThreadId());
        process_.Resume();
    }
    // Also stops when the process has ended, so a crash at start fails at once, with its exit
    // code, instead of after the full timeout.
    ASSERT_TRUE(WaitFor([&] { return FindMainWindow(process_.Id()) != nullptr || !process_.Running(); }));
    mainWindow_ = FindMainWindow(process_.Id());
    ASSERT_NE(mainWindow_, nullptr) << "no main window; exit code " << process_.ExitCode();
    // The window exists while it is still being created; the start-up
    // (memos, tray icon, hotkeys) is over once the program waits for input.
    ASSERT_EQ(::WaitForInputIdle(process_.Handle(), kTimeoutMs), 0u);
}

// Leaves mainWindow_ set, so it must not be used afterwards; TearDown looks at it only while the
// process runs.
void CTacknoteTest::Exit() {
    ASSERT_NE(mainWindow_, nullptr);
    ::PostMessageA(mainWindow_, WM_COMMAND, ID_EXIT, 0);
    ASSERT_TRUE(process_.WaitExit());
}

std::vector<HWND> CTacknoteTest::MemoWindows() const {
    return TopLevelWindows(process_.Id(), TN_MEMO_WINDOW_CLASS);
}

// Sent, not posted: the command has been handled when this returns. A command that opens a modal
// box would therefore hold the test until the box closes.
LRESULT CTacknoteTest::SendCommand(int id) {
    return ::SendMessageA(mainWindow_, WM_COMMAND, id, 0);
}

// Delivers the hotkey message directly, without the keyboard, so it works whether or not the
// combination is registered.
LRESULT CTacknoteTest::SendHotkey(int id) {
    return ::SendMessageA(mainWindow_, WM_HOTKEY, id, 0);
}

long CTacknoteTest::RunTrigger(const std::string& arguments) {
    return RunToEnd(DataPath("notetrigger.exe"), arguments);
}

}  // namespace kit
