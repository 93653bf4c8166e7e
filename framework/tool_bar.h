// A toolbar a frame docks: a bar window that draws the gripper and holds a
// comctl32 toolbar with the buttons of a resource. The resource of type
// RT_TOOLBAR_LIST lists the buttons (version 1, image width and height,
// count, then the command ids, 0 for a separator); the bitmap with the
// same id holds their images side by side, magenta where it is clear.
// Tooltips and the prompts of the buttons, and the clicks, go to the frame.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "base/display_scale.h"
#include "framework/control_bar.h"
#include "framework/handles.h"
#include "framework/window.h"

class CToolBar : public CWindow, public CControlBar {
public:
    // An item of the list that stands for a control the caller puts there:
    // a separator of the given width.
    struct CSlot {
        int id;
        int width;
    };

    // thickness: the bar's height when docked on the top or bottom, its
    // width on a side; it, the slots' widths, the images and the room
    // around them are lengths at 100 %, drawn at scale. False when the
    // resource or a window is missing.
    bool Create(HWND frame, HINSTANCE instance, int resourceId, int barId, const char* caption, int thickness,
                const std::vector<CSlot>& slots = {}, const CDisplayScale& scale = CDisplayScale());

    HWND Handle() const override { return CWindow::Handle(); }
    // The comctl32 toolbar inside the bar: the parent of slot controls.
    HWND Toolbar() const { return toolbar_; }
    // Where the slot for id lies, in the toolbar's client coordinates.
    RECT SlotRect(int id) const;
    // The commands of the buttons, in their order.
    const std::vector<int>& Commands() const { return commands_; }

    SIZE DockedSize(EDockSide side) const override;
    void OnDocked(EDockSide side) override;
    void UpdateOnIdle(const CCommandUiQuery& query) override;

protected:
    LRESULT OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool OnPaint() override;

private:
    static LRESULT CALLBACK ToolbarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self);
    bool LoadButtons(HINSTANCE instance, int resourceId, const std::vector<CSlot>& slots);
    void AddButtons();
    // The extent of every item, in the toolbar's client coordinates.
    SIZE ItemsExtent() const;

    HWND frame_ = nullptr;
    HWND toolbar_ = nullptr;
    CImageListHandle images_;
    std::vector<TBBUTTON> buttons_;
    std::vector<int> commands_;
    std::vector<bool> enabled_;
    int thickness_ = 28;  // on the display
    CDisplayScale scale_;
    bool vertical_ = false;
};
