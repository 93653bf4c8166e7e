#include "framework/tool_bar.h"

#include <commctrl.h>

#include <algorithm>

#include "resource.h"

namespace {

const char kBarClass[] = "TacknoteToolBar";
// The gripper and the room beside it, across the bar's length.
const int kGripperSpace = 8;
const int kEndSpace = 2;
// Around each button's image: a little tighter than the control's own, so
// that the editor's two top bars share a row at its first size.
const int kButtonPaddingX = 6;
const int kButtonPaddingY = 7;
const COLORREF kClearColour = RGB(255, 0, 255);
const WORD kListVersion = 1;

bool RegisterBarClass(HINSTANCE instance) {
    return CWindow::RegisterWindowClass(instance, kBarClass, 0, ::LoadCursorA(nullptr, IDC_ARROW),
                                        reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr);
}

}  // namespace

bool CToolBar::Create(HWND frame, HINSTANCE instance, int resourceId, int barId, const char* caption, int thickness,
                      const std::vector<CSlot>& slots) {
    frame_ = frame;
    InitBarControls();
    thickness_ = thickness;
    if (!RegisterBarClass(instance)) return false;
    // Hidden until docked and laid out: the frame shows it.
    if (!CWindow::Create(instance, kBarClass, caption, WS_CHILD | WS_CLIPCHILDREN, 0, 0, 0, 0, 0, frame,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(barId))))
        return false;
    toolbar_ = ::CreateWindowExA(0, TOOLBARCLASSNAMEA, "",
                                 WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TRANSPARENT | TBSTYLE_TOOLTIPS |
                                     CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN,
                                 0, 0, 0, 0, Handle(), nullptr, instance, nullptr);
    if (!toolbar_) return false;
    // The controls put into its slots talk to the toolbar; the frame is
    // the one to hear them.
    ::SetWindowSubclass(toolbar_, &CToolBar::ToolbarProc, 0, reinterpret_cast<DWORD_PTR>(this));
    ::SendMessageA(toolbar_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    return LoadButtons(instance, resourceId, slots);
}

bool CToolBar::LoadButtons(HINSTANCE instance, int resourceId, const std::vector<CSlot>& slots) {
    HRSRC found = ::FindResourceA(instance, MAKEINTRESOURCEA(resourceId), MAKEINTRESOURCEA(RT_TOOLBAR_LIST));
    HGLOBAL loaded = found ? ::LoadResource(instance, found) : nullptr;
    const auto* words = loaded ? static_cast<const WORD*>(::LockResource(loaded)) : nullptr;
    const DWORD bytes = found ? ::SizeofResource(instance, found) : 0;
    if (!words || bytes < 4 * sizeof(WORD) || words[0] != kListVersion) return false;
    const int width = words[1], height = words[2], count = words[3];
    if (bytes < (4 + static_cast<DWORD>(count)) * sizeof(WORD)) return false;

    images_.Reset(::ImageList_LoadImageA(instance, MAKEINTRESOURCEA(resourceId), width, 0, kClearColour, IMAGE_BITMAP,
                                         LR_CREATEDIBSECTION));
    if (!images_) return false;
    // No padding of the control's own, so that the size below holds.
    ::SendMessageA(toolbar_, TB_SETPADDING, 0, 0);
    ::SendMessageA(toolbar_, TB_SETBITMAPSIZE, 0, MAKELONG(width, height));
    ::SendMessageA(toolbar_, TB_SETBUTTONSIZE, 0, MAKELONG(width + kButtonPaddingX, height + kButtonPaddingY));
    ::SendMessageA(toolbar_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_.Get()));

    int image = 0;
    for (int i = 0; i < count; ++i) {
        const int id = words[4 + i];
        TBBUTTON button{};
        button.idCommand = id;
        const auto slot = std::find_if(slots.begin(), slots.end(), [id](const CSlot& s) { return s.id == id; });
        if (id == 0 || slot != slots.end()) {
            button.fsStyle = BTNS_SEP;
            button.iBitmap = slot != slots.end() ? slot->width : 0;
        } else {
            button.iBitmap = image++;
            button.fsState = TBSTATE_ENABLED;
            button.fsStyle = BTNS_BUTTON;
            commands_.push_back(id);
        }
        buttons_.push_back(button);
    }
    enabled_.assign(commands_.size(), true);
    AddButtons();
    return true;
}

