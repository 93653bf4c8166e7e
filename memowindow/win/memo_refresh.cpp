// The refresh timer: live dates, times and countdowns in the text follow
// the clock, and a ringing alarm blinks.
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "resource.h"
#include "timekeeping/alarm.h"

namespace {

const UINT kRefreshMs = 900;

}  // namespace

void CMemoWnd::UpdateRefreshTimer() {
    if (!Handle()) return;
    if (NeedsRefreshTimer(data_, Ringing(), host_.Settings()))
        ::SetTimer(Handle(), IDT_MEMO_REFRESH, kRefreshMs, nullptr);
    else
        ::KillTimer(Handle(), IDT_MEMO_REFRESH);
}

void CMemoWnd::SetRinging(bool on) {
    ringing_.SetOn(on);
    if (!on) {
        skipCapture_ = true;
        ::InvalidateRect(Handle(), nullptr, TRUE);
    }
    UpdateRefreshTimer();
}

bool CMemoWnd::OnTimer(UINT_PTR) {
    ringing_.RingWhenDue();
    // Opening the associated file may have asked a question, and the
    // session may have ended meanwhile.
    if (!Alive()) return true;
    const std::string shown = data_.displayText;
    if (UpdateDisplayText() != shown) {
        Relayout(false);
    } else if (Ringing()) {
        // Each tick repaints, and every second paint is inverted.
        skipCapture_ = true;
        ::InvalidateRect(Handle(), nullptr, TRUE);
    }
    return false;
}

void CMemoWnd::StartRinging() {
    CKeepAlive keep(*this);
    ringing_.Start();
}

void CMemoWnd::ConfirmAlarm() {
    CKeepAlive keep(*this);
    ringing_.Confirm();
}

void CMemoWnd::RemindAgain() {
    ringing_.Remind();
}
