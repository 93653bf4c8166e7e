// The application object: one per process. It owns what belongs to the
// whole program: the instance mutex, the settings and their store, the data
// folder and its files, the memo list, the style list and style clipboard,
// what the memo windows share, the dialog-open flag and the main window. It
// runs start-up, the message loop and the exit. It plays every role of the
// program's: the memo list, the files and folders, the settings with the
// clock and the user-interface services for the store's commands
// (IMemoStore) and the memo windows, and besides for the memo windows what
// the shell does for them (IMemoShell) and the dialogs a memo opens
// (IMemoDialogs), run here; for the memo editors IEditorHost.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/win/property_entry.h"
#include "editor/win/editor_host.h"
#include "editor/win/memo_editors.h"
#include "framework/dialog_open.h"
#include "framework/handles.h"
#include "memowindow/picture_hold.h"
#include "memowindow/win/desktop_memo.h"
#include "memowindow/win/memo_host.h"
#include "records/style_list.h"
#include "settings/settings.h"
#include "settings/win/registry_store.h"
#include "shell/win/system_clock.h"
#include "store/data_file.h"
#include "store/data_folder.h"
#include "store/media_files.h"
#include "store/unshown_memos.h"
#include "store/win/data_files.h"
#include "store/win/folder_watch.h"
#include "store/win/win_file_system.h"

class CMainWnd;

class CTacknoteApp : public IMemoStore, public IMemoShell, public IMemoDialogs, public IEditorHost {
public:
    explicit CTacknoteApp(HINSTANCE instance);
    ~CTacknoteApp();
    CTacknoteApp(const CTacknoteApp&) = delete;
    CTacknoteApp& operator=(const CTacknoteApp&) = delete;

    // Start-up, message loop, exit. Returns the process exit code.
    int Run();

    HINSTANCE Instance() const override { return instance_; }
    CMainWnd* MainWindow() const { return mainWnd_.get(); }
    HWND MainHandle() const override;

    const CDataFolder& Data() const override { return data_; }
    IFileSystem& Files() override { return files_; }
    ISettingsStore& Profile() override { return profile_; }
    CSettings& Settings() override { return settings_; }
    const CSettings& Settings() const override { return settings_; }
    const IClock& Clock() const override { return clock_; }
    CDialogOpenFlag& DialogOpen() override { return dialogOpen_; }

    // The memo list, in memo-file order.
    std::vector<IMemoWindow*> MemoWindows() const override;
    IMemoWindow* AddMemoWindow(const CMemoData& record) override;
    void ForgetMemo(const IMemoWindow& memo) override;
    void RemoveMemo(const IMemoWindow& memo, const CMemoData& stored) override;
    bool HasMemo(const IMemoWindow* memo) const override;
    CMediaUsers MediaUsers(const IMemoWindow* except) const override;
    // Every memo after a change of the monitors or their work areas
    // (IDesktopMemo::FitToMonitors), and after a new comment mark.
    void FitMemosToMonitors();
    void CommentMarkChanged();

    CStyleList& Styles() override { return styles_; }
    void TellUnreadFile(const std::string& pattern, const std::string& path, const char* caption) override;
    CStyleClipboard& StyleClipboard() override { return styleClipboard_; }

    CTextCommandContext TextCommands() override;
    // The main window's part of a memo's menu; without a main window (a
    // test process) the commands do nothing and the menu is tracked alone.
    void RunApplicationCommand(int id) override;
    void UpdateApplicationMenu(HMENU popup) override;
    int TrackMenu(HMENU popup, HWND owner, POINT at) override;

    // The dialogs a memo opens (memo_dialogs.cpp).
    void OpenEditor(IDesktopMemo& memo) override;
    void OpenProperties(IDesktopMemo& memo, int commandId) override;
    void SaveAsStyle(const IDesktopMemo& memo) override;

    // The memo editors.
    CMemoEditors& Editors() { return editors_; }
    IMemoStore& Store() override { return *this; }
    void ApplyEdit(IMemoWindow& memo, const CMemoData& record) override;
    void ShowAboutBox(HWND owner) override;
    bool EditProperties(HWND editor, CMemoData& record, const std::string& text, int commandId) override;
    void ModifyStyles(HWND owner) override;
    // A style of the list opened in the property sheet, owned by owner;
    // true when it was confirmed there and style holds the new look.
    bool EditStyle(HWND owner, CStyle& style);

    // Start-up steps, also used alone by the tests and benchmarks that run
    // memo windows inside their own process: the data folder with its
    // files, then the shared bitmaps and the memo window classes.
    void UseDataFolder(const std::string& folder);
    void PrepareMemoWindows();

