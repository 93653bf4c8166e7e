#include "memo_windows.h"

#include "kit.h"
#include "shell/window_identity.h"

namespace kit {

CRect WindowRectOf(HWND hwnd) {
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    return CRect{r.left, r.top, r.right, r.bottom};
}

HWND FindMemoAt(DWORD processId, int left, int top) {
    for (HWND hwnd : TopLevelWindows(processId, TN_MEMO_WINDOW_CLASS)) {
        const CRect r = WindowRectOf(hwnd);
        if (r.left == left && r.top == top) return hwnd;
    }
    return nullptr;
}

bool IsDrawn(HWND hwnd) { return !::GetUpdateRect(hwnd, nullptr, FALSE); }

bool WaitForMemosDrawn(DWORD processId, size_t count) {
    return WaitFor([&] {
        const std::vector<HWND> memos = TopLevelWindows(processId, TN_MEMO_WINDOW_CLASS);
        if (memos.size() != count) return false;
        for (HWND hwnd : memos)
            if (!IsDrawn(hwnd)) return false;
        return true;
    });
}

std::vector<HWND> ZOrder(DWORD processId, const char* className) {
    // EnumWindows walks the top-level windows from the top down.
    return TopLevelWindows(processId, className);
}

bool Xdotool(const std::string& arguments) {
    // Wine starts a Unix program named by its path on the root drive.
    return RunToEnd("Z:\\usr\\bin\\xdotool", arguments) != -1;
}

bool DragWithMouse(POINT from, POINT to) {
    std::string steps;
    const int count = 8;
    for (int i = 1; i <= count; ++i) {
        const long x = from.x + (to.x - from.x) * i / count;
        const long y = from.y + (to.y - from.y) * i / count;
        steps += " mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.05";
    }
    return Xdotool("mousemove " + std::to_string(from.x) + " " + std::to_string(from.y) +
                   " sleep 0.1 mousedown 1 sleep 0.1" + steps + " sleep 0.1 mouseup 1 sleep 0.1");
}

}  // namespace kit

void PrintTo(const CRect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
