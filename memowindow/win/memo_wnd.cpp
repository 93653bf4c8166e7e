#include "memowindow/win/memo_wnd.h"

#include "framework/log_font.h"
#include "memowindow/snap.h"
#include "memowindow/win/desktop.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/refresh_clock.h"
#include "resource.h"
#include "store/display_groups.h"
#include "store/win/shell_helpers.h"
#include "window_identity.h"

namespace {

const char kPictureLoadError[] = "画像ロードエラー";

}  // namespace

CMemoWnd::CMemoWnd(IMemoHost& host, const CMemoData& record)
    : host_(host), data_(record), ringing_(*this, host), contextMenu_(*this, host), drops_(*this) {
    RebuildBrushAndFont();
}

CMemoWnd::~CMemoWnd() = default;

bool CMemoWnd::RegisterWindowClass(HINSTANCE instance) {
    return CWindow::RegisterClass(instance, TN_MEMO_WINDOW_CLASS, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                  ::LoadCursorA(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                                  nullptr);
}

void CMemoWnd::RebuildBrushAndFont() {
    CDrawingObjects& objects = host_.DrawingObjects();
    brush_ = objects.Brush(data_.backColor);
    font_ = objects.Font(ToLogFont(data_.font));
}

bool CMemoWnd::CreateMemo(HWND owner) {
    // Made where the user can reach it; windowRect stays the memo's place.
    const CRect r = memo::ShownPlace(data_.windowRect, Monitors());
    displaced_ = r != data_.windowRect;
    bool visible = IsShownInDisplayGroup(data_.group, host_.Settings().displayGrp);
    DWORD style = WS_POPUP | (visible ? WS_VISIBLE : 0);
    DWORD exStyle = WS_EX_TOOLWINDOW | (data_.placement == placement_kind::kOnTop ? WS_EX_TOPMOST : 0);
    // A window that fails after WM_NCCREATE is destroyed inside Create; the
    // caller still owns the object then and deletes it, so it must not go
    // with the window.
    ++keepAlive_;
    bool created = Create(host_.Instance(), TN_MEMO_WINDOW_CLASS, "", style, exStyle, r.left, r.top, r.right - r.left,
                          r.bottom - r.top, owner);
    --keepAlive_;
    deletePending_ = false;
    if (!created) return false;
    // Only once it is created and shown does the window have a place in the
    // z-order that the bottom can be asked for.
    if (data_.placement == placement_kind::kDesktop) ApplyPlacement();
    return true;
}

bool CMemoWnd::OnCreate(CREATESTRUCTA*) {
    LoadLinkIcon();
    if (!data_.imageFile.empty() && !LoadPicture()) {
        const CMemoFields asRead = data_;
        // The memo stays, as a text memo that says what went wrong.
        if (!data_.text.empty())
            data_.showComment = 1;
        else
            data_.text = kPictureLoadError;
        data_.imageFile.clear();
        data_.sizeMode = size_mode::kFitText;
        // A file that is there may be readable at the next start; one the
        // sync service has not brought yet may be there then.
        if (pictureHoldRule_ == EPictureHold::evenMissing ||
            (pictureHoldRule_ == EPictureHold::fileThere &&
             host_.Files().FileExists(host_.Data().ExpandExeDir(asRead.imageFile))))
            pictureHold_.Hold(asRead, data_);
    }
    if (data_.transparent) SetTransparent(true);
    MakeDisplayText();
    FitCheckMarksSoon();
    UpdateRefreshTimer();
    drops_.Register();
    return true;
}

const CMemoData& CMemoWnd::StoredRecord() const {
    if (!pictureHold_.Applies(data_)) return data_;
    stored_ = data_;
    pictureHold_.Restore(stored_);
    return stored_;
}

bool CMemoWnd::Alive() const {
    return Handle() != nullptr && !host_.ShuttingDown();
}

void CMemoWnd::OnDestroy() {
    drops_.Revoke();
    host_.RefreshClock().Remove(this);
}

void CMemoWnd::LoadLinkIcon() {
    linkIcon_ = data_.linkFile.empty() ? CIconHandle() : GetFileIcon(host_.Data(), data_.linkFile);
}

CRect CMemoWnd::WindowRect() const {
    RECT r{};
    if (Handle()) ::GetWindowRect(Handle(), &r);
    return ToCRect(r);
}

void CMemoWnd::SyncWindowRect() {
    RecordPlace();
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

CMemoWnd::CKeepAlive::~CKeepAlive() {
    if (--memo_.keepAlive_ == 0 && memo_.deletePending_) delete &memo_;
}

LRESULT CMemoWnd::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    CKeepAlive keep(*this);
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
            OnFocusChanged();
            return 0;
        case WM_NCHITTEST:
            return OnNcHitTest(lParam);
        case WM_GETMINMAXINFO: {
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            info->ptMinTrackSize = POINT{memo::kMinWindowSize, memo::kMinWindowSize};
            return 0;
        }
        case WM_ENTERSIZEMOVE:
            OnEnterSizeMove();
            return 0;
        case WM_MOVING:
            moveLoop_.Moving(reinterpret_cast<RECT*>(lParam), host_.Settings().EffectiveGridSize());
            return TRUE;
        case WM_SIZING:
            OnSizing(wParam, reinterpret_cast<RECT*>(lParam));
            return TRUE;
        case WM_EXITSIZEMOVE:
            OnExitSizeMove();
            return 0;
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED) Relayout(false);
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
        case WM_INITMENUPOPUP:
            if (!HIWORD(lParam)) contextMenu_.InitPopup(reinterpret_cast<HMENU>(wParam));
            return 0;
    }
    return CWindow::OnMessage(msg, wParam, lParam);
}

void CMemoWnd::OnFinalDestroy() {
    host_.ForgetMemo(this);
    // Destroyed from inside one of its own handlers: that handler still
    // runs, and the object goes when it returns.
    if (keepAlive_ > 0) {
        deletePending_ = true;
        return;
    }
    delete this;
}