    // Start-up: read the memo file and create the memo windows, then the
    // style file. Called while the main window is created. A memo whose
    // window cannot be made keeps its place in the memo file.
    void LoadData();
    // Write the whole memo list (each memo's rectangle from its window) or
    // style list. False when the file was not written (as SaveMemos of
    // IMemoStore) and always false once the shutdown has begun. A memo
    // save that comes while the memo file is being loaded (a memo moved
    // while a message of the load is up) would write the list cut short:
    // it waits for the end of the load and returns false.
    bool SaveMemos() override;
    bool SaveStyles() override;
    // The data files are to be looked at for changes from outside (another
    // PC's save, brought by a sync service) once the message loop is back
    // at its top, where no menu, dialog or drag is under way.
    void FollowDataFilesSoon() { followDue_ = true; }

    // Before the shutdown: a memo or style file whose last save failed is
    // written once more, quietly. When that fails too and mayAsk, the user
    // is asked whether to quit all the same; false when they stay.
    bool SaveAgainBeforeExit(bool mayAsk);

    // Shutdown, step by step: nothing saves once it has begun.
    bool ShuttingDown() const override { return shuttingDown_; }
    void BeginShutdown() { shuttingDown_ = true; }
    void DestroyMemos();
    void FreeStyles() { styles_ = CStyleList(); }

    // The result of setting the C run-time locale at start-up.

private:
    bool AcquireInstance();
    static std::string FindDataFolder();
    // The roles a memo window reaches the program through.
    CMemoHost MemoHost();
    // The window of record, created; null when it could not be made. hold
    // says which unread pictures stay in the record.
    IDesktopMemo* MakeMemoWindow(const CMemoData& record, EPictureHold hold);
    // The memo of the list behind memo, or null.
    IDesktopMemo* Find(const IMemoWindow& memo) const;
    // What the property sheet needs of the program, for a sheet owned by
    // owner: the resources, the preview's drawing, the clock, the data
    // folder, the default sample and the help.
    CPropertyContext PropertyContext(HWND owner);
    // The program was started with a command line after its name: the
    // property sheet then has its reference-files page.
    bool StartedWithArguments() const;
    // What the memo file is to hold, each memo's rectangle from its window.
    std::vector<const CMemoData*> MemoRecords();

    // A memo or style file changed from outside is shown as it now is,
    // while nothing of ours waits: no editor open, no dialog, no failed
    // save. Nothing is saved in return.
    void FollowDataFiles();
    // The memo windows made to match the records read: unchanged memos
    // keep their windows, moved ones move, the rest are made anew and the
    // windows left over go. No message comes up until the windows stand:
    // input taken in halfway (a memo moved or deleted) would save the list
    // as it was before and lose what was read.
    void ShowMemosRead(std::vector<CMemoData>& read);
    void MakeMemosRead(std::vector<CMemoData>& read);
    // A message of TellUnreadFile, shown or kept until the memos stand.
    struct CWaitingMessage {
        std::string pattern, path;
        const char* caption;
    };
    void ShowUnreadFile(const CWaitingMessage& message);
    // After a save: the user hears once of the conflict copy it kept.
    void TellConflictCopy(CDataFile& file);
    // Quiet while the data folder is known to refuse files.
    ESaveFailure SaveFailure() const;

    HINSTANCE instance_;
    CKernelHandle mutex_;
    bool oleInitialized_ = false;

    CRegistryStore profile_;
    CSettings settings_;
    CSystemClock clock_;
    CWinFileSystem files_;
    CDataFolder data_;
    std::unique_ptr<CDataFile> memoFile_;
    std::unique_ptr<CDataFile> styleFile_;
    CFolderWatch folderWatch_;
    bool followDue_ = false;

    std::vector<IDesktopMemo*> memos_;  // each deletes itself when its window is gone
    CUnshownMemos unshown_;             // read at the start, but without a window
    CStyleList styles_;
    CStyleClipboard styleClipboard_;
    CMemoWindowShared memoShared_;
    CDialogOpenFlag dialogOpen_;
    // Let go, not deleted, once the message loop has ended: the window and
    // the memo windows it owns end with the process (see Run).
    std::unique_ptr<CMainWnd> mainWnd_;
    CMemoEditors editors_{*this};  // before the rest goes, the editors go
    bool shuttingDown_ = false;
    // While the memo file's memos are being made: a memo save waits.
    bool loadingMemos_ = false;
    bool memoSaveWaiting_ = false;
    // The data folder took no new file at start-up and the user was told:
    // saves are still tried, but fail in silence until one succeeds.
    bool folderRefused_ = false;
    // While the memos of a memo file saved elsewhere are being made, the
    // messages of unread files wait here until they all stand.
    bool reloadingMemos_ = false;
    std::vector<CWaitingMessage> waitingMessages_;
};
