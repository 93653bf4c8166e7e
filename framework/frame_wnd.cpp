#include "framework/frame_wnd.h"

#include <commctrl.h>

#include <algorithm>

#include "base/menu_state.h"
#include "framework/menu_apply.h"
#include "framework/status_bar.h"
#include "framework/strings.h"
#include "framework/wide_text.h"

namespace {

// The frames of the user-interface thread, for the message loop.
std::vector<CFrameWnd*>& OpenFrames() {
    static std::vector<CFrameWnd*> frames;
    return frames;
}

// The text before "\n", or after it for the tooltip part.
std::string PromptPart(const std::string& text, bool tooltip) {
    // "Open a memo\nOpen" gives the prompt "Open a memo" and the tooltip "Open". Without a newline
    // the whole text is the prompt and the tooltip is empty.
    const size_t newline = text.find('\n');
    if (newline == std::string::npos) return tooltip ? std::string() : text;
    return tooltip ? text.substr(newline + 1) : text.substr(0, newline);
}

bool IsInside(HWND frame, HWND window) {
    return window && (window == frame || ::IsChild(frame, window));
}

}  // namespace

void InitBarControls() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
}

SIZE CWindowBar::DockedSize(EDockSide) const {
    return size_;
}

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
    // Erasing is harmless when OnDestroy or a failed CreateFrame has already taken the frame out.
    auto& frames = OpenFrames();
    frames.erase(std::remove(frames.begin(), frames.end(), this), frames.end());
}

bool CFrameWnd::CreateFrame(HINSTANCE instance, const char* className, int resourceId, const char* title, DWORD style,
                            DWORD exStyle, const RECT& rect) {
    instance_ = instance;
    HMENU menu = ::LoadMenuA(instance, MAKEINTRESOURCEA(resourceId));
    accelerators_ = ::LoadAcceleratorsA(instance, MAKEINTRESOURCEA(resourceId));
    OpenFrames().push_back(this);
    // The window owns its menu from here on and destroys it with itself.
    if (Create(instance, className, title, style, exStyle, rect.left, rect.top, rect.right - rect.left,
               rect.bottom - rect.top, nullptr, menu))
        return true;
    // A creation that failed late may have destroyed the menu along with its window, so the handle
    // is tested before it is destroyed here.
    if (menu && !::IsMenu(menu)) menu = nullptr;
    if (menu) ::DestroyMenu(menu);
    auto& frames = OpenFrames();
    frames.erase(std::remove(frames.begin(), frames.end(), this), frames.end());
    return false;
}

bool CFrameWnd::PreTranslate(MSG& msg) {
    if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) return false;
    for (CFrameWnd* frame : OpenFrames()) {
        HWND hwnd = frame->Handle();
        if (!hwnd || !IsInside(hwnd, msg.hwnd)) continue;
        if (frame->accelerators_ && ::TranslateAcceleratorW(hwnd, frame->accelerators_, &msg)) return true;
        for (const CDocked& docked : frame->bars_) {
            HWND bar = docked.bar->Handle();
            if (docked.bar->IsDialog() && IsInside(bar, msg.hwnd)) return ::IsDialogMessageW(bar, &msg) != FALSE;
        }
        return false;
    }
    return false;
}

bool CFrameWnd::AnyOpen() {
    return !OpenFrames().empty();
}

void CFrameWnd::Idle() {
    // A copy: an idle turn may close a frame.
    const std::vector<CFrameWnd*> frames = OpenFrames();
    for (CFrameWnd* frame : frames)
        if (frame->Handle()) frame->OnIdle();
}

void CFrameWnd::OnIdle() {
    const CCommandUiQuery query = [this](int id) { return CommandUi(id); };
    // Hidden bars are skipped and catch up at the first idle turn after they are shown.
    for (const CDocked& docked : bars_)
        if (::IsWindowVisible(docked.bar->Handle())) docked.bar->UpdateOnIdle(query);
}

CCommandUi CFrameWnd::CommandUi(int) const {
    // By default a command is enabled and unchecked; a derived frame overrides this to report its
    // real states.
    return CCommandUi{};
}

void CFrameWnd::DockBar(CControlBar& bar, EDockSide side) {
    // The frame keeps just a pointer, so the bar must outlive its use here. The order of docking
    // sets the order of layout, and nothing is moved until the next RecalcLayout.
    bars_.push_back(CDocked{&bar, side});
    bar.OnDocked(side);
}

