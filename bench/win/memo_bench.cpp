// Memo windows at scale, for 10, 100, 1,000 and 10,000 memos: the real
// program's start-up until every memo is drawn, the save that ends a move
// beside a plain write, flush and rename of the same bytes (goal: within 2
// times), and the GDI and USER objects each memo window holds (counted by
// how many more the process can still make, since Wine keeps no
// per-process count; not at 10,000, where that alone takes minutes), and
// the time from another program's save moving one memo until its window
// has moved (goal at 10,000: 200 ms).
//
// Before and after, in one run each: the outside change took 0.35-2.8 s
// (a timer looked at the folder once a second, and the file was read again
// whenever it fired) and takes 107-113 ms up to 1,000 memos and 152 ms at
// 10,000 now (the notification wakes the program, which waits 100 ms for
// the folder to be still). The save after a move at 10,000 memos took 23-26
// ms against 5.6-7.6 ms for the plain write (3.0-4.6 times) and takes
// 18-20 ms against 2.8-7.5 ms (the plain write wanders most with the disk's other
// work): beside the bytes, the encoding of 10,000 records and the conflict
// check's read and hash of the file on the disk. The
// show, the exit and the idle CPU beside a minimal program with the same
// windows, and where the time goes, are in session_bench.cpp.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_kit.h"
#include "memo_files.h"
#include "records/memory_stream.h"
#include "records/record_list.h"
#include "resource.h"
#include "shell/win/app.h"
#include "window_identity.h"

