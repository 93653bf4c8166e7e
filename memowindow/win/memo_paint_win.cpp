// Painting a memo: the core plans the paint and draws it on a GDI canvas.
#include "memowindow/memo_paint.h"
#include "memowindow/win/desktop.h"
#include "memowindow/win/gdi_canvas.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"

CMemoArt CMemoWnd::Art() const {
    const CSharedBitmaps& shared = host_.Bitmaps();
    CMemoArt art;
    art.voice = shared.voice.Get();
    art.voiceMask = shared.voiceMask.Get();
    art.checkOn = shared.checkOn.Get();
    art.checkOff = shared.checkOff.Get();
    art.linkIcon = linkIcon_.Get();
    art.picture = &picture_;
    return art;
}

bool CMemoWnd::ErasesOnRepaint() const {
    return !(!data_.imageFile.empty() || (data_.transparent && !InMoveLoop()));
}

void CMemoWnd::Invalidate(const CRect& r, bool erase) {
    const RECT rc = ToRECT(r);
    ::InvalidateRect(Handle(), &rc, erase ? TRUE : FALSE);
}

bool CMemoWnd::OnEraseBackground(HDC dc) {
    // The memo's own brush, not the class background: all memos share the
    // class, each has its own colour.
    RECT r;
    ::GetClientRect(Handle(), &r);
    ::FillRect(dc, &r, brush_.Get());
    return true;
}

void CMemoWnd::OnFocusChanged() {
    // The active dot follows the focus; the desktop under the memo has not
    // changed, so the snapshot stays.
    skipCapture_ = true;
    ::InvalidateRect(Handle(), nullptr, ErasesOnRepaint() ? TRUE : FALSE);
}

bool CMemoWnd::OnPaint() {
    RECT client;
    ::GetClientRect(Handle(), &client);
    memo::CPaintState state;
    state.client = ToCRect(client);
    state.inMoveLoop = InMoveLoop();
    state.skipCapture = skipCapture_;
    state.focused = ::GetForegroundWindow() == Handle();
    state.ringing = Ringing();
    state.blinkPhase = ringing_.BlinkPhase();
    const memo::CPaintPlan plan = memo::PlanPaint(data_, state);
    skipCapture_ = plan.skipCapture;
    ringing_.SetBlinkPhase(plan.blinkPhase);
    // Before the paint begins: the snapshot moves the window away and back.
    if (plan.capture) TakeSnapshot();

    CPaintDc dc(Handle());
    CSelectObject select(dc.Get(), font_.Get());
    CGdiCanvas canvas(dc.Get(), Art());
    checkColumn_ = memo::PaintMemo(canvas, plan, data_, displayText_, FrameColors());
    if (plan.voiceIcon) voiceIconRect_ = plan.voiceRect;
    if (plan.linkIcon) linkIconRect_ = plan.linkRect;
    return true;
}
