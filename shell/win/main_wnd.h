// The hidden main window titled "Tacknote": the tray icon, the hotkeys,
// the time-signal timer and the application command table live here.
// Other programs find it by its title and class.
#pragma once

#include "framework/window.h"

class CTacknoteApp;

class CMainWnd : public CWindow {
public:
    explicit CMainWnd(CTacknoteApp& app) : app_(app) {}
    ~CMainWnd() override;

    bool CreateMain();
    // The shutdown sequence; ends the message loop.
    void Shutdown();

protected:
    LRESULT OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool OnCreate(CREATESTRUCTA* cs) override;
    bool OnCommand(int id, int code, HWND control) override;
    void OnFinalDestroy() override;

private:
    CTacknoteApp& app_;
};