namespace {

const int kSaveRepeats = 7;
const int kMaxCountedMemos = 1000;

using bench::Now;
using kit::TopLevelWindows;

// Memos as people keep them: a few lines of Japanese with a date or a
// countdown, every frame, some with check boxes, an associated file or a
// voice clip, spread over the screen, some fitted to their text.
std::vector<CMemoData> RealisticMemos(int count) {
    std::vector<CMemoData> memos;
    for (int i = 0; i < count; ++i) {
        const int x = (i * 37) % 1100, y = (i * 53) % 880;
        CMemoData m =
            kit::PlainMemo(CRect{x, y, x + 160, y + 110}, "会議の準備 " + std::to_string(i) +
                                                              "\r\n・資料を印刷する\r\n・会議室を予約する {{%m/%d}}"
                                                              "\r\n締め切りまで {{2030/01/01}}");
        m.backColor = 0xA0FFFF - static_cast<ColorRef>(i % 7) * 0x101000;
        m.frameKind = i % 18;
        m.marginX = 6;
        m.marginY = 4;
        m.lineSpacing = 2;
        m.sizeMode = i % 3 == 0 ? 1 : 0;
        m.textEffect = i % 5 == 0 ? 1 : 0;
        if (i % 4 == 0) m.checkMarks = "1211";
        if (i % 10 == 0) m.linkFile = "C:\\windows\\notepad.exe";
        if (i % 10 == 5) m.voiceFile = "%EXEDIR%SOUND\\ms000001.wav";
        memos.push_back(m);
    }
    return memos;
}

// What a save cannot do without: the memo file's bytes written to a new
// file, flushed to the disk and renamed over the old one.
double PlainReplace(const std::string& folder, const std::string& bytes) {
    const std::string temp = folder + "plain.tmp", target = folder + "plain.tnd";
    std::vector<double> times;
    for (int i = 0; i < kSaveRepeats; ++i) {
        const double before = Now();
        HANDLE file = ::CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return -1;
        DWORD written = 0;
        const bool ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                        ::FlushFileBuffers(file);
        ::CloseHandle(file);
        if (!ok || !::MoveFileExA(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) return -1;
        times.push_back(Now() - before);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Where the outside change puts one memo: a place no other memo has.
const CRect kMovedFromOutside{1200, 900, 1260, 950};

struct CTimings {
    double startup = 0;   // ms from the process start until every memo is drawn
    double save = 0;      // ms for the end of a move, which writes the memo file
    double outside = -1;  // ms from another program's save moving one memo until its window is there
    bool ok = false;
};

// The memos of a memo file; none when it cannot be read.
std::vector<CMemoData> MemosIn(const std::string& path) {
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes(::GetFileSize(file, nullptr), '\0');
    DWORD got = 0;
    const bool read =
        ::ReadFile(file, &bytes[0], static_cast<DWORD>(bytes.size()), &got, nullptr) && got == bytes.size();
    ::CloseHandle(file);
    if (!read) return {};
    CMemoryStream in(std::move(bytes));
    try {
        return ReadRecordList<CMemoData>(in);
    } catch (const CArchiveException&) {
        return {};
    }
}

// Another PC's save brought in by a sync service, as it puts it in place:
// the memo file as the program last saved it with one memo moved, renamed
// over it. The time until that memo's window stands at its new place; one
// question of the window system a look.
double TimeOutsideChange(const std::string& folder, int count) {
    std::vector<CMemoData> memos = MemosIn(folder + "Tacknote.tnd");
    if (memos.size() != static_cast<size_t>(count)) return -1;
    memos[static_cast<size_t>(count / 2)].windowRect = kMovedFromOutside;
    const std::string temp = folder + "outside.tmp";
    if (!bench::WriteBytes(temp, kit::MemoFileBytes(memos))) return -1;
    const POINT inside{kMovedFromOutside.left + 5, kMovedFromOutside.top + 5};
    const double before = Now();
    if (!::MoveFileExA(temp.c_str(), (folder + "Tacknote.tnd").c_str(), MOVEFILE_REPLACE_EXISTING)) return -1;
    for (;;) {
        RECT r{};
        HWND hwnd = ::WindowFromPoint(inside);
        if (hwnd && ::GetWindowRect(hwnd, &r) && r.left == kMovedFromOutside.left && r.top == kMovedFromOutside.top)
            return Now() - before;
        if (Now() - before > 60000) return -1;
        ::Sleep(1);
    }
}

CTimings TimeTheProgram(const std::string& folder, size_t count) {
    CTimings t;
    const std::string exe = folder + "tacknote.exe";
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::string line = "\"" + exe + "\"";
    const double start = Now();
    if (!::CreateProcessA(exe.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi))
        return t;
    ::CloseHandle(pi.hThread);
    bench::CDrawnWatch watch(pi.dwProcessId, TN_MEMO_WINDOW_CLASS);
    for (;;) {
        if (watch.Drawn() >= count) break;
        if (Now() - start > 900000 || ::WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0) {
            ::TerminateProcess(pi.hProcess, 1);
            ::CloseHandle(pi.hProcess);
            return t;
        }
        ::Sleep(1);
    }
    t.startup = Now() - start;

    const std::vector<HWND> memos = TopLevelWindows(pi.dwProcessId, TN_MEMO_WINDOW_CLASS);
    HWND memo = memos.front();
    std::vector<double> saves;
    for (int i = 0; i < kSaveRepeats; ++i) {
        RECT r;
        ::GetWindowRect(memo, &r);
        ::SendMessageA(memo, WM_NCHITTEST, 0, MAKELPARAM(r.left + 20, r.top + 20));
        ::SendMessageA(memo, WM_ENTERSIZEMOVE, 0, 0);
        ::SetWindowPos(memo, nullptr, r.left + (i % 2 ? -6 : 6), r.top, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        const double before = Now();
        ::SendMessageA(memo, WM_EXITSIZEMOVE, 0, 0);
        saves.push_back(Now() - before);
    }
    std::sort(saves.begin(), saves.end());
    t.save = saves[saves.size() / 2];
    t.outside = TimeOutsideChange(folder, static_cast<int>(count));

    std::vector<HWND> mains = TopLevelWindows(pi.dwProcessId, TN_MAIN_WINDOW_CLASS);
    if (!mains.empty()) ::PostMessageA(mains.front(), WM_COMMAND, ID_EXIT, 0);
    if (::WaitForSingleObject(pi.hProcess, 60000) != WAIT_OBJECT_0) ::TerminateProcess(pi.hProcess, 1);
    ::CloseHandle(pi.hProcess);
    t.ok = true;
    return t;
}

}  // namespace

int main() {
    const std::string root = bench::ExeDir() + "memo_bench\\";
    ::CreateDirectoryA(root.c_str(), nullptr);
    std::printf("%8s %14s %12s %10s %8s %11s %10s %10s %12s %12s\n", "memos", "startup ms", "save ms", "plain ms",
                "ratio", "outside ms", "GDI/memo", "USER/memo", "GDI total", "USER total");
    bool failed = false;
    for (int count : {10, 100, 1000, 10000}) {
        const std::string folder = root + std::to_string(count) + "\\";
        ::CreateDirectoryA(folder.c_str(), nullptr);
        if (!::CopyFileA((bench::ExeDir() + "tacknote.exe").c_str(), (folder + "tacknote.exe").c_str(), FALSE) ||
            !bench::WriteBytes(folder + "Tacknote.tnd", kit::MemoFileBytes(RealisticMemos(count)))) {
            std::printf("%8d cannot prepare %s\n", count, folder.c_str());
            failed = true;
            continue;
        }
        const CTimings t = TimeTheProgram(folder, static_cast<size_t>(count));
        const std::string bytes = kit::MemoFileBytes(RealisticMemos(count));
        const double plain = PlainReplace(folder, bytes);
        // The file the timed program saved last, rewritten for the count.
        bench::WriteBytes(folder + "Tacknote.tnd", bytes);
        const bench::CObjects o =
            count <= kMaxCountedMemos ? bench::CountMemoObjects(folder, static_cast<size_t>(count)) : bench::CObjects();
        if (!t.ok) failed = true;
        std::printf("%8d %14.1f %12.2f %10.2f %8.2f %11.1f %10.2f %10.2f %12zu %12zu%s\n", count, t.startup, t.save,
                    plain, t.save / plain, t.outside, o.gdi, o.user, o.gdiTotal, o.userTotal,
                    t.ok ? "" : "  (the program did not draw every memo)");
        std::fflush(stdout);
    }
    return failed ? 1 : 0;
}
