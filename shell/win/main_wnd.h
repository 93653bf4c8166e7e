// The hidden main window titled "Tacknote": the tray icon, the hotkeys,
// the time-signal timer and the application command table live here.
// Other programs find it by its title and class. The application holds its
// object; at the end the object and its window are left to the process.
#pragma once

#include <vector>

#include "framework/window.h"
#include "records/memo_record.h"
#include "shell/signal_chime.h"
#include "shell/win/group_icons.h"
#include "shell/win/signal_timer.h"
#include "shell/win/tray_icon.h"
#include "store/display_groups.h"

class CTacknoteApp;

class CMainWnd : public CWindow {
public:
    explicit CMainWnd(CTacknoteApp& app);

    bool CreateMain();
    // The shutdown sequence; ends the message loop. A memo or style file
    // whose last save failed is written once more first; if that fails, the
    // user may choose to stay (not at the end of the session, which cannot
    // wait for an answer). Nothing else is saved.
    enum class EShutdown { exit, sessionEnd };
    void Shutdown(EShutdown why = EShutdown::exit);

    // Held around every popup menu the program tracks (the tray menu, a
    // memo's menu). A shutdown that comes while one is open ends the menu
    // and leaves the windows until its loop has returned: a menu whose
    // window went first would never end its loop.
    class CMenuLoopScope {
    public:
        explicit CMenuLoopScope(CMainWnd& main) : main_(main) { ++main_.menuLoops_; }
        ~CMenuLoopScope();
        CMenuLoopScope(const CMenuLoopScope&) = delete;
        CMenuLoopScope& operator=(const CMenuLoopScope&) = delete;

    private:
        CMainWnd& main_;
    };

    CTacknoteApp& App() { return app_; }

    // The command table, for the tray menu and the common items of a
    // memo's menu. False for an id it does not hold or one that cannot
    // run yet.
    bool RunCommand(int id);
    // A tray click, a hotkey or a notetrigger message (ID_ACTION_FIRST..ID_ACTION_LAST):
    // nothing while a dialog is open.
    void RunAction(int id);
    // WM_INITMENUPOPUP of the tray menu or of a memo's common submenu.
    void UpdateApplicationMenu(HMENU popup);

    // What the commands share.
    CMemoData& NewMemoRecord() { return newMemo_; }
    const std::vector<CHiddenMemoRef>& HiddenMemoRefs() const { return hiddenRefs_; }
    int MemosShown() const { return memosShown_; }
    void SetMemosShown(int shown) { memosShown_ = shown; }
    // The tray picture of the current display group.
    void ShowDisplayGroupIcon();
    // A command of the click-action submenu: stored, and the tooltip says it.
    void SetClickAction(int id);
    // After "TimeSignal" or "ReserveTime" changed.
    void UpdateSignalTimer();
    // A balloon from the tray icon.
    void ShowBalloon(const std::string& title, const std::string& text) { tray_.ShowBalloon(title, text); }

protected:
    LRESULT OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool OnCreate(CREATESTRUCTA* cs) override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnTimer(UINT_PTR id) override;
    bool OnHotKey(int id) override;
    bool OnClose() override;
    bool OnQueryEndSession(bool& answer) override;
    bool OnInitMenuPopup(HMENU popup, UINT position, bool systemMenu) override;
    bool OnDisplayChange() override;
    bool OnSettingChange(UINT setting) override;
    void OnFinalDestroy() override;

private:
    void OnTrayNotify(UINT mouseMessage);
    // The part of the shutdown that destroys windows.
    void FinishShutdown();

    CTacknoteApp& app_;
    CGroupIcons icons_;
    CTrayIcon tray_;
    UINT taskbarCreated_;  // the shell's message after it restarted
    CMemoData newMemo_;
    std::vector<CHiddenMemoRef> hiddenRefs_;
    int memosShown_ = 1;
    CWaveFilePlayer player_;
    CSignalChime chime_;
    int menuLoops_ = 0;
};
