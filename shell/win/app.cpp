#include "shell/win/app.h"

#include <algorithm>
#include <clocale>
#include <optional>

#include <ole2.h>

#include "base/cp932.h"
#include "base/text_format.h"
#include "framework/frame_wnd.h"
#include "framework/message_box.h"
#include "framework/window.h"
#include "memowindow/win/memo_wnd.h"
#include "resource.h"
#include "shell/win/dialog_commands.h"
#include "shell/win/main_wnd.h"
#include "store/record_files.h"
#include "store/win/data_files.h"
#include "timekeeping/alarm.h"
#include "window_identity.h"

namespace {

const char kCannotSave[] = "%1 を保存できません";
const char kQuitWithoutSaving[] = "変更を保存しないで終了しますか？";
const char kMemosNotShown[] = "%1 件のメモを表示できませんでした。\nメモファイルにはそのまま残してあります。";

}  // namespace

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
    auto found = std::find(memos_.begin(), memos_.end(), memo);
    if (found == memos_.end()) return;
    unshown_.Forget(memo, found == memos_.begin() ? nullptr : *(found - 1));
    memos_.erase(found);
}

bool CTacknoteApp::HasMemo(const IMemoWindow* memo) const {
    return std::find(memos_.begin(), memos_.end(), memo) != memos_.end();
}

std::vector<IMemoWindow*> CTacknoteApp::MemoWindows() const {
    return std::vector<IMemoWindow*>(memos_.begin(), memos_.end());
}

CMemoWnd* CTacknoteApp::MakeMemoWindow(const CMemoData& record, bool fromMemoFile) {
    auto* memo = new CMemoWnd(*this, record);
    if (fromMemoFile) memo->HoldUnreadPicture();
    if (memo->CreateMemo(MainHandle())) return memo;
    delete memo;
    return nullptr;
}

IMemoWindow* CTacknoteApp::AddMemoWindow(const CMemoData& record) {
    CMemoWnd* memo = MakeMemoWindow(record, false);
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

void CTacknoteApp::EditMemo(IEditedMemo& memo) {
    editors_.OpenFor(memo);
}

IEditedMemo* CTacknoteApp::EditedMemo(IMemoWindow& window) {
    for (CMemoWnd* memo : memos_)
        if (static_cast<IMemoWindow*>(memo) == &window) return memo;
    return nullptr;
}

void CTacknoteApp::ShowAboutBox(HWND owner) {
    ::ShowAboutBox(*this, owner);
}

CMediaUsers CTacknoteApp::MediaUsers(const CMemoWnd* except) const {
    CMediaUsers users;
    for (const CMemoWnd* memo : memos_) {
        if (memo == except) continue;
        users.memos.push_back(&memo->StoredRecord());
    }
    for (const CMemoData* record : unshown_.Records()) users.memos.push_back(record);
    for (size_t i = 0; i < styles_.Count(); ++i) users.styles.push_back(&styles_.At(i));
    if (styleClipboard_.HasStyle()) users.clipboard = &styleClipboard_.Style();
    return users;
}

void CTacknoteApp::LoadData() {
    std::vector<CMemoData> records;
    ::LoadMemos(MainHandle(), *memoFile_, records);
    CDateTime now = Now();
    const CMemoWnd* previous = nullptr;
    for (CMemoData& record : records) {
        const CMemoData asRead = record;
        SetAlarm(record, record.alarmTime, now);
        if (CMemoWnd* memo = MakeMemoWindow(record, true)) {
            memos_.push_back(memo);
            previous = memo;
        } else {
            unshown_.Keep(asRead, previous);
        }
    }
    if (unshown_.Count() > 0)
        ShowMessage1(MainHandle(), kMemosNotShown, ToDecimal(static_cast<long long>(unshown_.Count())), nullptr,
                     MB_OK | MB_ICONSTOP);
    ::LoadStyles(MainHandle(), *styleFile_, styles_);
}

std::vector<const CMemoData*> CTacknoteApp::MemoRecords() {
    std::vector<const CMemoData*> records;
    records.reserve(memos_.size());
    for (CMemoWnd* memo : memos_) {
        memo->SyncWindowRect();
        records.push_back(&memo->StoredRecord());
    }
    if (unshown_.Count() == 0) return records;
    return unshown_.InFileOrder(std::vector<CUnshownMemos::CKey>(memos_.begin(), memos_.end()), records);
}

bool CTacknoteApp::SaveMemos() {
    if (shuttingDown_) return false;
    return ::SaveMemos(MainHandle(), *memoFile_, MemoRecords());
}

bool CTacknoteApp::SaveStyles() {
    if (shuttingDown_) return false;
    return ::SaveStyles(MainHandle(), *styleFile_, styles_);
}

bool CTacknoteApp::SaveAgainBeforeExit(bool mayAsk) {
    std::string failures;
    auto again = [&](CDataFile& file, const std::function<CFsError()>& write) {
        if (!file.LastSaveFailed()) return;
        const CFsError e = write();
        if (e.Failed()) failures += FormatPercent1(kCannotSave, file.Path()) + "\n" + SaveErrorText(e) + "\n";
    };
    again(*memoFile_, [&] { return WriteMemoFile(*memoFile_, MemoRecords()); });
    again(*styleFile_, [&] { return WriteStyleFile(*styleFile_, styles_); });
    if (failures.empty() || !mayAsk) return true;
    CDialogOpenScope open(dialogOpen_);
    return ShowMessage(MainHandle(), failures + kQuitWithoutSaving, nullptr,
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void CTacknoteApp::DestroyMemos() {
    std::vector<CMemoWnd*> memos;
    memos.swap(memos_);
    for (CMemoWnd* memo : memos) memo->Destroy();  // each deletes itself
}

void CTacknoteApp::UseDataFolder(const std::string& folder) {
    data_ = CDataFolder(folder);
    memoFile_ = std::make_unique<CDataFile>(files_, data_.DataPath(DataKind::memoFile),
                                            data_.DataPath(DataKind::sampleMemoFile), StartupOpenRetry());
    styleFile_ = std::make_unique<CDataFile>(files_, data_.DataPath(DataKind::styleFile),
                                             data_.DataPath(DataKind::sampleStyleFile), StartupOpenRetry());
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
        // The editors' keys first; their bars are brought up to date
        // whenever the queue is empty.
        if (CFrameWnd::PreTranslate(msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
        if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) CFrameWnd::Idle();
    }
    // An editor still open ends with the program, as the shutdown leaves it.
    editors_.CloseAll();
    // The object outlived its window until here: code that comes back from
    // a modal loop after the shutdown began still finds it.
    delete mainWnd_;
    return 0;
}
