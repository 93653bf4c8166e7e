// The memo window's geometry: the move and size loop's messages (the loop
// itself is CMemoMoveLoop), the size modes, the desktop limits and the
// z-order placements.
#include <cstdio>

#include "base/int_math.h"
#include "framework/message_box.h"

#include "memowindow/frames.h"
#include "memowindow/relayout.h"
#include "memowindow/snap.h"
#include "memowindow/text_layout.h"
#include "memowindow/win/desktop.h"
#include "memowindow/win/gdi_canvas.h"
#include "memowindow/win/memo_wnd.h"
#include "resource.h"

namespace {

bool CtrlDown() {
    return (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
}

const char kPositionRemembered[] = "新規メモの作成位置を %1 に設定しました";

const UINT kKeepZOrder = SWP_NOZORDER | SWP_NOACTIVATE;
const UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

// corner's top-left at the size of size.
CRect WithSizeOf(const CRect& corner, const CRect& size) {
    return CRect{corner.left, corner.top, ClampToInt32(int64_t{corner.left} + size.Width()),
                 ClampToInt32(int64_t{corner.top} + size.Height())};
}

}  // namespace

void CMemoWnd::SetWindowRect(const CRect& r, UINT flags) {
    ::SetWindowPos(Handle(), nullptr, r.left, r.top, r.Width(), r.Height(), flags | kKeepZOrder);
}

void CMemoWnd::MoveTo(CPoint topLeft) {
    displaced_ = false;
    SetWindowRect(CRect{topLeft.x, topLeft.y, topLeft.x, topLeft.y}, SWP_NOSIZE);
    RecordPlace();
}

CRect CMemoWnd::OwnPlace() const {
    const CRect live = WindowRect();
    return displaced_ ? WithSizeOf(data_.windowRect, live) : live;
}

void CMemoWnd::FitToMonitors(const std::vector<memo::CMonitor>& monitors) {
    if (!Handle() || InMoveLoop()) return;
    const CRect live = WindowRect();
    CRect own = WithSizeOf(data_.windowRect, live);
    // A memo at its place that was moved from outside takes the new place,
    // unless its own place has gone with its monitor: then it was the
    // system that carried the window off.
    if (!displaced_ && memo::IsReachable(own, monitors)) own = live;
    const CRect shown = memo::ShownPlace(own, monitors);
    displaced_ = shown != own;
    data_.windowRect = Stored(own);
    if (shown != live) SetWindowRect(shown, SWP_NOSIZE);
}

bool CMemoWnd::OnNcHitTest(POINT screen, LRESULT& answer) {
    const CPoint at{screen.x, screen.y};
    answer = static_cast<LRESULT>(moveLoop_.HitTest(at, WindowRect(), data_.pinned != 0, data_.sizeMode));
    return true;
}

bool CMemoWnd::OnGetMinMaxInfo(MINMAXINFO& info) {
    const int32_t least = scale_.ToDevice(memo::kMinWindowSize);
    info.ptMinTrackSize = POINT{least, least};
    return true;
}

bool CMemoWnd::OnEnterSizeMove() {
    const CRect window = WindowRect();
    moveLoop_.Begin(window, host_.program.Settings().insideDTP != 0, host_.shared.display.Around(window).workArea);
    if (data_.transparent) {
        // While it moves the memo shows its plain background: the snapshot
        // belongs to the old place.
        picture_.LeaveSnapshot();
        ::InvalidateRect(Handle(), nullptr, TRUE);
    }
    return true;
}

bool CMemoWnd::OnMoving(RECT& proposed) {
    moveLoop_.Moving(&proposed, GridOnDisplay());
    return true;
}

bool CMemoWnd::OnSizing(UINT side, RECT& proposed) {
    memo::CAspect aspect;
    aspect.keep = !data_.imageFile.empty() && CtrlDown();
    aspect.pictureWidth = picture_.Size().cx;
    aspect.pictureHeight = picture_.Size().cy;
    moveLoop_.Sizing(side, &proposed, GridOnDisplay(), aspect);
    return true;
}

bool CMemoWnd::OnExitSizeMove() {
    moveLoop_.End();
    // Moved or resized by the user, a memo shown elsewhere takes the new
    // place as its own; a mere click leaves it waiting for its monitor.
    if (WindowRect() != moveLoop_.StartRect()) displaced_ = false;
    {
        // The new place is saved before a merge is offered.
        CHandlerScope moved(*this);
        Changed(CMemoChange::kPlace);
    }
    // Dropped with Ctrl held onto other memos: the merge may remove this
    // memo, and nothing may follow it here.
    if (CtrlDown()) Perform(MemoMouseAction(EMemoMouse::dragEnd, InputState()));
    return true;
}

bool CMemoWnd::OnSize(UINT type, int, int) {
    if (type != SIZE_MINIMIZED) Changed(CMemoChange::kLayout);
    return true;
}

bool CMemoWnd::OnMove() {
    if (InMoveLoop()) return true;
    // A shift back inside comes here again and takes the snapshot there.
    if (KeepInsideDesktop()) return true;
    if (data_.transparent) CaptureBackground();
    return true;
}

bool CMemoWnd::OnWindowPosChanging(WINDOWPOS& pos) {
    // A memo stuck to the desktop stays at the bottom, even when it is
    // clicked; only its own placement request may restack it.
    if (data_.placement == placement_kind::kDesktop && !zOrderPass_) pos.flags |= SWP_NOZORDER;
    zOrderPass_ = false;
    return false;
}

bool CMemoWnd::OnActivate(UINT state, bool) {
    // Some window systems raise the window they activate without asking it
    // (Wine does, once the activation is over): a memo stuck to the
    // desktop goes back down after that.
    if (state != WA_INACTIVE && data_.placement == placement_kind::kDesktop)
        ::PostMessageA(Handle(), TNM_MEMO_TO_BOTTOM, 0, 0);
    return false;
}

void CMemoWnd::Relayout(bool forced) {
    MakeDisplayText();
    memo::CRelayoutInput in;
    in.current = WindowRect();
    in.sizeMode = data_.sizeMode;
    in.frameWidth = memo::FrameWidth(data_.frameKind);
    in.marginX = data_.marginX;
    in.marginY = data_.marginY;
    in.scale = scale_;
    if (data_.sizeMode == size_mode::kFitText) {
        CWindowDc dc(Handle());
        CSelectObject select(dc.Get(), look_.Font());
        in.textSize = memo::MeasureText(CGdiMeasure(dc.Get()), displayText_, scale_.ToDevice(data_.lineSpacing));
        // Only the fitted size is bounded by the work area; asking for it
        // costs the system a look at the display settings.
        in.workArea = host_.shared.display.Around(in.current).workArea;
    }
    in.iconColumn = !data_.voiceFile.empty() || !data_.linkFile.empty();
    in.checkColumn = !data_.checkMarks.empty();
    in.pictureSize = picture_.Size();
    in.forced = forced;
    in.transparent = data_.transparent != 0;
    in.hasPicture = !data_.imageFile.empty();
    in.inMoveLoop = InMoveLoop();

    const memo::CRelayout out = memo::ComputeRelayout(in);
    data_.sizeMode = out.sizeMode;
    NoteSizeAtBase(in, out);
    const unsigned snapshotsBefore = picture_.Snapshots();
    if (out.moved) {
        SetWindowRect(out.rect, 0);
        KeepInsideDesktop();
    }
    // A new size is the memo's own; a memo shown elsewhere keeps its corner.
    RecordPlace();
    // A shift back inside the desktop has already taken the new snapshot.
    if (out.captureBackground && picture_.Snapshots() == snapshotsBefore) picture_.TakeSnapshot();
    FitCheckMarksSoon();
    RepaintOverSnapshot(&out.invalidate, out.erase);
}

bool CMemoWnd::KeepInsideDesktop() {
    if (!host_.program.Settings().insideDTP) return false;
    const CRect r = WindowRect();
    const CRect inside = memo::KeepInsideDesktop(r, host_.shared.display.Around(r));
    if (inside == r) return false;
    SetWindowRect(inside, SWP_NOSIZE);
    return true;
}

void CMemoWnd::RememberNewMemoPosition() {
    const CRect r = WindowRect();
    CSettings& settings = host_.program.Settings();
    settings.Set(host_.program.Profile(), &CSettings::posX, r.left);
    settings.Set(host_.program.Profile(), &CSettings::posY, r.top);
    char place[64];
    std::snprintf(place, sizeof place, "(X:%d, Y:%d)", static_cast<int>(r.left), static_cast<int>(r.top));
    CDialogOpenScope open(host_.ui.DialogOpen());
    ShowMessage1(Handle(), kPositionRemembered, place, nullptr, MB_OK | MB_ICONINFORMATION);
}

void CMemoWnd::ApplyPlacement() {
    switch (data_.placement) {
        case placement_kind::kOnTop:
            ::SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, kKeepPlace);
            break;
        case placement_kind::kDesktop:
            zOrderPass_ = true;
            ::SetWindowPos(Handle(), HWND_BOTTOM, 0, 0, 0, 0, kKeepPlace);
            break;
        default:
            ::SetWindowPos(Handle(), HWND_NOTOPMOST, 0, 0, 0, 0, kKeepPlace);
            ::SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, kKeepPlace);
            break;
    }
}
