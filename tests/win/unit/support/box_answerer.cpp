/*
 * Answers one dialog box from a worker thread: Run polls for a visible box, copies its texts and
 * posts the button, while the destructor ends the search and joins.
 */
#include "box_answerer.h"

#include "kit.h"

namespace {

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
    HWND box = nullptr;
    // Destroyed with nothing to answer, it stops looking.
    kit::HoldsWithin(kit::kTimeoutMs, [&] {
        box = FindVisibleBox();
        return box != nullptr || stop_;
    });
    if (!box) return;
    caption_ = kit::WindowText(box);
    text_ = kit::MessageBoxText(box);
    ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(button_, BN_CLICKED), 0);
    // Set after both strings are written: Caption and Text read them only once they see this flag.
    answered_ = true;
}