void CFrameWnd::ShowBar(CControlBar& bar, bool show) {
    ::ShowWindow(bar.Handle(), show ? SW_SHOWNA : SW_HIDE);
    RecalcLayout();
}

bool CFrameWnd::IsBarShown(const CControlBar& bar) const {
    // Reads the bar's own style bit. IsWindowVisible would also be false while the frame itself is
    // hidden, and a layout made then would leave out the bars.
    return bar.Handle() && (::GetWindowLongPtrA(bar.Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
}

void CFrameWnd::RecalcLayout() {
    RECT client;
    if (!Handle() || !::GetClientRect(Handle(), &client)) return;
    // What is still unclaimed; each side takes its share from it, so the order of the passes
    // decides who gets the corners.
    RECT free = client;
    auto place = [](HWND window, LONG x, LONG y, LONG w, LONG h) {
        ::SetWindowPos(window, nullptr, x, y, std::max<LONG>(w, 0), std::max<LONG>(h, 0),
                       SWP_NOZORDER | SWP_NOACTIVATE);
    };
    auto placeBar = [&place](CControlBar& bar, LONG x, LONG y, LONG w, LONG h) {
        place(bar.Handle(), x, y, w, h);
        bar.OnPlaced();
    };
    // The bottom side first, the status bar last docked lowest; then the
    // top in rows, then the left and right between them.
    for (auto it = bars_.rbegin(); it != bars_.rend(); ++it) {
        if (it->side != EDockSide::bottom || !IsBarShown(*it->bar)) continue;
        const SIZE size = it->bar->DockedSize(EDockSide::bottom);
        // In a client area 400 high, a last docked bar of 20 gets 380 to 400, and one of 30 docked
        // before it gets 350 to 380.
        free.bottom -= size.cy;
        placeBar(*it->bar, free.left, free.bottom, free.right - free.left, size.cy);
    }
    LONG rowHeight = 0, x = free.left;
    for (const CDocked& docked : bars_) {
        if (docked.side != EDockSide::top || !IsBarShown(*docked.bar)) continue;
        const SIZE size = docked.bar->DockedSize(EDockSide::top);
        // A width of 0 asks for the full row.
        const LONG width = size.cx > 0 ? size.cx : free.right - free.left;
        // With 300 free, a bar of 200 is followed by one of 150: 200 + 150 passes 300, so the
        // second wraps. The test on x keeps a bar wider than the frame from leaving an empty row
        // above itself.
        if (x > free.left && x + width > free.right) {
            // A bar that does not fit starts the next row.
            free.top += rowHeight;
            rowHeight = 0;
            x = free.left;
        }
        placeBar(*docked.bar, x, free.top, width, size.cy);
        x += width;
        // The tallest bar sets how far the next row moves down.
        rowHeight = std::max(rowHeight, size.cy);
    }
    // The last row has not been taken off yet; without top bars this adds 0.
    free.top += rowHeight;
    for (const CDocked& docked : bars_) {
        if ((docked.side != EDockSide::left && docked.side != EDockSide::right) || !IsBarShown(*docked.bar)) continue;
        const SIZE size = docked.bar->DockedSize(docked.side);
        // A fixed height is cut to the space left between the top and bottom bars; 0 fills it.
        const LONG height = size.cy > 0 ? std::min(size.cy, free.bottom - free.top) : free.bottom - free.top;
        if (docked.side == EDockSide::left) {
            placeBar(*docked.bar, free.left, free.top, size.cx, height);
            free.left += size.cx;
        } else {
            // Moved first, because the new right edge is the bar's left one. The bar docked first
            // ends up outermost.
            free.right -= size.cx;
            placeBar(*docked.bar, free.right, free.top, size.cx, height);
        }
    }
    // Runs last, when the free rectangle is final. Bars larger than the client area can make it
    // negative, which place turns into 0.
    if (HWND pane = Pane()) place(pane, free.left, free.top, free.right - free.left, free.bottom - free.top);
}

void CFrameWnd::ShowPrompt(UINT id) {
    CStatusBar* status = StatusBar();
    // Hovering repeats the same id, so an unchanged prompt is not loaded again. Id 0 stands for no
    // command and shows the idle prompt.
    if (!status || id == shownPrompt_) return;
    shownPrompt_ = id;
    const std::string prompt = PromptPart(LoadStr(instance_, id ? id : idlePrompt_), false);
    status->SetMessage(prompt);
}

const char* CFrameWnd::TooltipText(UINT id) {
    // Kept in a member because the caller gets a pointer into it, which holds until the next call.
    tooltip_ = PromptPart(LoadStr(instance_, id), true);
    return tooltip_.c_str();
}

void CFrameWnd::UpdateMenu(HMENU popup) {
    // States are gathered for the whole popup first and applied in one go.
    CMenuState state;
    const int count = ::GetMenuItemCount(popup);
    for (int position = 0; position < count; ++position) {
        const UINT id = ::GetMenuItemID(popup, position);
        // Submenus report -1, separators 0.
        if (id == 0 || id == UINT(-1)) continue;
        const CCommandUi ui = CommandUi(static_cast<int>(id));
        state.Gray(static_cast<int>(id), !ui.enabled);
        state.Check(static_cast<int>(id), ui.checked);
    }
    ApplyMenuState(popup, state);
}

bool CFrameWnd::OnNotify(const NMHDR& header, LRESULT& result) {
    switch (header.code) {
        case TBN_HOTITEMCHANGE: {
            const auto& hot = reinterpret_cast<const NMTBHOTITEM&>(header);
            ShowPrompt((hot.dwFlags & HICF_LEAVING) ? 0 : static_cast<UINT>(hot.idNew));
            result = 0;
            return true;
        }
        case TTN_GETDISPINFOA: {
            auto& info = const_cast<NMTTDISPINFOA&>(reinterpret_cast<const NMTTDISPINFOA&>(header));
            UINT_PTR id = header.idFrom;
            if (info.uFlags & TTF_IDISHWND) id = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(id)));
            info.lpszText = const_cast<char*>(TooltipText(static_cast<UINT>(id)));
            info.hinst = nullptr;
            result = 0;
            return true;
        }
        case TTN_GETDISPINFOW: {
            auto& info = const_cast<NMTTDISPINFOW&>(reinterpret_cast<const NMTTDISPINFOW&>(header));
            UINT_PTR id = header.idFrom;
            if (info.uFlags & TTF_IDISHWND) id = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(id)));
            wideTooltip_ = WidenCp932(TooltipText(static_cast<UINT>(id)));
            info.lpszText = const_cast<wchar_t*>(wideTooltip_.c_str());
            info.hinst = nullptr;
            result = 0;
            return true;
        }
    }
    return false;
}

