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
// Pixels of this colour in the button images become transparent.
const COLORREF kClearColour = RGB(255, 0, 255);
const WORD kListVersion = 1;

bool RegisterBarClass(HINSTANCE instance) {
    return CWindow::RegisterWindowClass(instance, kBarClass, 0, ::LoadCursorA(nullptr, IDC_ARROW),
                                        reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr);
}

// The button images of the resource's bitmap, each width x height at
// 100 %, at the display's scale: whole pixels made larger, so that the
// lines stay sharp and the clear colour stays clear.
HIMAGELIST ScaledImages(HINSTANCE instance, int resourceId, int width, int height, const CDisplayScale& scale) {
    if (scale.IsBase())
        return ::ImageList_LoadImageA(instance, MAKEINTRESOURCEA(resourceId), width, 0, kClearColour, IMAGE_BITMAP,
                                      LR_CREATEDIBSECTION);
    CBitmapHandle strip(static_cast<HBITMAP>(
        ::LoadImageA(instance, MAKEINTRESOURCEA(resourceId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!strip) return nullptr;
    BITMAP info{};
    ::GetObjectA(strip.Get(), sizeof info, &info);
    const int count = width > 0 ? info.bmWidth / width : 0;
    const int shownWidth = scale.ToDevice(width), shownHeight = scale.ToDevice(height);
    HDC screen = ::GetDC(nullptr);
    CBitmapHandle large(::CreateCompatibleBitmap(screen, shownWidth * count, shownHeight));
    CMemDcHandle from(::CreateCompatibleDC(screen));
    CMemDcHandle to(::CreateCompatibleDC(screen));
    ::ReleaseDC(nullptr, screen);
    if (!large || !from || !to) return nullptr;
    {
        CSelectObject selectFrom(from.Get(), strip.Get());
        CSelectObject selectTo(to.Get(), large.Get());
        ::SetStretchBltMode(to.Get(), COLORONCOLOR);
        for (int i = 0; i < count; ++i)
            ::StretchBlt(to.Get(), i * shownWidth, 0, shownWidth, shownHeight, from.Get(), i * width, 0, width, height,
                         SRCCOPY);
    }
    HIMAGELIST list = ::ImageList_Create(shownWidth, shownHeight, ILC_COLOR24 | ILC_MASK, count, 0);
    if (list) ::ImageList_AddMasked(list, large.Get(), kClearColour);
    return list;
}

}  // namespace

bool CToolBar::Create(HWND frame, HINSTANCE instance, int resourceId, int barId, const char* caption, int thickness,
                      const std::vector<CSlot>& slots, const CDisplayScale& scale) {
    frame_ = frame;
    InitBarControls();
    scale_ = scale;
    thickness_ = scale.ToDevice(thickness);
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

    images_.Reset(ScaledImages(instance, resourceId, width, height, scale_));
    if (!images_) return false;
    const int shownWidth = scale_.ToDevice(width), shownHeight = scale_.ToDevice(height);
    // No padding of the control's own, so that the size below holds.
    ::SendMessageA(toolbar_, TB_SETPADDING, 0, 0);
    ::SendMessageA(toolbar_, TB_SETBITMAPSIZE, 0, MAKELONG(shownWidth, shownHeight));
    ::SendMessageA(
        toolbar_, TB_SETBUTTONSIZE, 0,
        MAKELONG(shownWidth + scale_.ToDevice(kButtonPaddingX), shownHeight + scale_.ToDevice(kButtonPaddingY)));
    ::SendMessageA(toolbar_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_.Get()));

    int image = 0;
    for (int i = 0; i < count; ++i) {
        const int id = words[4 + i];
        TBBUTTON button{};
        button.idCommand = id;
        const auto slot = std::find_if(slots.begin(), slots.end(), [id](const CSlot& s) { return s.id == id; });
        if (id == 0 || slot != slots.end()) {
            button.fsStyle = BTNS_SEP;
            button.iBitmap = slot != slots.end() ? scale_.ToDevice(slot->width) : 0;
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
    const int gripper = scale_.ToDevice(kGripperSpace);
    if (vertical_)
        ::SetWindowPos(toolbar_, nullptr, (thickness_ - extent.cx) / 2, gripper, extent.cx, extent.cy,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    else
        ::SetWindowPos(toolbar_, nullptr, gripper, (thickness_ - extent.cy) / 2, extent.cx, extent.cy,
                       SWP_NOZORDER | SWP_NOACTIVATE);
}

// The farthest right and bottom edges of the items, measured from the toolbar's own corner. Items
// without a rectangle, such as hidden ones, are passed over.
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

// In the toolbar's client coordinates, not the bar's. An id that is not on the toolbar gives an
// empty rectangle.
RECT CToolBar::SlotRect(int id) const {
    RECT r{};
    const int index = static_cast<int>(::SendMessageA(toolbar_, TB_COMMANDTOINDEX, id, 0));
    if (index >= 0) ::SendMessageA(toolbar_, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
    return r;
}

SIZE CToolBar::DockedSize(EDockSide side) const {
    const SIZE extent = ItemsExtent();
    const int ends = scale_.ToDevice(kGripperSpace) + scale_.ToDevice(kEndSpace);
    if (side == EDockSide::left || side == EDockSide::right) return SIZE{thickness_, extent.cy + ends};
    return SIZE{extent.cx + ends, thickness_};
}

void CToolBar::OnDocked(EDockSide side) {
    const bool vertical = side == EDockSide::left || side == EDockSide::right;
    // Moving from top to bottom or from left to right keeps the layout, so the buttons need no
    // rebuild.
    if (vertical == vertical_) return;
    vertical_ = vertical;
    AddButtons();
}

void CToolBar::UpdateOnIdle(const CCommandUiQuery& query) {
    for (size_t i = 0; i < commands_.size(); ++i) {
        const bool enabled = query(commands_[i]).enabled;
        // Only a changed state is sent, which spares the toolbar a redraw on every idle turn.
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
    const int in = scale_.ToDevice(2);
    for (int line = 0; line < 2; ++line) {
        const int from = scale_.ToDevice(2 + 3 * line), to = scale_.ToDevice(5 + 3 * line);
        RECT grip = vertical_ ? RECT{in, from, client.right - in, to} : RECT{from, in, to, client.bottom - in};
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
            // The toolbar reports to its parent, this window. The frame's answer is returned, as
            // notifications and drawing requests depend on it.
            return ::SendMessageA(frame_, msg, wParam, lParam);
        case WM_DESTROY:
            // A parent gets WM_DESTROY before its children are destroyed, so toolbar_ is still a
            // window here. Once removed, ToolbarProc can no longer be called with a pointer to
            // this object.
            if (toolbar_) ::RemoveWindowSubclass(toolbar_, &CToolBar::ToolbarProc, 0);
            break;
    }
    return CWindow::OnMessage(msg, wParam, lParam);
}

// Sits in front of the toolbar's own procedure; self is the CToolBar given when the subclass was
// set. The messages listed go to the frame in place of the toolbar, the rest go on to the control.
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
