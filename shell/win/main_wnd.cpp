#include "shell/win/main_wnd.h"

#include "resource.h"
#include "shell/win/app.h"
#include "shell/window_identity.h"

bool CMainWnd::CreateMain() {
    return Create(app_.Instance(), TN_MAIN_WINDOW_CLASS, TN_MAIN_WINDOW_TITLE, WS_OVERLAPPED, 0, 0, 0, 0, 0,
                  nullptr);
}

CMainWnd::~CMainWnd() { app_.MainWindowGone(this); }

bool CMainWnd::OnCreate(CREATESTRUCTA*) {
    app_.LoadData();
    return true;
}

void CMainWnd::Shutdown() {
    if (app_.ShuttingDown()) return;
    app_.BeginShutdown();
    ::KillTimer(Handle(), IDT_TIME_SIGNAL);
    app_.DestroyMemos();
    app_.FreeStyles();
    Destroy();
}

bool CMainWnd::OnCommand(int id, int, HWND) {
    switch (id) {
    case ID_EXIT:
        Shutdown();
        return true;
    }
    return false;
}

LRESULT CMainWnd::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_QUERYENDSESSION:
        if (!Default(msg, wParam, lParam)) return FALSE;
        Shutdown();
        return TRUE;
    case WM_CLOSE:
        // Closing the hidden window from outside ends the program cleanly.
        Shutdown();
        return 0;
    }
    return CWindow::OnMessage(msg, wParam, lParam);
}

void CMainWnd::OnFinalDestroy() {
    ::PostQuitMessage(0);
    delete this;
}
