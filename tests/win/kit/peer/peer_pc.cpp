// tn_peer.exe: the hands of a test on "the other PC", run inside the other
// PC's Wine prefix, where the test's own process cannot see the windows.
//   tn_peer ready          waits until Tacknote runs there and is idle
//   tn_peer memos N        waits until it has N memo windows
//   tn_peer new-clip TEXT  a new memo from the clipboard, TEXT put there
//   tn_peer new-picture W H  a new memo from the clipboard, a W x H picture
//                          (kit::PackedDib's) put there
//   tn_peer pin X Y        pins the memo whose top-left corner is (X, Y)
//   tn_peer delete X Y     deletes that memo, answering its question
//   tn_peer exit           ends it and waits until it has gone
// The exit code is 0 when the step was done, 1 when it was not in time.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "packed_dib.h"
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

HWND MainWindow() {
    return ::FindWindowA(TN_MAIN_WINDOW_CLASS, TN_MAIN_WINDOW_TITLE);
}

// The program's memo windows.
std::vector<HWND> MemoWindows() {
    DWORD process = 0;
    ::GetWindowThreadProcessId(MainWindow(), &process);
    struct CList {
        DWORD process;
        std::vector<HWND> windows;
    } list{process, {}};
    if (!process) return {};
    ::EnumWindows(
        [](HWND hwnd, LPARAM p) -> BOOL {
            auto* l = reinterpret_cast<CList*>(p);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(hwnd, &owner);
            char name[64] = {};
            ::GetClassNameA(hwnd, name, sizeof name);
            if (owner == l->process && std::strcmp(name, TN_MEMO_WINDOW_CLASS) == 0) l->windows.push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&list));
    return list.windows;
}

size_t MemoWindowCount() {
    return MemoWindows().size();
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

bool PutOnClipboard(UINT format, const std::string& bytes) {
    if (!::OpenClipboard(nullptr)) return false;
    ::EmptyClipboard();
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    bool put = false;
    if (block) {
        std::memcpy(::GlobalLock(block), bytes.data(), bytes.size());
        ::GlobalUnlock(block);
        put = ::SetClipboardData(format, block) != nullptr;
        if (!put) ::GlobalFree(block);
    }
    ::CloseClipboard();
    return put;
}

// Sent: back once the memo is made and saved.
bool NewFromClipboard(UINT format, const std::string& bytes) {
    HWND main = MainWindow();
    if (!main || !PutOnClipboard(format, bytes)) return false;
    ::SendMessageA(main, WM_HOTKEY, ID_ACTION_NEW_CLIP, 0);
    return true;
}

HWND MemoAt(int left, int top) {
    for (HWND memo : MemoWindows()) {
        RECT r{};
        ::GetWindowRect(memo, &r);
        if (r.left == left && r.top == top) return memo;
    }
    return nullptr;
}

// A box of the program's, as its question.
HWND QuestionBox() {
    DWORD process = 0;
    ::GetWindowThreadProcessId(MainWindow(), &process);
    struct CFind {
        DWORD process;
        HWND found;
    } find{process, nullptr};
    ::EnumWindows(
        [](HWND hwnd, LPARAM p) -> BOOL {
            auto* f = reinterpret_cast<CFind*>(p);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(hwnd, &owner);
            char name[64] = {};
            ::GetClassNameA(hwnd, name, sizeof name);
            if (owner != f->process || std::strcmp(name, "#32770") != 0 || !::IsWindowVisible(hwnd)) return TRUE;
            f->found = hwnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&find));
    return find.found;
}

bool Delete(HWND memo) {
    ::PostMessageA(memo, WM_COMMAND, ID_MEMO_DELETE, 0);
    // The question "DelConfirm" asks, answered OK; or none.
    if (!WaitFor([&] { return !::IsWindow(memo) || QuestionBox(); })) return false;
    if (HWND box = QuestionBox()) ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    return WaitFor([&] { return !::IsWindow(memo); });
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
    if (step == "new-clip" && argc == 3) return NewFromClipboard(CF_TEXT, std::string(argv[2]) + '\0') ? 0 : 1;
    if (step == "new-picture" && argc == 4)
        return NewFromClipboard(CF_DIB, kit::PackedDib(std::atoi(argv[2]), std::atoi(argv[3]))) ? 0 : 1;
    if ((step == "pin" || step == "delete") && argc == 4) {
        HWND memo = nullptr;
        if (!WaitFor([&] { return (memo = MemoAt(std::atoi(argv[2]), std::atoi(argv[3]))) != nullptr; })) return 1;
        if (step == "delete") return Delete(memo) ? 0 : 1;
        // Sent, as the menu's command: back once it is saved.
        ::SendMessageA(memo, WM_COMMAND, ID_MEMO_PIN, 0);
        return 0;
    }
    if (step == "exit") {
        HWND main = MainWindow();
        if (main) ::PostMessageA(main, WM_COMMAND, ID_EXIT, 0);
        return WaitFor([] { return MainWindow() == nullptr; }) ? 0 : 1;
    }
    return 2;
}
