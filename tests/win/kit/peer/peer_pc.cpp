// tn_peer.exe: the hands of a test on "the other PC", run inside the other
// PC's Wine prefix, where the test's own process cannot see the windows.
//   tn_peer ready          waits until Tacknote runs there and is idle
//   tn_peer memos N        waits until it has N memo windows
//   tn_peer new-clip TEXT  a new memo from the clipboard, TEXT put there
//   tn_peer exit           ends it and waits until it has gone
// The exit code is 0 when the step was done, 1 when it was not in time.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "resource.h"
#include "window_identity.h"

namespace {

constexpr DWORD kTimeoutMs = 120000;  // a fresh prefix starts slowly
constexpr DWORD kPollMs = 20;

template <class TCondition>
bool WaitFor(TCondition condition) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        if (condition()) return true;
        if (::GetTickCount() - start > kTimeoutMs) return false;
        ::Sleep(kPollMs);
    }
}

HWND MainWindow() { return ::FindWindowA(TN_MAIN_WINDOW_CLASS, TN_MAIN_WINDOW_TITLE); }

size_t MemoWindowCount() {
    DWORD process = 0;
    ::GetWindowThreadProcessId(MainWindow(), &process);
    struct CCount {
        DWORD process;
        size_t count;
    } count{process, 0};
    ::EnumWindows(
        [](HWND hwnd, LPARAM p) -> BOOL {
            auto* c = reinterpret_cast<CCount*>(p);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(hwnd, &owner);
            char name[64] = {};
            ::GetClassNameA(hwnd, name, sizeof name);
            if (owner == c->process && std::strcmp(name, TN_MEMO_WINDOW_CLASS) == 0) ++c->count;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return process ? count.count : 0;
}

bool Ready() {
    if (!WaitFor([] { return MainWindow() != nullptr; })) return false;
    DWORD process = 0;
    ::GetWindowThreadProcessId(MainWindow(), &process);
    HANDLE handle = ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, process);
    if (!handle) return false;
    const bool idle = ::WaitForInputIdle(handle, kTimeoutMs) == 0;
    ::CloseHandle(handle);
    return idle;
}

bool PutOnClipboard(const std::string& text) {
    if (!::OpenClipboard(nullptr)) return false;
    ::EmptyClipboard();
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    bool put = false;
    if (block) {
        std::memcpy(::GlobalLock(block), text.c_str(), text.size() + 1);
        ::GlobalUnlock(block);
        put = ::SetClipboardData(CF_TEXT, block) != nullptr;
        if (!put) ::GlobalFree(block);
    }
    ::CloseClipboard();
    return put;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string step = argv[1];
    if (step == "ready") return Ready() ? 0 : 1;
    if (step == "memos" && argc == 3) {
        const size_t count = std::strtoul(argv[2], nullptr, 10);
        return WaitFor([&] { return MemoWindowCount() == count; }) ? 0 : 1;
    }
    if (step == "new-clip" && argc == 3) {
        HWND main = MainWindow();
        if (!main || !PutOnClipboard(argv[2])) return 1;
        // Sent: back once the memo is made and saved.
        ::SendMessageA(main, WM_HOTKEY, ID_ACTION_NEW_CLIP, 0);
        return 0;
    }
    if (step == "exit") {
        HWND main = MainWindow();
        if (main) ::PostMessageA(main, WM_COMMAND, ID_EXIT, 0);
        return WaitFor([] { return MainWindow() == nullptr; }) ? 0 : 1;
    }
    return 2;
}
