#include "shell/win/app.h"

#include <algorithm>
#include <clocale>
#include <optional>

#include <ole2.h>

#include "base/cp932.h"
#include "framework/message_box.h"
#include "framework/window.h"
#include "memowindow/win/memo_wnd.h"
#include "resource.h"
#include "shell/win/dialog_commands.h"
#include "shell/win/main_wnd.h"
#include "store/win/data_files.h"
#include "timekeeping/alarm.h"
#include "window_identity.h"

CTacknoteApp::CTacknoteApp(HINSTANCE instance)
    : instance_(instance), data_(std::string()) {}

CTacknoteApp::~CTacknoteApp() {
    if (oleInitialized_) ::OleUninitialize();
}

HWND CTacknoteApp::MainHandle() const { return mainWnd_ ? mainWnd_->Handle() : nullptr; }

bool CTacknoteApp::AcquireInstance() {
    // One atomic create: of two quick starts exactly one owns the name.
    HANDLE mutex = ::CreateMutexA(nullptr, FALSE, TN_INSTANCE_MUTEX);
    if (!mutex) return false;
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        return false;
    }
    mutex_.Reset(mutex);
    return true;
}

std::string CTacknoteApp::FindDataFolder() {
    // The running module's own path, not the command line: started from a
    // PATH search the command line holds no folder at all.
    char path[MAX_PATH * 2] = {};
    DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof path);
    if (length == 0 || length >= sizeof path) return std::string();
    return cp932::FolderOf(std::string(path, length));
}

void CTacknoteApp::ForgetMemo(CMemoWnd* memo) {
    memos_.erase(std::remove(memos_.begin(), memos_.end(), memo), memos_.end());
}

bool CTacknoteApp::HasMemo(const IMemoWindow* memo) const {
    return std::find(memos_.begin(), memos_.end(), memo) != memos_.end();
}

std::vector<IMemoWindow*> CTacknoteApp::MemoWindows() const {
    return std::vector<IMemoWindow*>(memos_.begin(), memos_.end());
}

CMemoWnd* CTacknoteApp::MakeMemoWindow(const CMemoData& record) {
    auto* memo = new CMemoWnd(*this, record);
    if (memo->CreateMemo(MainHandle())) return memo;
    delete memo;
    return nullptr;
}

IMemoWindow* CTacknoteApp::AddMemoWindow(const CMemoData& record) {
    CMemoWnd* memo = MakeMemoWindow(record);
    if (memo) memos_.push_back(memo);
    return memo;
}

CTextCommandContext CTacknoteApp::TextCommands() {
    return TextCommandContext(*this);
}

void CTacknoteApp::RunApplicationCommand(int id) {
    if (mainWnd_) mainWnd_->RunCommand(id);
}

void CTacknoteApp::UpdateApplicationMenu(HMENU popup) {
    if (mainWnd_) mainWnd_->UpdateApplicationMenu(popup);
}

int CTacknoteApp::TrackMenu(HMENU popup, HWND owner, POINT at) {
    std::optional<CMainWnd::CMenuLoopScope> loop;
    if (mainWnd_) loop.emplace(*mainWnd_);
    return ::TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, 0, owner, nullptr);
}

CMediaUsers CTacknoteApp::MediaUsers(const CMemoWnd* except) const {
    CMediaUsers users;
    for (const CMemoWnd* memo : memos_) {
        if (memo == except) continue;
        users.memos.push_back(&memo->Data());
    }
    for (size_t i = 0; i < styles_.Count(); ++i) users.styles.push_back(&styles_.At(i));
    if (styleClipboard_.HasStyle()) users.clipboard = &styleClipboard_.Style();
    return users;
}

void CTacknoteApp::LoadData() {
    std::vector<CMemoData> records;
    ::LoadMemos(MainHandle(), *memoFile_, records);
    CDateTime now = Now();
    for (CMemoData& record : records) {
        SetAlarm(record, record.alarmTime, now);
        AddMemoWindow(record);
    }
    ::LoadStyles(MainHandle(), *styleFile_, styles_);
}

bool CTacknoteApp::SaveMemos() {
    if (shuttingDown_) return false;
    std::vector<const CMemoData*> records;
    records.reserve(memos_.size());
    for (CMemoWnd* memo : memos_) {
        memo->SyncWindowRect();
        records.push_back(&memo->Data());
    }
    return ::SaveMemos(MainHandle(), *memoFile_, records);
}

bool CTacknoteApp::SaveStyles() {
    if (shuttingDown_) return false;
    return ::SaveStyles(MainHandle(), *styleFile_, styles_);
}

void CTacknoteApp::DestroyMemos() {
    std::vector<CMemoWnd*> memos;
    memos.swap(memos_);
    for (CMemoWnd* memo : memos) memo->Destroy();  // each deletes itself
}

void CTacknoteApp::UseDataFolder(const std::string& folder) {
    data_ = CDataFolder(folder);
    memoFile_ = std::make_unique<CDataFile>(files_, data_.DataPath(DataKind::memoFile),
                                            data_.DataPath(DataKind::sampleMemoFile));
    styleFile_ = std::make_unique<CDataFile>(files_, data_.DataPath(DataKind::styleFile),
                                             data_.DataPath(DataKind::sampleStyleFile));
}

void CTacknoteApp::PrepareMemoWindows() {
    bitmaps_.Load(instance_);
    CMemoWnd::RegisterWindowClass(instance_);
}

int CTacknoteApp::Run() {
    if (!AcquireInstance()) return 0;

    const char* locale = std::setlocale(LC_ALL, "Japanese");
    localeName_ = locale ? locale : "";

    if (FAILED(::OleInitialize(nullptr))) {
        ShowMessage(nullptr,
                    "OLEの初期化に失敗しました\nOLEﾗｲﾌﾞﾗﾘが正しいﾊﾞｰｼﾞｮﾝのものか確認してください",
                    nullptr, MB_ICONSTOP | MB_OK);
        return 0;
    }
    oleInitialized_ = true;

    settings_ = LoadSettings(profile_);
    UseDataFolder(FindDataFolder());
    PrepareMemoWindows();
    CWindow::RegisterClass(instance_, TN_MAIN_WINDOW_CLASS, 0, nullptr, nullptr, nullptr);

    mainWnd_ = new CMainWnd(*this);
    if (!mainWnd_->CreateMain()) {
        delete mainWnd_;
        return 0;
    }

    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    // The object outlived its window until here: code that comes back from
    // a modal loop after the shutdown began still finds it.
    delete mainWnd_;
    return 0;
}
