#include "memowindow/win/memo_wnd.h"

#include "framework/display_dpi.h"
#include "framework/message_box.h"
#include "memowindow/snap.h"
#include "memowindow/win/desktop.h"
#include "memowindow/win/refresh_clock.h"
#include "resource.h"
#include "store/display_groups.h"
#include "store/win/arrange_commands.h"
#include "store/win/shell_helpers.h"
#include "window_identity.h"

CMemoWnd::CMemoWnd(const CMemoHost& host, const CMemoData& record)
    : host_(host),
      data_(record),
      picture_(*this, host_),
      commands_(*this, host_),
      ringing_(*this, host_),
      contextMenu_(*this, host_),
      drops_(*this) {
    RebuildBrushAndFont();
}

CMemoWnd::~CMemoWnd() = default;

bool CMemoWnd::RegisterWindowClass(HINSTANCE instance) {
    return CWindow::RegisterClass(instance, TN_MEMO_WINDOW_CLASS, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                  ::LoadCursorA(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                                  nullptr);
}

bool CMemoWnd::CreateMemo(HWND owner) {
    // Made where the user can reach it; windowRect stays the memo's place.
    TakeSystemScale();
    const CRect own = scale_.ToDevice(data_.windowRect);
    const CRect r = memo::ShownPlace(own, Monitors());
    displaced_ = r != own;
    bool visible = IsShownInDisplayGroup(data_.group, host_.program.Settings().displayGrp);
    DWORD style = WS_POPUP | (visible ? WS_VISIBLE : 0);
    DWORD exStyle = WS_EX_TOOLWINDOW | (data_.placement == placement_kind::kOnTop ? WS_EX_TOPMOST : 0);
    // A window that fails after WM_NCCREATE is destroyed inside Create; the
    // caller still owns the object then and deletes it, so it must not go
    // with the window.
    ++scopes_;
    bool created = Create(host_.ui.Instance(), TN_MEMO_WINDOW_CLASS, "", style, exStyle, r.left, r.top,
                          r.right - r.left, r.bottom - r.top, owner);
    --scopes_;
    deletePending_ = false;
    if (!created) return false;
    TakeWindowScale();
    // Only once it is created and shown does the window have a place in the
    // z-order that the bottom can be asked for.
    if (data_.placement == placement_kind::kDesktop) ApplyPlacement();
    return true;
}

bool CMemoWnd::OnCreate(CREATESTRUCTA*) {
    icons_.LoadLinkIcon(host_.files.Data(), data_.linkFile);
    picture_.Start();
    MakeDisplayText();
    FitCheckMarksSoon();
    UpdateRefreshTimer();
    drops_.Register();
    return true;
}

bool CMemoWnd::Alive() const {
    return Handle() != nullptr && !host_.list.ShuttingDown();
}

void CMemoWnd::OnDestroy() {
    drops_.Revoke();
    host_.shared.refreshClock.Remove(this);
}

CRect CMemoWnd::WindowRect() const {
    RECT r{};
    if (Handle()) ::GetWindowRect(Handle(), &r);
    return ToCRect(r);
}

void CMemoWnd::Show(bool show) {
    if (!Handle()) return;
    // The monitors may have changed while it was hidden.
    if (show && !IsShown()) FitToMonitors(Monitors());
    ::ShowWindow(Handle(), show ? SW_SHOW : SW_HIDE);
}

void CMemoWnd::BringToTop() {
    ::SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CMemoWnd::Focus() {
    ::SetFocus(Handle());
}

void CMemoWnd::Redraw() {
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

void CMemoWnd::RepaintNow() {
    if (!Handle()) return;
    picture_.SkipNextCapture();
    ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CMemoWnd::OpenLink() {
    CDialogOpenScope open(host_.ui.DialogOpen());
    OpenWithShell(host_.ui.MainHandle(), host_.files.Data(), data_.linkFile);
}

int CMemoWnd::Ask(const std::string& text, const char* caption, UINT flags) {
    CDialogOpenScope open(host_.ui.DialogOpen());
    return ShowMessage(Handle(), text, caption, flags);
}

CMemoWnd::CHandlerScope::CHandlerScope(CMemoWnd& memo) : memo_(memo), outer_(memo.scope_) {
    ++memo_.scopes_;
    memo_.scope_ = this;
}

CMemoWnd::CHandlerScope::~CHandlerScope() {
    memo_.scope_ = outer_;
    memo_.Carry(change);
    // Destroyed from inside one of its own handlers: the object went when
    // the last of them returned.
    if (--memo_.scopes_ == 0 && memo_.deletePending_) delete &memo_;
}

void CMemoWnd::Changed(unsigned what) {
    if (scope_) {
        scope_->change.Add(what);
        return;
    }
    CHandlerScope scope(*this);
    scope.change.Add(what);
}

void CMemoWnd::ReleaseWhenSaved(MediaKind kind, const std::string& path) {
    if (scope_) {
        scope_->change.ReleaseWhenSaved(kind, path);
        return;
    }
    CHandlerScope scope(*this);
    scope.change.ReleaseWhenSaved(kind, path);
}

void CMemoWnd::Carry(const CMemoChange& change) {
    if (change.Empty() || !Alive()) return;
    if (change.Has(CMemoChange::look)) RebuildBrushAndFont();
    if (change.Has(CMemoChange::text | CMemoChange::look)) UpdateRefreshTimer();
    if (change.Has(CMemoChange::text | CMemoChange::look | CMemoChange::files | CMemoChange::layout))
        Relayout(change.Has(CMemoChange::look));
    if (change.Has(CMemoChange::place)) {
        RecordPlace();
        if (data_.transparent) CaptureBackground();
    }
    // Only how it is drawn changed; the desktop under the memo stays.
    if (change.Has(CMemoChange::shown)) RepaintOverSnapshot(nullptr, true);
    if (change.Has(CMemoChange::edited)) ArrangeAfterChange(host_.list, host_.program.Settings(), EMemoChange::edited);
    // A file the memo let go goes only once the memo file no longer names
    // it: a failed save leaves it named there.
    if (!change.Saved() || !host_.list.SaveMemos()) return;
    for (const CMemoChange::CRelease& release : change.Releases())
        ReleaseMediaFile(host_.files.Files(), host_.files.Data(), release.kind, release.path,
                         host_.list.MediaUsers(this));
}

LRESULT CMemoWnd::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    CHandlerScope scope(*this);
    return Dispatch(msg, wParam, lParam);
}

LRESULT CMemoWnd::Dispatch(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (OnInput(msg, wParam, lParam)) return 0;
    switch (msg) {
        case WM_CLOSE:
            // A memo is removed only by its own delete commands: a window
            // manager or another program closing it must not lose it.
            return 0;
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_CLOSE) return 0;
            break;
        case WM_ERASEBKGND:
            return OnEraseBackground(reinterpret_cast<HDC>(wParam)) ? 1 : 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // The active dot follows the focus; the desktop under the memo
            // has not changed, so the snapshot stays.
            RepaintOverSnapshot(nullptr, ErasesOnRepaint());
            return 0;
        case WM_NCHITTEST:
            return OnNcHitTest(lParam);
        case WM_GETMINMAXINFO: {
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            const int32_t least = scale_.ToDevice(memo::kMinWindowSize);
            info->ptMinTrackSize = POINT{least, least};
            return 0;
        }
        case WM_ENTERSIZEMOVE:
            OnEnterSizeMove();
            return 0;
        case WM_MOVING:
            moveLoop_.Moving(reinterpret_cast<RECT*>(lParam), GridOnDisplay());
            return TRUE;
        case WM_SIZING:
            OnSizing(wParam, reinterpret_cast<RECT*>(lParam));
            return TRUE;
        case WM_EXITSIZEMOVE:
            OnExitSizeMove();
            return 0;
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED) Changed(CMemoChange::layout);
            return 0;
        case WM_MOVE:
            OnMoved();
            return 0;
        case WM_WINDOWPOSCHANGING:
            OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam));
            break;
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE) OnActivated();
            break;
        case TNM_MEMO_TO_BOTTOM:
            if (data_.placement == placement_kind::kDesktop) ApplyPlacement();
            return 0;
        case TNM_MEMO_DROPPED:
            drops_.TakeDrops();
            return 0;
        case TNM_MEMO_FIT_CHECKS:
            fitPending_ = false;
            FitCheckMarks();
            return 0;
        case WM_DPICHANGED:
            Rescale(ScaleOfDpiChange(wParam));
            return 0;
        case WM_INITMENUPOPUP:
            if (!HIWORD(lParam)) contextMenu_.InitPopup(reinterpret_cast<HMENU>(wParam));
            return 0;
    }
    return CWindow::OnMessage(msg, wParam, lParam);
}

bool CMemoWnd::OnCommand(int id, int, HWND) {
    RunCommand(id);
    return true;
}

void CMemoWnd::RunCommand(int id) {
    CHandlerScope scope(*this);
    // A command that comes out of a modal loop after the shutdown began
    // would work on memos that are going.
    if (!Alive()) return;
    commands_.Run(id);
}

void CMemoWnd::OnFinalDestroy() {
    host_.list.ForgetMemo(*this);
    // Destroyed from inside one of its own handlers: that handler still
    // runs, and the object goes when it returns.
    if (scopes_ > 0) {
        deletePending_ = true;
        return;
    }
    delete this;
}
