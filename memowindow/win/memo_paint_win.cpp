// Painting a memo: the core plans the paint and draws it on a GDI canvas.
#include "memowindow/memo_paint.h"
#include "memowindow/win/desktop.h"
#include "memowindow/win/gdi_canvas.h"
#include "memowindow/win/memo_wnd.h"

CMemoArt CMemoWnd::Art() const {
    const CSharedBitmaps& shared = host_.shared.bitmaps;
    CMemoArt art;
    art.voice = shared.voice.Get();
    art.voiceMask = shared.voiceMask.Get();
    art.checkOn = shared.checkOn.Get();
    art.checkOff = shared.checkOff.Get();
    art.linkIcon = icons_.LinkIcon();
    art.picture = &picture_.Image();
    art.scale = scale_;
    return art;
}

bool CMemoWnd::ErasesOnRepaint() const {
    return !(!data_.imageFile.empty() || (data_.transparent && !InMoveLoop()));
}

void CMemoWnd::RepaintOverSnapshot(const CRect* area, bool erase) {
    picture_.SkipNextCapture();
    if (!area) {
        ::InvalidateRect(Handle(), nullptr, erase ? TRUE : FALSE);
        return;
    }
    const RECT rc = ToRECT(*area);
    ::InvalidateRect(Handle(), &rc, erase ? TRUE : FALSE);
}

bool CMemoWnd::OnEraseBackground(HDC dc, bool& erased) {
    // The memo's own brush, not the class background: all memos share the
    // class, each has its own colour.
    RECT r;
    ::GetClientRect(Handle(), &r);
    ::FillRect(dc, &r, look_.Brush());
    erased = true;
    return true;
}

bool CMemoWnd::OnPaint() {
    RECT client;
    ::GetClientRect(Handle(), &client);
    memo::CPaintState state;
    state.client = ToCRect(client);
    state.inMoveLoop = InMoveLoop();
    state.skipCapture = picture_.SkipsCapture();
    state.focused = ::GetForegroundWindow() == Handle();
    state.ringing = Ringing();
    state.blinkPhase = ringing_.BlinkPhase();
    state.scale = scale_;
    const memo::CPaintPlan plan = memo::PlanPaint(data_, state);
    picture_.SetSkipCapture(plan.skipCapture);
    ringing_.SetBlinkPhase(plan.blinkPhase);
    // Before the paint begins: the snapshot moves the window away and back.
    if (plan.capture) picture_.TakeSnapshot();

    CPaintDc dc(Handle());
    painted_ = true;
    CSelectObject select(dc.Get(), look_.Font());
    CGdiCanvas canvas(dc.Get(), Art());
    icons_.Painted(plan, memo::PaintMemo(canvas, plan, data_, displayText_, FrameColors()));
    return true;
}
