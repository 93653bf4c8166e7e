// A fake program for memo windows made inside a test: every role a memo
// window reaches the program through (memo_host.h), over a data folder of
// the test's, with the settings in memory, the real clock and files, and a
// memo file written as the program writes it. The main window's part is
// left out: no main window, no application commands, and the dialogs a
// memo opens are only counted.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/dialog_open.h"
#include "memowindow/win/memo_host.h"
#include "records/style_list.h"
#include "settings/memory_settings_store.h"
#include "settings/settings.h"
#include "shell/win/system_clock.h"
#include "store/data_file.h"
#include "store/data_folder.h"
#include "store/record_files.h"
#include "store/win/memo_store.h"
#include "store/win/win_file_system.h"

class CMemoWnd;

class CFakeMemoHost : public IMemoStore, public IMemoShell, public IMemoDialogs {
public:
    // The memo window classes are registered and the shared bitmaps loaded.
    explicit CFakeMemoHost(const std::string& folder);
    ~CFakeMemoHost();
    CFakeMemoHost(const CFakeMemoHost&) = delete;
    CFakeMemoHost& operator=(const CFakeMemoHost&) = delete;

    // The roles, for a memo window made by the test.
    CMemoHost Host();
    // A memo window the test made, appended to the memo list.
    void Adopt(CMemoWnd* memo) { memos_.push_back(memo); }
    const std::vector<CMemoWnd*>& Memos() const { return memos_; }
    // The memo windows destroyed, each deleting itself.
    void DestroyMemos();
    void BeginShutdown() { shuttingDown_ = true; }

    CRefreshClock& RefreshClock() { return shared_.refreshClock; }
    CDrawingObjects& DrawingObjects() { return shared_.drawingObjects; }
    const CSharedBitmaps& Bitmaps() const { return shared_.bitmaps; }
    // How often a memo asked for the editor, the property sheet and the
    // style-save dialog.
    int editorsOpened = 0, sheetsOpened = 0, stylesSaved = 0;

    // IMemoList
    std::vector<IMemoWindow*> MemoWindows() const override;
    bool HasMemo(const IMemoWindow* memo) const override;
    IMemoWindow* AddMemoWindow(const CMemoData& record) override;
    bool SaveMemos() override;
    bool ShuttingDown() const override { return shuttingDown_; }
    void ForgetMemo(const IMemoWindow& memo) override;
    void RemoveMemo(const IMemoWindow& memo, const CMemoData& stored) override;
    CMediaUsers MediaUsers(const IMemoWindow* except) const override;
    // IProgramFiles
    IFileSystem& Files() override { return files_; }
    const CDataFolder& Data() const override { return data_; }
    CStyleList& Styles() override { return styles_; }
    // IProgramSettings
    CSettings& Settings() override { return settings_; }
    const CSettings& Settings() const override { return settings_; }
    ISettingsStore& Profile() override { return profile_; }
    const IClock& Clock() const override { return clock_; }
    // IProgramUi
    HINSTANCE Instance() const override { return ::GetModuleHandleA(nullptr); }
    HWND MainHandle() const override { return nullptr; }
    CDialogOpenFlag& DialogOpen() override { return dialogOpen_; }
    // IMemoShell
    void TellUnreadFile(const std::string& pattern, const std::string& path, const char* caption) override;
    void RunApplicationCommand(int) override {}
    void UpdateApplicationMenu(HMENU) override {}
    int TrackMenu(HMENU popup, HWND owner, POINT at) override;
    CTextCommandContext TextCommands() override;
    CStyleClipboard& StyleClipboard() override { return styleClipboard_; }
    // IMemoDialogs
    void OpenEditor(IDesktopMemo&) override { ++editorsOpened; }
    void OpenProperties(IDesktopMemo&, int) override { ++sheetsOpened; }
    void SaveAsStyle(const IDesktopMemo&) override { ++stylesSaved; }

private:
    CMemorySettingsStore profile_;
    CSettings settings_;
    CSystemClock clock_;
    CWinFileSystem files_;
    CDataFolder data_;
    CDataFile memoFile_ = MemoFile(files_, data_);
    CStyleList styles_;
    CStyleClipboard styleClipboard_;
    CDialogOpenFlag dialogOpen_;
    CMemoWindowShared shared_;
    std::vector<CMemoWnd*> memos_;  // each deletes itself when its window is gone
    bool shuttingDown_ = false;
};
