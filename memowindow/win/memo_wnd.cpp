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
    return CWindow::RegisterWindowClass(instance, TN_MEMO_WINDOW_CLASS, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                        ::LoadCursorA(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                                        nullptr);
}

bool CMemoWnd::CreateMemo(HWND owner) {
    // Made where the user can reach it; windowRect stays the memo's place.
    TakeSystemScale();
    const CRect own = scale_.ToDevice(data_.windowRect);
    const CRect r = memo::ShownPlace(own, host_.shared.display.Monitors());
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
    drops_.Register(host_.shared.dropTarget.Get());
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
    if (show && !IsShown()) FitToMonitors(host_.shared.display.Monitors());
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

void CMemoWnd::ReleaseWhenSaved(EMediaKind kind, const std::string& path) {
    if (scope_) {
        scope_->change.ReleaseWhenSaved(kind, path);
        return;
    }
    CHandlerScope scope(*this);
    scope.change.ReleaseWhenSaved(kind, path);
}

void CMemoWnd::Carry(const CMemoChange& change) {
    if (change.Empty() || !Alive()) return;
    if (change.Has(CMemoChange::kLook)) RebuildBrushAndFont();
    if (change.Has(CMemoChange::kText | CMemoChange::kLook)) UpdateRefreshTimer();
    if (change.Has(CMemoChange::kText | CMemoChange::kLook | CMemoChange::kFiles | CMemoChange::kLayout))
        Relayout(change.Has(CMemoChange::kLook));
    if (change.Has(CMemoChange::kPlace)) {
        RecordPlace();
        if (data_.transparent) CaptureBackground();
    }
    // Only how it is drawn changed; the desktop under the memo stays.
    if (change.Has(CMemoChange::kShown)) RepaintOverSnapshot(nullptr, true);
    if (change.Has(CMemoChange::kEdited)) ArrangeAfterChange(host_.list, host_.program.Settings(), EMemoChange::edited);
    // A file the memo let go goes only once the memo file no longer names
    // it: a failed save leaves it named there.
    if (!change.Saved() || !host_.list.SaveMemos()) return;
    for (const CMemoChange::CRelease& release : change.Releases())
        ReleaseMediaFile(host_.files.Files(), host_.files.Data(), release.kind, release.path,
                         host_.list.MediaUsers(this));
}

LRESULT CMemoWnd::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    CHandlerScope scope(*this);
    // The memo's own messages, posted to itself; the rest go to the named
    // handlers.
    switch (msg) {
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
    }
    return CWindow::OnMessage(msg, wParam, lParam);
}

bool CMemoWnd::OnClose() {
    // A memo is removed only by its own delete commands: a window manager
    // or another program closing it must not lose it.
    return true;
}

bool CMemoWnd::OnSysCommand(UINT command) {
    return command == SC_CLOSE;
}

bool CMemoWnd::OnFocus(bool) {
    // The active dot follows the focus; the desktop under the memo has not
    // changed, so the snapshot stays. A memo not drawn yet draws the dot as
    // it is when it comes to its first paint.
    if (painted_) RepaintOverSnapshot(nullptr, ErasesOnRepaint());
    return true;
}

bool CMemoWnd::OnInitMenuPopup(HMENU popup, UINT, bool systemMenu) {
    if (!systemMenu) contextMenu_.InitPopup(popup);
    return true;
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
