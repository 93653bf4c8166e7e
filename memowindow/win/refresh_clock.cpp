#include "memowindow/win/refresh_clock.h"

#include <algorithm>

#include "memowindow/win/memo_wnd.h"
#include "resource.h"

namespace {

const char kClockClass[] = "TacknoteRefreshClock";
// How far into the new second the tick comes: past the turn even when the
// timer fires a little early or the clock is read a little late.
const int kPastTheSecondMs = 20;

}  // namespace

bool CRefreshClock::RegisterWindowClass(HINSTANCE instance) {
    return CWindow::RegisterWindowClass(instance, kClockClass, 0, nullptr, nullptr, nullptr);
}

UINT CRefreshClock::DelayAfter(int ms) {
    return static_cast<UINT>(1000 - std::clamp(ms, 0, 999) + kPastTheSecondMs);
}

void CRefreshClock::Arm() {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    ::SetTimer(Handle(), IDT_MEMO_REFRESH, DelayAfter(now.wMilliseconds), nullptr);
}

void CRefreshClock::Add(HINSTANCE instance, CMemoWnd* memo) {
    if (Has(memo)) return;
    memos_.push_back(memo);
    if (!Handle() && !Create(instance, kClockClass, "", 0, 0, 0, 0, 0, 0, HWND_MESSAGE)) return;
    if (memos_.size() == 1) Arm();
}

void CRefreshClock::Remove(CMemoWnd* memo) {
    auto found = std::find(memos_.begin(), memos_.end(), memo);
    if (found == memos_.end()) return;
    memos_.erase(found);
    if (memos_.empty() && Handle()) ::KillTimer(Handle(), IDT_MEMO_REFRESH);
}

bool CRefreshClock::Has(const CMemoWnd* memo) const {
    return std::find(memos_.begin(), memos_.end(), memo) != memos_.end();
}

bool CRefreshClock::OnTimer(UINT_PTR id) {
    if (id != IDT_MEMO_REFRESH) return false;
    // Once a second, not once a timer period: the next tick is set from the
    // clock before the memos run, so that a question one of them asks
    // (a ringing alarm's file) does not hold the others.
    Arm();
    // A tick may take memos off or put memos on; each memo that is on when
    // its turn comes is ticked once.
    const std::vector<CMemoWnd*> memos = memos_;
    for (CMemoWnd* memo : memos)
        if (Has(memo)) memo->RefreshTick();
    if (memos_.empty()) ::KillTimer(Handle(), IDT_MEMO_REFRESH);
    return true;
}
