#include <cstring>

#include "memowindow/win/memo_wnd.h"

#include "shell/win/app.h"
#include "shell/window_identity.h"
#include "store/display_groups.h"
#include "timekeeping/macros.h"

CMemoWnd::CMemoWnd(CTacknoteApp& app, const CMemoData& record) : app_(app), data_(record) {
    RebuildBrushAndFont();
}

CMemoWnd::~CMemoWnd() = default;

void CMemoWnd::RebuildBrushAndFont() {
    brush_.Reset(::CreateSolidBrush(data_.backColor));
    LOGFONTA lf;
    static_assert(sizeof lf == sizeof data_.font, "LOGFONTA layout");
    std::memcpy(&lf, &data_.font, sizeof lf);
    font_.Reset(::CreateFontIndirectA(&lf));
}

bool CMemoWnd::CreateMemo(HWND owner) {
    const CRect& r = data_.windowRect;
    bool visible = IsShownInDisplayGroup(data_.group, app_.Settings().displayGrp);
    DWORD style = WS_POPUP | (visible ? WS_VISIBLE : 0);
    DWORD exStyle = WS_EX_TOOLWINDOW | (data_.placement == 1 ? WS_EX_TOPMOST : 0);
    return Create(app_.Instance(), TN_MEMO_WINDOW_CLASS, "", style, exStyle, r.left, r.top, r.right - r.left,
                  r.bottom - r.top, owner);
}

const std::string& CMemoWnd::UpdateDisplayText() {
    std::string result;
    ExpandText(data_.text, data_.showComment != 0, data_.nextAlarm, app_.Clock(), app_.Settings(), result);
    data_.displayText = result;
    return data_.displayText;
}

void CMemoWnd::SyncWindowRect() {
    RECT r;
    if (Handle() && ::GetWindowRect(Handle(), &r)) data_.windowRect = CRect{r.left, r.top, r.right, r.bottom};
}

void CMemoWnd::Show(bool show) {
    if (Handle()) ::ShowWindow(Handle(), show ? SW_SHOW : SW_HIDE);
}

bool CMemoWnd::OnCreate(CREATESTRUCTA*) { return true; }

LRESULT CMemoWnd::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CLOSE:
        // A memo is removed only by its own delete commands: a window
        // manager or another program closing it must not lose it.
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE) return 0;
        break;
    case WM_ERASEBKGND: {
        RECT r;
        ::GetClientRect(Handle(), &r);
        ::FillRect(reinterpret_cast<HDC>(wParam), &r, brush_.Get());
        return 1;
    }
    }
    return CWindow::OnMessage(msg, wParam, lParam);
}

void CMemoWnd::OnFinalDestroy() {
    app_.ForgetMemo(this);
    delete this;
}
