#include "box_answerer.h"

#include "kit.h"

namespace {

const DWORD kGiveUpMs = 30000;

HWND FindVisibleBox() {
    for (HWND box : kit::TopLevelWindows(::GetCurrentProcessId(), "#32770"))
        if (::IsWindowVisible(box)) return box;
    return nullptr;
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
            caption_ = kit::WindowText(box);
            text_ = kit::MessageBoxText(box);
            ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(button_, BN_CLICKED), 0);
            answered_ = true;
            return;
        }
        // Destroyed with nothing to answer.
        if (stop_) return;
        ::Sleep(10);
    }
}
