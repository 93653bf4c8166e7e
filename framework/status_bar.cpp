/*
 * Drives a comctl32 status bar with one message pane and a pane for each indicator. Create
 * measures the indicator texts once; SetParts turns those widths into pane edges again whenever
 * the bar is placed. Pane 0 is the message, so indicator i lives in pane i + 1. Idle turns compare
 * the key states with shown_ and send only the changes.
 */
#include "framework/status_bar.h"

#include <commctrl.h>

#include "framework/handles.h"

namespace {

// Room around an indicator's text, so that it stands clear of the border.
const int kIndicatorPadding = 12;

}  // namespace

bool CStatusBar::Create(HWND frame, int barId, std::vector<CIndicator> indicators) {
    indicators_ = std::move(indicators);
    InitBarControls();
    hwnd_ =
        ::CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0, frame,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(barId)), ::GetModuleHandleA(nullptr), nullptr);
    if (!hwnd_) return false;
    CWindowDc dc(hwnd_);
    HFONT font = reinterpret_cast<HFONT>(::SendMessageA(hwnd_, WM_GETFONT, 0, 0));
    // The DC starts with the system font; without the control's own font selected the measured
    // widths would not fit the text drawn.
    CSelectObject select(dc.Get(), font ? font : ::GetStockObject(DEFAULT_GUI_FONT));
    for (const CIndicator& indicator : indicators_) {
        SIZE extent{0, 0};
        ::GetTextExtentPoint32A(dc.Get(), indicator.text.c_str(), static_cast<int>(indicator.text.size()), &extent);
        widths_.push_back(extent.cx + kIndicatorPadding);
    }
    shown_.assign(indicators_.size(), false);
    SetParts();
    return true;
}

SIZE CStatusBar::DockedSize(EDockSide) const {
    // The control finds its own height from its font when told of a size.
    ::SendMessageA(hwnd_, WM_SIZE, 0, 0);
    RECT r{};
    ::GetWindowRect(hwnd_, &r);
    return SIZE{0, r.bottom - r.top};
}

void CStatusBar::SetParts() {
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    // Edges are right-hand ends, worked out from the right. With a client width of 400, a scroll
    // bar width of 17 and indicators of 50 and 40, they come out as 293, 343 and 383; the last is
    // then replaced by -1, which runs that pane to the window's edge.
    std::vector<int> edges(indicators_.size() + 1);
    // The size grip takes the corner: the last pane ends before it.
    int right = client.right - ::GetSystemMetrics(SM_CXVSCROLL);
    for (size_t i = indicators_.size(); i > 0; --i) {
        edges[i] = right;
        right -= widths_[i - 1];
    }
    edges[0] = right > 0 ? right : 0;
    edges.back() = -1;
    ::SendMessageA(hwnd_, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

void CStatusBar::UpdateOnIdle(const CCommandUiQuery&) {
    for (size_t i = 0; i < indicators_.size(); ++i) {
        // The low bit is the toggle state of a lock key; the high bit would say whether it is held
        // down.
        const bool on = (::GetKeyState(indicators_[i].virtualKey) & 1) != 0;
        if (on == shown_[i]) continue;
        shown_[i] = on;
        ::SendMessageA(hwnd_, SB_SETTEXTA, i + 1, reinterpret_cast<LPARAM>(on ? indicators_[i].text.c_str() : ""));
    }
}

void CStatusBar::SetMessage(const std::string& text) {
    ::SendMessageA(hwnd_, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::string CStatusBar::Message() const {
    const LRESULT info = ::SendMessageA(hwnd_, SB_GETTEXTLENGTHA, 0, 0);
    // The low word of the answer is the length; the extra byte takes the terminator the control
    // writes.
    std::string text(static_cast<size_t>(LOWORD(info)) + 1, '\0');
    ::SendMessageA(hwnd_, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(LOWORD(info));
    return text;
}
