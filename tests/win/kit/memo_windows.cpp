/*
 * Looks at another process's windows and moves the real mouse over them. Memos are found by
 * enumerating top-level windows of the memo class and comparing their corners, and counted as
 * drawn when no update region is left. Text is measured on a screen DC with the memo's font
 * selected. Cursor moves and drags go through xdotool, run as a Unix command, so that the X server
 * sees them as well as Wine.
 */
#include "memo_windows.h"

#include <algorithm>

#include "framework/handles.h"
#include "framework/log_font.h"
#include "kit.h"
#include "window_identity.h"

namespace kit {

CRect WindowRectOf(HWND hwnd) {
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    return CRect{r.left, r.top, r.right, r.bottom};
}

namespace {

// The screen's DC with the memo's font selected in it.
class CMemoFontDc {
public:
    explicit CMemoFontDc(const CMemoData& memo)
        : screen_(nullptr), font_(CreateFont(memo)), select_(screen_.Get(), font_.Get()) {}
    HDC Get() const { return screen_.Get(); }

private:
    static HFONT CreateFont(const CMemoData& memo) {
        const LOGFONTA lf = ToLogFont(memo.font);
        return ::CreateFontIndirectA(&lf);
    }
    // The order of these members matters: they are built from top to bottom, and select_ needs
    // both the DC and the font. Destruction runs in reverse, so select_ goes while both still
    // exist.
    CWindowDc screen_;
    CFontHandle font_;
    CSelectObject select_;
};

}  // namespace

SIZE MemoTextExtent(const CMemoData& memo, const std::string& text) {
    CMemoFontDc dc(memo);
    SIZE size{};
    ::GetTextExtentPoint32A(dc.Get(), text.data(), static_cast<int>(text.size()), &size);
    return size;
}

TEXTMETRICA MemoFontMetrics(const CMemoData& memo) {
    CMemoFontDc dc(memo);
    TEXTMETRICA tm{};
    ::GetTextMetricsA(dc.Get(), &tm);
    return tm;
}

HWND FindMemoAt(DWORD processId, int left, int top) {
    for (HWND hwnd : TopLevelWindows(processId, TN_MEMO_WINDOW_CLASS)) {
        const CRect r = WindowRectOf(hwnd);
        if (r.left == left && r.top == top) return hwnd;
    }
    return nullptr;
}

bool IsDrawn(HWND hwnd) {
    // GetUpdateRect returns zero when the update region is empty; FALSE keeps the query from
    // erasing the background.
    return !::GetUpdateRect(hwnd, nullptr, FALSE);
}

::testing::AssertionResult WaitForMemosDrawn(DWORD processId, size_t count, const CWaitSite& site) {
    return WaitForValue(
        "the memo windows drawn",
        [&] {
            const std::vector<HWND> memos = TopLevelWindows(processId, TN_MEMO_WINDOW_CLASS);
            size_t drawn = 0;
            for (HWND hwnd : memos) drawn += IsDrawn(hwnd) ? 1 : 0;
            // Both numbers go into one string, so a missing window and an undrawn one both fail
            // the comparison: "2 windows, 1 drawn" is not yet "2 windows, 2 drawn".
            return std::to_string(memos.size()) + " windows, " + std::to_string(drawn) + " drawn";
        },
        std::to_string(count) + " windows, " + std::to_string(count) + " drawn", kTimeoutMs, site);
}

std::vector<HWND> ZOrder(DWORD processId, const char* className) {
    // EnumWindows walks the top-level windows from the top down.
    return TopLevelWindows(processId, className);
}

bool XdotoolWide(const std::wstring& arguments) {
    return RunUnixCommand(L"/usr/bin/xdotool " + arguments);
}

bool Xdotool(const std::string& arguments) {
    // Widens byte by byte, which is right for ASCII only; other text needs the wide form.
    return XdotoolWide(std::wstring(arguments.begin(), arguments.end()));
}

bool HasDisplayFocus(HWND window) {
    // The X window Wine made for a top-level window, as its driver names it.
    const auto xWindow = reinterpret_cast<ULONG_PTR>(::GetPropA(window, "__wine_x11_whole_window"));
    if (!xWindow) return false;
    // Unquoted: the command line goes to the shell inside double quotes.
    const std::wstring test = L"[ $(/usr/bin/xdotool getwindowfocus) = " + std::to_wstring(xWindow) + L" ]";
    return RunUnixCommandStatus(test, 10000) == 0;
}

bool PlaceCursor(POINT p) {
    ::SetCursorPos(p.x, p.y);
    RECT clip{};
    ::GetClipCursor(&clip);
    // The clip's right and bottom edges are exclusive: with a clip from 0 to 800, x = 900 becomes
    // 799. Waiting for the unclamped point would time out.
    const POINT want{std::clamp(p.x, clip.left, clip.right - 1), std::clamp(p.y, clip.top, clip.bottom - 1)};
    if (!Xdotool("mousemove " + std::to_string(want.x) + " " + std::to_string(want.y))) return false;
    return WaitFor([&] {
        POINT now{};
        return ::GetCursorPos(&now) && now.x == want.x && now.y == want.y;
    });
}

bool DragWithMouse(POINT from, POINT to, int count) {
    std::string steps;
    for (int i = 1; i <= count; ++i) {
        // Multiplying before dividing keeps the rounding from adding up, and the last step lands
        // exactly on to: from 10 to 20 in 4 steps gives 12, 15, 17, 20.
        const long x = from.x + (to.x - from.x) * i / count;
        const long y = from.y + (to.y - from.y) * i / count;
        steps += " mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.05";
    }
    return Xdotool("mousemove " + std::to_string(from.x) + " " + std::to_string(from.y) +
                   " sleep 0.1 mousedown 1 sleep 0.1" + steps + " sleep 0.1 mouseup 1 sleep 0.1");
}

}  // namespace kit
