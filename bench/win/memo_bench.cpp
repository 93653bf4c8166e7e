// Memo windows at scale, for 10, 100 and 1,000 memos: the real program's
// start-up until every memo is drawn, the save that ends a move, and the
// GDI and USER objects each memo window holds (counted by how many more the
// process can still make, since Wine keeps no per-process count).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "memo_files.h"
#include "memowindow/win/memo_wnd.h"
#include "resource.h"
#include "shell/win/app.h"
#include "window_identity.h"

namespace {

const int kSaveRepeats = 7;

std::string ExeDir() {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string full(path);
    return full.substr(0, full.find_last_of('\\') + 1);
}

double Now() {
    LARGE_INTEGER f, c;
    ::QueryPerformanceFrequency(&f);
    ::QueryPerformanceCounter(&c);
    return static_cast<double>(c.QuadPart) * 1000.0 / static_cast<double>(f.QuadPart);
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
    return ok && written == bytes.size();
}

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

std::vector<HWND> WindowsOf(DWORD processId, const char* className) {
    struct Search {
        DWORD processId;
        const char* className;
        std::vector<HWND> found;
    } search{processId, className, {}};
    ::EnumWindows(
        [](HWND hwnd, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(hwnd, &owner);
            char name[64] = {};
            ::GetClassNameA(hwnd, name, sizeof name);
            if (owner == s->processId && std::string(name) == s->className) s->found.push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool AllDrawn(const std::vector<HWND>& windows) {
    for (HWND hwnd : windows)
        if (::GetUpdateRect(hwnd, nullptr, FALSE)) return false;
    return true;
}

struct CTimings {
    double startup = 0;  // ms from the process start until every memo is drawn
    double save = 0;     // ms for the end of a move, which writes the memo file
    bool ok = false;
};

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
    std::vector<HWND> memos;
    for (;;) {
        memos = WindowsOf(pi.dwProcessId, TN_MEMO_WINDOW_CLASS);
        if (memos.size() == count && AllDrawn(memos)) break;
        if (Now() - start > 300000 || ::WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0) {
            ::TerminateProcess(pi.hProcess, 1);
            ::CloseHandle(pi.hProcess);
            return t;
        }
        ::Sleep(1);
    }
    t.startup = Now() - start;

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

    std::vector<HWND> mains = WindowsOf(pi.dwProcessId, TN_MAIN_WINDOW_CLASS);
    if (!mains.empty()) ::PostMessageA(mains.front(), WM_COMMAND, ID_EXIT, 0);
    if (::WaitForSingleObject(pi.hProcess, 60000) != WAIT_OBJECT_0) ::TerminateProcess(pi.hProcess, 1);
    ::CloseHandle(pi.hProcess);
    t.ok = true;
    return t;
}

// How many more objects of a kind the process can make now.
template <class TMake, class TFree>
size_t Room(TMake make, TFree release) {
    std::vector<void*> made;
    for (;;) {
        void* h = make();
        if (!h) break;
        made.push_back(h);
    }
    for (void* h : made) release(h);
    return made.size();
}

size_t GdiRoom() {
    return Room([] { return static_cast<void*>(::CreateSolidBrush(RGB(1, 2, 3))); },
                [](void* h) { ::DeleteObject(static_cast<HGDIOBJ>(h)); });
}

size_t UserRoom() {
    return Room([] { return static_cast<void*>(::CreateMenu()); },
                [](void* h) { ::DestroyMenu(static_cast<HMENU>(h)); });
}

void Pump() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
}

struct CObjects {
    double gdi = 0, user = 0;  // per memo
    size_t gdiTotal = 0, userTotal = 0;
};

// The memo windows made in this process, as the program makes them.
CObjects CountObjects(const std::string& folder, size_t count) {
    CTacknoteApp app(::GetModuleHandleA(nullptr));
    app.UseDataFolder(folder);
    app.PrepareMemoWindows();
    Pump();
    const size_t gdiBefore = GdiRoom(), userBefore = UserRoom();
    app.LoadData();
    while (!AllDrawn([&] {
        std::vector<HWND> w;
        for (CMemoWnd* m : app.Memos()) w.push_back(m->Handle());
        return w;
    }()))
        Pump();
    Pump();
    const size_t gdiAfter = GdiRoom(), userAfter = UserRoom();
    CObjects o;
    o.gdiTotal = gdiBefore > gdiAfter ? gdiBefore - gdiAfter : 0;
    o.userTotal = userBefore > userAfter ? userBefore - userAfter : 0;
    o.gdi = static_cast<double>(o.gdiTotal) / static_cast<double>(count);
    o.user = static_cast<double>(o.userTotal) / static_cast<double>(count);
    app.DestroyMemos();
    Pump();
    return o;
}

}  // namespace

int main() {
    const std::string root = ExeDir() + "memo_bench\\";
    ::CreateDirectoryA(root.c_str(), nullptr);
    std::printf("%8s %14s %12s %10s %10s %12s %12s\n", "memos", "startup ms", "save ms", "GDI/memo", "USER/memo",
                "GDI total", "USER total");
    bool failed = false;
    for (int count : {10, 100, 1000}) {
        const std::string folder = root + std::to_string(count) + "\\";
        ::CreateDirectoryA(folder.c_str(), nullptr);
        if (!::CopyFileA((ExeDir() + "tacknote.exe").c_str(), (folder + "tacknote.exe").c_str(), FALSE) ||
            !WriteBytes(folder + "Tacknote.tnd", kit::MemoFileBytes(RealisticMemos(count)))) {
            std::printf("%8d cannot prepare %s\n", count, folder.c_str());
            failed = true;
            continue;
        }
        const CTimings t = TimeTheProgram(folder, static_cast<size_t>(count));
        // The file the timed program saved last, rewritten for the count.
        WriteBytes(folder + "Tacknote.tnd", kit::MemoFileBytes(RealisticMemos(count)));
        const CObjects o = CountObjects(folder, static_cast<size_t>(count));
        if (!t.ok) failed = true;
        std::printf("%8d %14.1f %12.2f %10.2f %10.2f %12zu %12zu%s\n", count, t.startup, t.save, o.gdi, o.user,
                    o.gdiTotal, o.userTotal, t.ok ? "" : "  (the program did not draw every memo)");
        std::fflush(stdout);
    }
    return failed ? 1 : 0;
}