bool CFrameWnd::OnActivate(UINT state, bool minimised) {
    if (state == WA_INACTIVE) {
        HWND focus = ::GetFocus();
        lastFocus_ = IsInside(Handle(), focus) ? focus : nullptr;
        return true;
    }
    if (minimised) return true;
    HWND target = lastFocus_ && ::IsWindow(lastFocus_) && IsInside(Handle(), lastFocus_) ? lastFocus_ : Pane();
    if (target) ::SetFocus(target);
    return true;
}

bool CFrameWnd::OnSize(UINT type, int, int) {
    if (type != SIZE_MINIMIZED) RecalcLayout();
    return true;
}

bool CFrameWnd::OnFocus(bool gained) {
    if (!gained) return false;
    if (HWND pane = Pane()) ::SetFocus(pane);
    return true;
}

bool CFrameWnd::OnInitMenuPopup(HMENU popup, UINT, bool systemMenu) {
    if (!systemMenu) UpdateMenu(popup);
    return true;
}

bool CFrameWnd::OnMenuSelect(UINT item, UINT flags, HMENU menu) {
    if (flags == 0xFFFF && !menu)
        ShowPrompt(0);  // the menu closed
    else
        ShowPrompt((flags & (MF_POPUP | MF_SEPARATOR)) ? 0 : item);
    return true;
}

void CFrameWnd::OnDestroy() {
    // Taken out here so that AnyOpen and the message loop stop counting a frame whose object may
    // live on after its window.
    auto& frames = OpenFrames();
    frames.erase(std::remove(frames.begin(), frames.end(), this), frames.end());
    CWindow::OnDestroy();
}
