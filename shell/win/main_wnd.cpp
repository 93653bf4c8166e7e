#include "shell/win/main_wnd.h"

#include "resource.h"
#include "shell/actions.h"
#include "shell/tray_click.h"
#include "shell/win/app.h"
#include "shell/win/command_table.h"
#include "shell/win/hotkeys.h"
#include "shell/win/memo_actions.h"
#include "shell/win/tray_menu.h"
#include "window_identity.h"

namespace {

using CActionHandler = void (*)(CMainWnd& main);

// How often the data files are looked at for changes from outside: a memo
// saved on another PC shows here within a few seconds of its arrival.
constexpr UINT kDataFollowMs = 1000;

// clang-format off
const CActionHandler kActions[kActionCount] = {
    [](CMainWnd& main) { main.RunCommand(ID_NEW_TEXT); },
    [](CMainWnd& main) { main.RunCommand(ID_NEW_CLIPBOARD); },
    [](CMainWnd& main) { main.RunCommand(ID_NEW_CAPTURE); },
    [](CMainWnd& main) { main.RunCommand(ID_NEW_VOICE); },
    [](CMainWnd& main) { ToggleShowAll(main); },
    [](CMainWnd& main) { ActivateAll(main.App()); },
    [](CMainWnd& main) { ArrangeAndActivate(main.App()); },
    [](CMainWnd& main) { NextDisplayGroup(main); },
};
// clang-format on

}  // namespace

CMainWnd::CMainWnd(CTacknoteApp& app)
    : app_(app),
      taskbarCreated_(::RegisterWindowMessageA("TaskbarCreated")),
      player_(app.Data()),
      chime_(app.Clock(), app.Settings(), player_) {}

bool CMainWnd::CreateMain() {
    return Create(app_.Instance(), TN_MAIN_WINDOW_CLASS, TN_MAIN_WINDOW_TITLE, WS_OVERLAPPED, 0, 0, 0, 0, 0, nullptr);
}

bool CMainWnd::OnCreate(CREATESTRUCTA*) {
    icons_.Load(app_.Instance());
    app_.LoadData();
    tray_.Attach(Handle());
    tray_.Add(icons_.ForGroup(app_.Settings().displayGrp), TrayTooltip(app_.Settings().taskIcon));
    RegisterHotkeys(Handle(), app_.Settings().hotkeys);
    UpdateSignalTimer();
    ::SetTimer(Handle(), IDT_DATA_FOLLOW, kDataFollowMs, nullptr);
    return true;
}

void CMainWnd::Shutdown(EShutdown why) {
    if (app_.ShuttingDown()) return;
    // The session may have ended while the user was asked.
    if (!app_.SaveAgainBeforeExit(why == EShutdown::exit) || app_.ShuttingDown()) return;
    app_.BeginShutdown();
    ::KillTimer(Handle(), IDT_TIME_SIGNAL);
    ::KillTimer(Handle(), IDT_DATA_FOLLOW);
    UnregisterHotkeys(Handle());
    if (menuLoops_ > 0) {
        // What an ending session needs is done now; the windows go when
        // the menu's loop has returned.
        ::EndMenu();
        tray_.Remove();
        return;
    }
    FinishShutdown();
}

void CMainWnd::FinishShutdown() {
    app_.FreeStyles();
    tray_.Remove();
    icons_.Free();
    // Everything is saved and given back: the memo windows and this one end
    // with the process. Destroyed one by one, each would make the window
    // system activate another and restack the rest.
    ::PostQuitMessage(0);
}

CMainWnd::CMenuLoopScope::~CMenuLoopScope() {
    if (--main_.menuLoops_ == 0 && main_.app_.ShuttingDown()) main_.FinishShutdown();
}

bool CMainWnd::RunCommand(int id) {
    const auto* entry = ApplicationCommands().Find(id);
    // Once the shutdown has begun, a command coming out of a modal loop
    // would work on memos that are going.
    if (!entry || !entry->run || app_.ShuttingDown()) return false;
    entry->run(*this, id);
    return true;
}

void CMainWnd::RunAction(int id) {
    const int action = ActionToRun(id, app_.DialogOpen().IsSet());
    if (action == 0 || app_.ShuttingDown()) return;
    ::SetForegroundWindow(Handle());
    kActions[action - ID_ACTION_FIRST](*this);
}

void CMainWnd::UpdateApplicationMenu(HMENU popup) {
    ::UpdateApplicationMenu(popup, app_, hiddenRefs_);
}

void CMainWnd::ShowDisplayGroupIcon() {
    tray_.SetIcon(icons_.ForGroup(app_.Settings().displayGrp));
}

void CMainWnd::SetClickAction(int id) {
    const int32_t value = ClickActionValue(id);
    if (value < 0) return;
    app_.Settings().Set(app_.Profile(), &CSettings::taskIcon, value);
    tray_.SetTooltip(TrayTooltip(value));
}

void CMainWnd::UpdateSignalTimer() {
    ::UpdateSignalTimer(Handle(), chime_);
}

void CMainWnd::OnTrayNotify(UINT mouseMessage) {
    switch (TrayClick(mouseMessage, app_.DialogOpen().IsSet())) {
        case ETrayClick::runAction:
            RunAction(TrayClickCommand(app_.Settings().taskIcon));
            break;
        case ETrayClick::showMenu: {
            ::SetForegroundWindow(Handle());
            CMenuLoopScope menu(*this);
            ShowTrayMenu(Handle(), app_.Instance());
            break;
        }
        case ETrayClick::ignore:
            break;
    }
}

bool CMainWnd::OnCommand(int id, int, HWND) {
    return RunCommand(id);
}

bool CMainWnd::OnTimer(UINT_PTR id) {
    if (id == IDT_DATA_FOLLOW)
        app_.FollowDataFilesSoon();
    else
        chime_.OnSignalTimer();
    return true;
}

bool CMainWnd::OnQueryEndSession(bool& answer) {
    // What the editors hold is saved before the shutdown stops all saving.
    app_.Editors().SaveForSessionEnd();
    answer = Default() != FALSE;
    if (answer) Shutdown(EShutdown::sessionEnd);
    return true;
}

bool CMainWnd::OnClose() {
    // Closing the hidden window from outside ends the program cleanly.
    Shutdown();
    return true;
}

bool CMainWnd::OnInitMenuPopup(HMENU popup, UINT, bool systemMenu) {
    Default();
    if (!systemMenu) UpdateApplicationMenu(popup);
    return true;
}

bool CMainWnd::OnHotKey(int id) {
    RunAction(id);
    return true;
}

bool CMainWnd::OnDisplayChange() {
    // A monitor came or went: every memo shows where the user can reach
    // it, or goes back to its own place.
    if (!app_.ShuttingDown()) app_.FitMemosToMonitors();
    return true;
}

bool CMainWnd::OnSettingChange(UINT setting) {
    if (setting == SPI_SETWORKAREA && !app_.ShuttingDown()) app_.FitMemosToMonitors();
    return false;
}

LRESULT CMainWnd::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    // The program's own message and the shell's, which have no named
    // handler.
    if (msg == TNM_TRAY_NOTIFY) {
        OnTrayNotify(static_cast<UINT>(lParam));
        return 0;
    }
    if (msg == taskbarCreated_ && taskbarCreated_ != 0) {
        // The shell has forgotten every icon; without ours the program
        // could not be reached.
        if (!app_.ShuttingDown()) tray_.Readd();
        return 0;
    }
    return CWindow::OnMessage(msg, wParam, lParam);
}

void CMainWnd::OnFinalDestroy() {
    ::PostQuitMessage(0);
}
