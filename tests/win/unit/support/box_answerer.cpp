#include "box_answerer.h"

namespace {

const DWORD kGiveUpMs = 30000;

HWND FindVisibleBox() {
    struct Search {
        DWORD process;
        HWND found;
    } search{::GetCurrentProcessId(), nullptr};
    ::EnumWindows(
        [](HWND hwnd, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(hwnd, &owner);
            char name[16] = {};
            ::GetClassNameA(hwnd, name, sizeof name);
            if (owner == s->process && std::string(name) == "#32770" && ::IsWindowVisible(hwnd)) {
                s->found = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string TextOf(HWND hwnd) {
    char text[4096] = {};
    if (hwnd) ::GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

}  // namespace

CBoxAnswerer::CBoxAnswerer(int button) : button_(button), thread_([this] { Run(); }) {}

CBoxAnswerer::~CBoxAnswerer() {
    stop_ = true;
    thread_.join();
}

std::string CBoxAnswerer::Caption() const {
    return answered_ ? caption_ : std::string();
}

std::string CBoxAnswerer::Text() const {
    return answered_ ? text_ : std::string();
}

void CBoxAnswerer::Run() {
    const DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < kGiveUpMs) {
        if (HWND box = FindVisibleBox()) {
            caption_ = TextOf(box);
            text_ = TextOf(::GetDlgItem(box, 0xFFFF));
            ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(button_, BN_CLICKED), 0);
            answered_ = true;
            return;
        }
        // Destroyed with nothing to answer.
        if (stop_) return;
        ::Sleep(10);
    }
}
