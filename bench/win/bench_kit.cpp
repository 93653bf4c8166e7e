/*
 * Measures programs under Wine from two sides: Windows calls time a child process and watch its
 * windows, while Linux's own process files, read as text, give its CPU time and memory. CProgram
 * takes its start time just before creating the process and hands a CDrawnWatch to one polling
 * loop, so the shown and created times share that zero point. Object use is found by making
 * objects until the system refuses, once before and once after the memos are loaded, and
 * subtracting. The Linux figures need a Linux process number, which is found by searching the
 * process folders.
 */
#include "bench_kit.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "shell/win/app.h"
#include "window_identity.h"

namespace bench {

namespace {

// Linux's own files, through the drive Wine maps to the root.
const char kProc[] = "Z:\\proc\\";

// Reads until a read brings nothing instead of asking for the size, because files under /proc
// report a size of zero. A file that cannot be opened gives an empty string, so a process that
// ends during a search simply fails the test.
std::string ReadWhole(const std::string& path) {
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::string();
    std::string bytes;
    char chunk[4096];
    DWORD got = 0;
    while (::ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0) bytes.append(chunk, got);
    ::CloseHandle(file);
    return bytes;
}

// The names in a folder that are numbers: processes in /proc, threads in
// a process's task folder.
std::vector<std::string> NumberedEntries(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const char* name = found.cFileName;
        // The leading digits must span the whole name: "1234" passes, "12a" gives 2 against 3. The
        // empty name needs its own check, since 0 equals 0.
        if (*name && std::strspn(name, "0123456789") == std::strlen(name)) names.push_back(name);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The first process whose files pass the test.
template <class TTest>
int FindProcess(TTest test) {
    for (const std::string& pid : NumberedEntries(kProc))
        if (test(std::string(kProc) + pid + "\\")) return std::atoi(pid.c_str());
    return 0;
}

// How many more objects of a kind the process can make now.
size_t Room(void* (*make)(), void (*release)(void*)) {
    // Everything made is held until make fails; releasing earlier would free the slot again and
    // the loop would not end. Afterwards all of it is given back, so the next count starts from
    // the same room.
    std::vector<void*> made;
    for (;;) {
        void* h = make();
        if (!h) break;
        made.push_back(h);
    }
    for (void* h : made) release(h);
    return made.size();
}

}  // namespace

double Now() {
    LARGE_INTEGER f, c;
    ::QueryPerformanceFrequency(&f);
    ::QueryPerformanceCounter(&c);
    // Only differences between two results mean anything. With 10,000,000 ticks a second, 25,000
    // ticks are 2.5 ms.
    return static_cast<double>(c.QuadPart) * 1000.0 / static_cast<double>(f.QuadPart);
}

std::string ExeDir() {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string full(path);
    // The + 1 keeps the backslash: "C:\b\x.exe" has its last one at 4, so five characters stay.
    return full.substr(0, full.find_last_of('\\') + 1);
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
    // A short write counts as a failure even when the call itself succeeds.
    return ok && written == bytes.size();
}

bool PrepareFolder(const std::string& folder, const std::vector<std::string>& programs) {
    ::CreateDirectoryA(folder.c_str(), nullptr);
    ::DeleteFileA((folder + "Tacknote.tnd").c_str());
    ::DeleteFileA((folder + "Tacknote.stl").c_str());
    // The results above are ignored because the folder may exist already and the files may not.
    // FALSE lets a copy replace an older one.
    for (const std::string& program : programs)
        if (!::CopyFileA((ExeDir() + program).c_str(), (folder + program).c_str(), FALSE)) return false;
    return true;
}

bool AllDrawn(const std::vector<HWND>& windows) {
    for (HWND hwnd : windows)
        if (::GetUpdateRect(hwnd, nullptr, FALSE)) return false;
    return true;
}

CProgram::CProgram(const std::string& folder, const std::string& exe, const std::string& args)
    : exePath_(folder + exe) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::string line = "\"" + exePath_ + "\"" + (args.empty() ? "" : " " + args);
    // Taken before the call, so the cost of creating the process is part of every time measured
    // from the start.
    startedAt_ = Now();
    if (!::CreateProcessA(exePath_.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi))
        return;
    ::CloseHandle(pi.hThread);
    // Keeping this handle open until the destructor also keeps Windows from giving id_ to another
    // process.
    process_ = pi.hProcess;
    id_ = pi.dwProcessId;
}

CProgram::~CProgram() {
    if (!process_) return;
    if (Running()) {
        ::TerminateProcess(process_, 1);
        ::WaitForSingleObject(process_, 30000);
    }
    ::CloseHandle(process_);
}

bool CProgram::Running() const {
    return process_ && ::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

size_t CDrawnWatch::Drawn() {
    struct CLook {
        CDrawnWatch* watch;
        size_t drawn;
    } look{this, 0};
    // EnumWindows takes the whole list in one request; what is asked of a
    // window beyond that is asked until it has been seen drawn.
    ::EnumWindows(
        [](HWND hwnd, LPARAM param) -> BOOL {
            CLook& l = *reinterpret_cast<CLook*>(param);
            CDrawnWatch& w = *l.watch;
            // Owner and class are asked once per window handle and the answer is kept; a window
            // marked other costs only this lookup in later looks.
            auto at = w.seen_.find(hwnd);
            if (at == w.seen_.end()) {
                DWORD owner = 0;
                ::GetWindowThreadProcessId(hwnd, &owner);
                const bool ours = owner == w.processId_ && kit::ClassName(hwnd) == w.className_;
                at = w.seen_.emplace(hwnd, ours ? EState::waiting : EState::other).first;
            }
            // The step from waiting to drawn is taken once and not undone: a window that needs a
            // repaint later still counts.
            if (at->second == EState::waiting && (w.hidden_ || ::IsWindowVisible(hwnd)) &&
                !::GetUpdateRect(hwnd, nullptr, FALSE)) {
                at->second = EState::drawn;
                w.order_.push_back(hwnd);
            }
            // Counts only windows in this listing. If one of three drawn windows closes, the
            // result is 2 while order_ still holds 3.
            if (at->second == EState::drawn) ++l.drawn;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&look));
    return look.drawn;
}

std::vector<RECT> CDrawnWatch::Rectangles() const {
    std::vector<RECT> rects;
    for (HWND hwnd : order_) {
        RECT r{};
        // Fails for a window closed since it was seen, which leaves it out.
        if (::GetWindowRect(hwnd, &r)) rects.push_back(r);
    }
    return rects;
}

double CProgram::WaitShown(const char* className, size_t count, double timeoutMs, std::vector<RECT>* rects) {
    CDrawnWatch watch(id_, className);
    return Wait(watch, count, timeoutMs, rects);
}

double CProgram::WaitCreated(const char* className, double timeoutMs) {
    CDrawnWatch watch(id_, className, true);
    return Wait(watch, 1, timeoutMs, nullptr);
}

double CProgram::Wait(CDrawnWatch& watch, size_t count, double timeoutMs, std::vector<RECT>* rects) {
    for (;;) {
        // Looked at before the deadline, so windows that are ready at the last moment still count.
        // The time is taken before the rectangles are fetched, to keep that work out of it.
        if (watch.Drawn() >= count) {
            const double shown = Now() - startedAt_;
            if (rects) *rects = watch.Rectangles();
            return shown;
        }
        // The deadline runs from the program's start, not from this call: with 5000 ms, a call
        // made 3000 ms after the start has 2000 left. A program that has ended also gives -1.
        if (Now() - startedAt_ > timeoutMs || !Running()) return -1;
        ::Sleep(1);
    }
}

double CProgram::WaitIdle(double timeoutMs) {
    // Here the timeout runs from this call, though the result is counted from the start. A failed
    // wait gives -1 like a timeout.
    if (::WaitForInputIdle(process_, static_cast<DWORD>(timeoutMs)) != 0) return -1;
    return Now() - startedAt_;
}

double CProgram::TimeEnd(const char* className, UINT message, WPARAM wParam, double timeoutMs) {
    const std::vector<HWND> windows = kit::TopLevelWindows(id_, className);
    if (windows.empty()) return -1;
    // Starts after the window search, so only the message's handling and the exit are timed.
    const double before = Now();
    ::PostMessageA(windows.front(), message, wParam, 0);
    if (::WaitForSingleObject(process_, static_cast<DWORD>(timeoutMs)) != WAIT_OBJECT_0) return -1;
    return Now() - before;
}

int CProgram::LinuxPid() const {
    // Wine shows a process started by another Windows program with the
    // Windows path of its module as its command line.
    const std::string wanted = Lower(exePath_);
    return FindProcess([&](const std::string& proc) {
        const std::string line = Lower(ReadWhole(proc + "cmdline"));
        // Compares only the beginning, because arguments may follow the path. Both sides are
        // lowercased since Windows paths ignore case.
        return line.compare(0, wanted.size(), wanted) == 0;
    });
}

size_t GdiRoom() {
    return Room([] { return static_cast<void*>(::CreateSolidBrush(RGB(1, 2, 3))); },
                [](void* h) { ::DeleteObject(static_cast<HGDIOBJ>(h)); });
}

size_t UserRoom() {
    return Room([] { return static_cast<void*>(::CreateMenu()); },
                [](void* h) { ::DestroyMenu(static_cast<HMENU>(h)); });
}

uint64_t CpuNs(int linuxPid) {
    if (linuxPid <= 0) return 0;
    const std::string tasks = std::string(kProc) + std::to_string(linuxPid) + "\\task\\";
    uint64_t total = 0;
    // The first number of schedstat is the time on the CPU; parsing stops at the space after it. A
    // thread that has ended is no longer listed, so a later total can be smaller.
    for (const std::string& thread : NumberedEntries(tasks))
        total += std::strtoull(ReadWhole(tasks + thread + "\\schedstat").c_str(), nullptr, 10);
    return total;
}

size_t ResidentKb(int linuxPid) {
    if (linuxPid <= 0) return 0;
    static const char kField[] = "VmRSS:";
    const std::string status = ReadWhole(std::string(kProc) + std::to_string(linuxPid) + "\\status");
    const size_t at = status.find(kField);
    if (at == std::string::npos) return 0;
    // Skips the six characters of the field name; the parser passes over blanks and stops before
    // the unit, so "VmRSS:  5120 kB" gives 5120.
    return static_cast<size_t>(std::strtoull(status.c_str() + at + sizeof kField - 1, nullptr, 10));
}

int WineserverPid() {
    char prefix[MAX_PATH * 2] = {};
    if (!::GetEnvironmentVariableA("WINEPREFIX", prefix, sizeof prefix)) return 0;
    const std::string mark = std::string("WINEPREFIX=") + prefix;
    return FindProcess([&](const std::string& proc) {
        const std::string name = ReadWhole(proc + "comm");
        // Compares ten characters because comm ends with a line break.
        if (name.compare(0, 10, "wineserver") != 0) return false;
        const std::string variables = ReadWhole(proc + "environ");
        // The entries are separated by zero bytes, so each step goes one past the end of an entry.
        // Comparing whole entries keeps a prefix /w/a from matching /w/ab.
        for (size_t at = 0; at < variables.size(); at += std::strlen(variables.c_str() + at) + 1)
            if (mark == variables.c_str() + at) return true;
        return false;
    });
}

void Pump() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}

CObjects CountMemoObjects(const std::string& folder, size_t count) {
    CTacknoteApp app(::GetModuleHandleA(nullptr));
    app.UseDataFolder(folder);
    app.PrepareMemoWindows();
    Pump();
    // Counted after the preparation and its messages, so what those made is not charged to the
    // memos.
    const size_t gdiBefore = GdiRoom(), userBefore = UserRoom();
    app.LoadData();
    while (!AllDrawn(kit::TopLevelWindows(::GetCurrentProcessId(), TN_MEMO_WINDOW_CLASS))) Pump();
    Pump();
    // Counted once no memo window waits for a paint, so objects made while painting are included.
    const size_t gdiAfter = GdiRoom(), userAfter = UserRoom();
    CObjects o;
    // The totals are unsigned, so a room that grew gives 0 instead of wrapping. A room of 9,000
    // before and 8,600 after with 100 memos gives 400 in total and 4.0 per memo; count must be
    // above zero.
    o.gdiTotal = gdiBefore > gdiAfter ? gdiBefore - gdiAfter : 0;
    o.userTotal = userBefore > userAfter ? userBefore - userAfter : 0;
    o.gdi = static_cast<double>(o.gdiTotal) / static_cast<double>(count);
    o.user = static_cast<double>(o.userTotal) / static_cast<double>(count);
    app.DestroyMemos();
    Pump();
    return o;
}

}  // namespace bench
