// A frame window: an overlapped window with a menu and an accelerator
// table from one resource id, bars docked on its sides (framework's
// control bars) and a pane that fills the rest. It shows the prompt of the
// command under the mouse in its status bar and the command's tooltip
// over a toolbar button; a command's prompt is the string with its id,
// the tooltip the part after "\n". Menus and toolbar buttons show the
// command states the frame reports (CommandUi).
//
// The message loop gives every frame its accelerators (PreTranslate) and
// an idle turn when the queue is empty (Idle).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/control_bar.h"
#include "framework/window.h"

class CStatusBar;

class CFrameWnd : public CWindow {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Loads menu and accelerators resourceId and creates the window.
    bool CreateFrame(HINSTANCE instance, const char* className, int resourceId, const char* title, DWORD style,
                     DWORD exStyle, const RECT& rect);

    // For the message loop: true when msg was a key of a frame it was
    // meant for (the frame or a window inside it) and is done: one of
    // the frame's accelerators, or a key a dialog bar handled.
    static bool PreTranslate(MSG& msg);
    // For the message loop, when no message waits: every frame brings its
    // bars' command states and indicators up to date.
    static void Idle();
    // Whether any frame is open: without one an idle turn has nothing to do.
    static bool AnyOpen();

    // Bars, in the order they are docked on each side.
    void DockBar(CControlBar& bar, EDockSide side);
    void ShowBar(CControlBar& bar, bool show);
    bool IsBarShown(const CControlBar& bar) const;
    void RecalcLayout();

    // The message pane of the status bar shows the prompt of string id
    // (its part before "\n"), or the idle prompt for 0.
    void ShowPrompt(UINT id);
    HINSTANCE Instance() const { return instance_; }

    // Whether command id can run now and is checked. Everything can run
    // unless the frame says otherwise.
    virtual CCommandUi CommandUi(int id) const;

protected:
    // The pane: what fills the frame between the bars, and has the focus.
    virtual HWND Pane() const = 0;
    // The status bar whose first pane shows the prompts; null without one.
    virtual CStatusBar* StatusBar() { return nullptr; }
    // The string of the prompt shown when nothing is pointed at.
    void SetIdlePrompt(UINT id) { idlePrompt_ = id; }
    virtual void OnIdle();

    void OnDestroy() override;
    bool OnSize(UINT type, int width, int height) override;
    bool OnFocus(bool gained) override;
    bool OnActivate(UINT state, bool minimised) override;
    bool OnInitMenuPopup(HMENU popup, UINT position, bool systemMenu) override;
    bool OnMenuSelect(UINT item, UINT flags, HMENU menu) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;

private:
    struct CDocked {
        CControlBar* bar;
        EDockSide side;
    };

    void UpdateMenu(HMENU popup);
    // The tooltip of command id, kept until the next one is asked for.
    const char* TooltipText(UINT id);

    HINSTANCE instance_ = nullptr;
    HACCEL accelerators_ = nullptr;  // resources, never freed
    std::vector<CDocked> bars_;
    UINT idlePrompt_ = 0;
    UINT shownPrompt_ = UINT(-1);
    std::string tooltip_;
    std::wstring wideTooltip_;
    HWND lastFocus_ = nullptr;
};