void CToolBar::AddButtons() {
    // Changing sides means laying the buttons out again: a vertical bar
    // wraps after every item.
    while (::SendMessageA(toolbar_, TB_DELETEBUTTON, 0, 0)) {
    }
    std::vector<TBBUTTON> buttons = buttons_;
    for (TBBUTTON& button : buttons) {
        if (vertical_)
            button.fsState |= TBSTATE_WRAP;
        else
            button.fsState &= static_cast<BYTE>(~TBSTATE_WRAP);
    }
    LONG_PTR style = ::GetWindowLongPtrA(toolbar_, GWL_STYLE);
    style = vertical_ ? (style | CCS_VERT) : (style & ~static_cast<LONG_PTR>(CCS_VERT));
    ::SetWindowLongPtrA(toolbar_, GWL_STYLE, style);
    ::SendMessageA(toolbar_, TB_ADDBUTTONSA, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
    enabled_.assign(commands_.size(), true);
    const SIZE extent = ItemsExtent();
    if (vertical_)
        ::SetWindowPos(toolbar_, nullptr, (thickness_ - extent.cx) / 2, kGripperSpace, extent.cx, extent.cy,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    else
        ::SetWindowPos(toolbar_, nullptr, kGripperSpace, (thickness_ - extent.cy) / 2, extent.cx, extent.cy,
                       SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE CToolBar::ItemsExtent() const {
    SIZE extent{0, 0};
    const int count = static_cast<int>(::SendMessageA(toolbar_, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        RECT r{};
        if (!::SendMessageA(toolbar_, TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r))) continue;
        extent.cx = std::max(extent.cx, r.right);
        extent.cy = std::max(extent.cy, r.bottom);
    }
    return extent;
}

RECT CToolBar::SlotRect(int id) const {
    RECT r{};
    const int index = static_cast<int>(::SendMessageA(toolbar_, TB_COMMANDTOINDEX, id, 0));
    if (index >= 0) ::SendMessageA(toolbar_, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
    return r;
}

SIZE CToolBar::DockedSize(EDockSide side) const {
    const SIZE extent = ItemsExtent();
    if (side == EDockSide::left || side == EDockSide::right)
        return SIZE{thickness_, kGripperSpace + extent.cy + kEndSpace};
    return SIZE{kGripperSpace + extent.cx + kEndSpace, thickness_};
}

void CToolBar::OnDocked(EDockSide side) {
    const bool vertical = side == EDockSide::left || side == EDockSide::right;
    if (vertical == vertical_) return;
    vertical_ = vertical;
    AddButtons();
}

void CToolBar::UpdateOnIdle(const CCommandUiQuery& query) {
    for (size_t i = 0; i < commands_.size(); ++i) {
        const bool enabled = query(commands_[i]).enabled;
        if (enabled == enabled_[i]) continue;
        enabled_[i] = enabled;
        ::SendMessageA(toolbar_, TB_ENABLEBUTTON, commands_[i], MAKELONG(enabled ? TRUE : FALSE, 0));
    }
}

bool CToolBar::OnPaint() {
    CPaintDc paint(Handle());
    RECT client{};
    ::GetClientRect(Handle(), &client);
    // Two raised lines along the bar's start, where the user would take it.
    for (int line = 0; line < 2; ++line) {
        RECT grip = vertical_ ? RECT{2, 2 + 3 * line, client.right - 2, 5 + 3 * line}
                              : RECT{2 + 3 * line, 2, 5 + 3 * line, client.bottom - 2};
        ::DrawEdge(paint.Get(), &grip, BDR_RAISEDINNER, BF_RECT);
    }
    return true;
}

LRESULT CToolBar::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
            return ::SendMessageA(frame_, msg, wParam, lParam);
        case WM_DESTROY:
            if (toolbar_) ::RemoveWindowSubclass(toolbar_, &CToolBar::ToolbarProc, 0);
            break;
    }
    return CWindow::OnMessage(msg, wParam, lParam);
}

LRESULT CALLBACK CToolBar::ToolbarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    auto* bar = reinterpret_cast<CToolBar*>(self);
    switch (msg) {
        case WM_COMMAND:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
            // From a control in a slot.
            return ::SendMessageA(bar->frame_, msg, wParam, lParam);
    }
    return ::DefSubclassProc(hwnd, msg, wParam, lParam);
}
