// A bar that a frame window docks along one of its sides: a toolbar, the
// status bar, a dialog bar. The frame lays its bars out around its pane
// and brings their command states up to date when it is idle.
#pragma once

#include <windows.h>

#include <functional>

enum class EDockSide { top, left, right, bottom };

// Registers the common controls that bars are made of (toolbars, status
// bars, tooltips); harmless when done before.
void InitBarControls();

// Whether a command can run now, and whether it shows a check mark.
struct CCommandUi {
    bool enabled = true;
    bool checked = false;
};
using CCommandUiQuery = std::function<CCommandUi(int id)>;

class CControlBar {
public:
    virtual ~CControlBar() = default;

    virtual HWND Handle() const = 0;
    // The size the bar takes docked on side; a 0 extent along the side
    // fills it (the status bar's width, a dialog bar's height).
    virtual SIZE DockedSize(EDockSide side) const = 0;
    // The bar is docked on side: it arranges itself for it.
    virtual void OnDocked(EDockSide /*side*/) {}
    // The frame has just placed the bar.
    virtual void OnPlaced() {}
    // The frame is idle: the bar shows the commands' states.
    virtual void UpdateOnIdle(const CCommandUiQuery& /*query*/) {}
    // A bar made of a dialog: the keys inside it go through the dialog's
    // own keyboard handling (Tab between its controls).
    virtual bool IsDialog() const { return false; }
};

// A window the caller made, docked as it is: the size it has when created.
class CWindowBar : public CControlBar {
public:
    CWindowBar() = default;
    CWindowBar(HWND window, SIZE size, bool dialog) : window_(window), size_(size), dialog_(dialog) {}
    HWND Handle() const override { return window_; }
    SIZE DockedSize(EDockSide side) const override;
    bool IsDialog() const override { return dialog_; }

private:
    HWND window_ = nullptr;
    SIZE size_{0, 0};
    bool dialog_ = false;
};
