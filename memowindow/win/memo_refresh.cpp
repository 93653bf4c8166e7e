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
    if (NeedsRefreshTimer(data_, ringing_, host_.Settings()))
        ::SetTimer(Handle(), IDT_MEMO_REFRESH, kRefreshMs, nullptr);
    else
        ::KillTimer(Handle(), IDT_MEMO_REFRESH);
}

void CMemoWnd::SetRinging(bool on) {
    ringing_ = on;
    if (!on) {
        skipCapture_ = true;
        ::InvalidateRect(Handle(), nullptr, TRUE);
    }
    UpdateRefreshTimer();
}

bool CMemoWnd::OnTimer(UINT_PTR) {
    RingWhenDue();
    // Opening the associated file may have asked a question, and the
    // session may have ended meanwhile.
    if (!Alive()) return true;
    const std::string shown = data_.displayText;
    if (UpdateDisplayText() != shown) {
        Relayout(false);
    } else if (ringing_) {
        // Each tick repaints, and every second paint is inverted.
        skipCapture_ = true;
        ::InvalidateRect(Handle(), nullptr, TRUE);
    }
    return false;
}

void CMemoWnd::RingWhenDue() {
    if (StartsRinging(data_, ringing_, host_.Now())) StartRinging();
}
