// The display text and the refresh clock: live dates, times and countdowns
// in the text follow the clock, and a ringing alarm blinks. The display
// text and the check marks are brought up to date here when the text, the
// clock or the layout changes; the paint only reads them.
#include "framework/handles.h"
#include "memowindow/memo_paint.h"
#include "memowindow/win/desktop.h"
#include "memowindow/win/gdi_canvas.h"
#include "memowindow/win/memo_wnd.h"
#include "memowindow/win/refresh_clock.h"
#include "resource.h"
#include "timekeeping/alarm.h"
#include "timekeeping/macros.h"

void CMemoWnd::UpdateRefreshTimer() {
    if (!Handle()) return;
    if (NeedsRefreshTimer(data_, Ringing(), host_.program.Settings()))
        host_.shared.refreshClock.Add(host_.ui.Instance(), this);
    else
        host_.shared.refreshClock.Remove(this);
}

void CMemoWnd::SetRinging(bool on) {
    ringing_.SetOn(on);
    if (!on) RepaintOverSnapshot(nullptr, true);
    UpdateRefreshTimer();
}

bool CMemoWnd::MakeDisplayText() {
    std::string made;
    ExpandText(data_.text, data_.showComment != 0, data_.nextAlarm, host_.program.Clock(), host_.program.Settings(),
               made);
    if (made == displayText_) return false;
    displayText_ = std::move(made);
    return true;
}

void CMemoWnd::CommentMarkChanged() {
    Changed(CMemoChange::kLayout);
}

void CMemoWnd::FitCheckMarksSoon() {
    if (fitPending_ || data_.checkMarks.empty() || !Handle()) return;
    fitPending_ = ::PostMessageA(Handle(), TNM_MEMO_FIT_CHECKS, 0, 0) != FALSE;
}

void CMemoWnd::FitCheckMarks() {
    if (data_.checkMarks.empty() || !Handle()) return;
    RECT client{};
    ::GetClientRect(Handle(), &client);
    CWindowDc dc(Handle());
    CSelectObject select(dc.Get(), look_.Font());
    data_.checkMarks = memo::FittedCheckMarks(CGdiMeasure(dc.Get()), data_, displayText_, ToCRect(client), scale_);
}

void CMemoWnd::RefreshTick() {
    CHandlerScope scope(*this);
    // Once the shutdown has begun the windows only wait for the end of the
    // process: nothing rings or changes any more.
    if (!Alive()) return;
    ringing_.RingWhenDue();
    // Opening the associated file may have asked a question, and the
    // session may have ended meanwhile.
    if (!Alive()) return;
    if (MakeDisplayText())
        Changed(CMemoChange::kLayout);
    else if (Ringing())
        // Each tick repaints, and every second paint is inverted.
        RepaintOverSnapshot(nullptr, true);
}

void CMemoWnd::StartRinging() {
    CHandlerScope scope(*this);
    ringing_.Start();
}

void CMemoWnd::ConfirmAlarm() {
    CHandlerScope scope(*this);
    bool offerToHide = false;
    {
        // Saved before the question, which the end of the session may cut short.
        CHandlerScope confirmed(*this);
        offerToHide = ringing_.Confirm();
        // The next occurrence may read differently in the text.
        if (Alive() && MakeDisplayText()) Changed(CMemoChange::kLayout);
    }
    if (offerToHide && Alive()) ringing_.OfferToHide();
}

void CMemoWnd::RemindAgain() {
    CHandlerScope scope(*this);
    ringing_.Remind();
    if (Alive() && MakeDisplayText()) Changed(CMemoChange::kLayout);
}
