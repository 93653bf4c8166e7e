#include "shell/win/app.h"

#include <algorithm>
#include <clocale>
#include <optional>
#include <utility>

#include <ole2.h>

#include "base/cp932.h"
#include "base/text_format.h"
#include "framework/message_box.h"
#include "framework/message_loop.h"
#include "framework/strings.h"
#include "framework/window.h"
#include "memowindow/win/desktop.h"
#include "memowindow/win/memo_factory.h"
#include "records/record_list.h"
#include "resource.h"
#include "shell/win/dialog_commands.h"
#include "shell/win/main_wnd.h"
#include "store/record_files.h"
#include "store/reload_plan.h"
#include "store/win/arrange_commands.h"
#include "store/win/data_files.h"
#include "store/win/data_folder_check.h"
#include "timekeeping/alarm.h"
#include "window_identity.h"

namespace {

// How soon the data files are looked at again after a look that could not
// be finished, and how often where the folder cannot be watched.
constexpr UINT kFollowAgainMs = 1000;
constexpr UINT kFollowUnwatchedMs = 5000;
// A change in the folder is looked at once the folder has been still this
// long: a sync service or an editor writes a file in several steps (the
// bytes, then its times), and each step is told on its own.
constexpr UINT kFollowSettleMs = 100;

const char kCannotSave[] = "%1 を保存できません";
const char kQuitWithoutSaving[] = "変更を保存しないで終了しますか？";
const char kMemosNotShown[] = "%1 件のメモを表示できませんでした。\nメモファイルにはそのまま残してあります。";
const char kConflictTitle[] = "保存の競合";
const char kConflictKept[] = "%1 がほかの場所で変更されていたため、その内容を %2 として残しました";

}  // namespace

CTacknoteApp::CTacknoteApp(HINSTANCE instance) : instance_(instance), data_(std::string()) {}

CTacknoteApp::~CTacknoteApp() {
    // OleUninitialize must pair with a successful OleInitialize, so a start that ended earlier,
    // such as a second instance, skips it.
    if (oleInitialized_) ::OleUninitialize();
}

HWND CTacknoteApp::MainHandle() const {
    return mainWnd_ ? mainWnd_->Handle() : nullptr;
}

bool CTacknoteApp::AcquireInstance() {
    // One atomic create: of two quick starts exactly one owns the name.
    HANDLE mutex = ::CreateMutexA(nullptr, FALSE, TN_INSTANCE_MUTEX);
    if (!mutex) return false;
    // CreateMutexA also succeeds when the name exists and returns a handle to the existing mutex.
    // Only the last error tells the two cases apart, so it must be read before another call can
    // change it.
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
    // GetModuleFileNameA returns the buffer size when it had to cut the path short, so that case
    // is treated like a failure and gives an empty folder name.
    if (length == 0 || length >= sizeof path) return std::string();
    return cp932::FolderOf(std::string(path, length));
}

void CTacknoteApp::ForgetMemo(const IMemoWindow& memo) {
    auto found = std::find(memos_.begin(), memos_.end(), &memo);
    if (found == memos_.end()) return;
    unshown_.Forget(*found, found == memos_.begin() ? nullptr : *(found - 1));
    memos_.erase(found);
}

void CTacknoteApp::RemoveMemo(const IMemoWindow& memo, const CMemoData& stored) {
    // Copies: stored is the memo's own, and it goes with the memo.
    const std::string picture = stored.imageFile;
    const std::string voice = stored.voiceFile;
    ForgetMemo(memo);
    ArrangeAfterChange(*this, settings_, EMemoChange::removed);
    // The files the memo owned go only once the memo file no longer names
    // them: a failed save leaves the memo in the file, and its files with it.
    if (!SaveMemos()) return;
    const CMediaUsers users = MediaUsers(&memo);
    ReleaseMediaFile(files_, data_, EMediaKind::sound, voice, users);
    ReleaseMediaFile(files_, data_, EMediaKind::picture, picture, users);
}

bool CTacknoteApp::HasMemo(const IMemoWindow* memo) const {
    return std::find(memos_.begin(), memos_.end(), memo) != memos_.end();
}

IDesktopMemo* CTacknoteApp::Find(const IMemoWindow& memo) const {
    auto found = std::find(memos_.begin(), memos_.end(), &memo);
    return found == memos_.end() ? nullptr : *found;
}

std::vector<IMemoWindow*> CTacknoteApp::MemoWindows() const {
    return std::vector<IMemoWindow*>(memos_.begin(), memos_.end());
}

void CTacknoteApp::FitMemosToMonitors() {
    memoShared_.display.Refresh();
    const std::vector<memo::CMonitor> monitors = memoShared_.display.Monitors();
    for (IDesktopMemo* memo : memos_) memo->FitToMonitors(monitors);
}

void CTacknoteApp::CommentMarkChanged() {
    // A copy: nothing here removes a memo, but the list is the program's.
    for (IDesktopMemo* memo : std::vector<IDesktopMemo*>(memos_)) memo->CommentMarkChanged();
}

CMemoHost CTacknoteApp::MemoHost() {
    return CMemoHost{*this, *this, *this, *this, *this, *this, memoShared_};
}

IDesktopMemo* CTacknoteApp::MakeMemoWindow(const CMemoData& record, EPictureHold hold) {
    return ::MakeMemoWindow(MemoHost(), record, hold, MainHandle());
}

IMemoWindow* CTacknoteApp::AddMemoWindow(const CMemoData& record) {
    IDesktopMemo* memo = MakeMemoWindow(record, EPictureHold::none);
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
    // The scope object must last until TrackPopupMenu returns, and it is optional because there
    // may be no main window. With TPM_RETURNCMD the chosen id comes back as the result, 0 when
    // nothing was chosen, instead of going to owner as WM_COMMAND.
    std::optional<CMainWnd::CMenuLoopScope> loop;
    if (mainWnd_) loop.emplace(*mainWnd_);
    return ::TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, 0, owner, nullptr);
}

CMediaUsers CTacknoteApp::MediaUsers(const IMemoWindow* except) const {
    CMediaUsers users;
    for (const IDesktopMemo* memo : memos_) {
        if (memo == except) continue;
        users.memos.push_back(&memo->StoredRecord());
    }
    for (const CMemoData* record : unshown_.Records()) users.memos.push_back(record);
    for (size_t i = 0; i < styles_.Count(); ++i) users.styles.push_back(&styles_.At(i));
    if (styleClipboard_.HasStyle()) users.clipboard = &styleClipboard_.Style();
    return users;
}

void CTacknoteApp::LoadData() {
    // Found out before anything is saved, told once the memos are shown.
    folderRefused_ = DataFolderRefusesFiles(files_, data_.DataFolder());
    loadingMemos_ = true;
    std::vector<CMemoData> records;
    ::LoadMemos(MainHandle(), *memoFile_, records);
    CDateTime now = Now();
    MemosRead(MemoMergeKeys(records));
    memoOrigins_.clear();
    for (size_t i = 0; i < records.size(); ++i) {
        CMemoData& record = records[i];
        const CMemoData asRead = record;
        SetAlarm(record, record.alarmTime, now);
        if (IDesktopMemo* memo = MakeMemoWindow(record, EPictureHold::fileThere)) {
            memos_.push_back(memo);
            memoOrigins_[memo->Key()] = i;
        } else {
            // The last memo of the list, asked now: the one made before may
            // have been deleted while a message of the load was up.
            unshown_.Keep(asRead, memos_.empty() ? nullptr : memos_.back());
        }
    }
    loadingMemos_ = false;
    if (memoSaveWaiting_) {
        memoSaveWaiting_ = false;
        SaveMemos();
    }
    if (folderRefused_) TellDataFolderRefused(MainHandle(), data_.DataFolder());
    if (unshown_.Count() > 0)
        ShowMessage1(MainHandle(), kMemosNotShown, ToDecimal(static_cast<long long>(unshown_.Count())), nullptr,
                     MB_OK | MB_ICONSTOP);
    ::LoadStyles(MainHandle(), *styleFile_, styles_);
    styleBase_.Read(StyleMergeKeys(styles_.Styles()));
}

std::vector<const CMemoData*> CTacknoteApp::MemoRecords(std::vector<const IDesktopMemo*>* windows) {
    std::vector<const CMemoData*> records;
    records.reserve(memos_.size());
    for (IDesktopMemo* memo : memos_) {
        memo->SyncWindowRect();
        records.push_back(&memo->StoredRecord());
    }
    if (windows) windows->assign(memos_.begin(), memos_.end());
    if (unshown_.Count() == 0) return records;
    std::vector<const CMemoData*> all =
        unshown_.InFileOrder(std::vector<CUnshownMemos::CKey>(memos_.begin(), memos_.end()), records);
    if (windows) {
        std::map<const CMemoData*, const IDesktopMemo*> windowOf;
        for (size_t i = 0; i < records.size(); ++i) windowOf[records[i]] = memos_[i];
        windows->clear();
        for (const CMemoData* record : all) {
            auto found = windowOf.find(record);
            windows->push_back(found == windowOf.end() ? nullptr : found->second);
        }
    }
    return all;
}

bool CTacknoteApp::SaveMemos() {
    return SaveMemoList(SaveFailure());
}

bool CTacknoteApp::SaveMemoList(ESaveFailure failure) {
    if (shuttingDown_) return false;
    if (loadingMemos_) {
        memoSaveWaiting_ = true;
        return false;
    }
    const COurMemos ours = OurMemos();
    memoMerge_.reset();
    const bool saved = ::SaveMemos(
        MainHandle(), *memoFile_, ours.records, failure,
        [&](const std::string& theirs, std::string& merged) { return MergeMemoFile(ours, theirs, merged); });
    if (saved) folderRefused_ = false;
    TellConflictCopy(*memoFile_);
    if (memoMerge_)
        ShowMemoMerge(saved);
    else if (saved)
        MemosSaved(ours);
    return saved;
}

bool CTacknoteApp::SaveStyles() {
    if (shuttingDown_) return false;
    styleMerge_.reset();
    const bool saved =
        ::SaveStyles(MainHandle(), *styleFile_, styles_, SaveFailure(),
                     [&](const std::string& theirs, std::string& merged) { return MergeStyleFile(theirs, merged); });
    if (saved) folderRefused_ = false;
    TellConflictCopy(*styleFile_);
    if (styleMerge_) {
        CStyleListMerge merge = std::move(*styleMerge_);
        styleMerge_.reset();
        styles_ = CStyleList(std::move(merge.styles));
        styleBase_.Read(std::move(styleTheirs_));
        if (saved) styleBase_.Saved(StyleMergeKeys(styles_.Styles()));
        TellMerge(IDS_MERGED_STYLES, merge.counts);
    } else if (saved) {
        styleBase_.Saved(StyleMergeKeys(styles_.Styles()));
    }
    return saved;
}

ESaveFailure CTacknoteApp::SaveFailure() const {
    return folderRefused_ ? ESaveFailure::keepQuiet : ESaveFailure::tell;
}

void CTacknoteApp::TellConflictCopy(CDataFile& file) {
    const std::string copy = file.TakeConflictCopy();
    if (copy.empty() || !mainWnd_) return;
    mainWnd_->ShowBalloon(kConflictTitle,
                          FormatPercent2(kConflictKept, cp932::FileNameOf(file.Path()), cp932::FileNameOf(copy)));
}

void CTacknoteApp::FollowDataFiles() {
    followDue_ = false;
    if (shuttingDown_) return;
    followHeld_ = dialogOpen_.IsSet() || !editors_.OpenEditors().empty() || ::GetCapture();
    if (followHeld_) {
        ScheduleDataFollow(true);
        return;
    }
    // Both asked: Changed arms the notification again.
    const bool changed = folderWatch_.Changed() || std::exchange(folderChanged_, false);
    if (changed || memoFile_->MayHaveChanged()) {
        // A save of ours that failed waits: tried again once the memo file
        // itself changed (not at every change in the folder, which the
        // attempt makes itself), it merges what came. Quietly: the user
        // heard of the failure once.
        std::vector<CMemoData> read;
        if (memoFile_->LastSaveFailed()) {
            if (memoFile_->MayHaveChanged()) SaveMemoList(ESaveFailure::keepQuiet);
        } else if (memoFile_->Follow([&](IByteStream& in) { read = ReadRecordList<CMemoData>(in); })) {
            FollowMemos(read);
        }
    }
    if (changed || styleFile_->MayHaveChanged()) {
        std::vector<CStyle> read;
        if (styleFile_->Follow([&](IByteStream& in) { read = ReadRecordList<CStyle>(in); })) FollowStyles(read);
    }
    // Asked of the system, not read: what the look left as it was.
    ScheduleDataFollow(memoFile_->MayHaveChanged() || styleFile_->MayHaveChanged());
}

void CTacknoteApp::FolderChanged() {
    if (folderWatch_.Changed()) folderChanged_ = true;
    if (mainWnd_) mainWnd_->SetDataFollowTimer(kFollowSettleMs);
}

void CTacknoteApp::ScheduleDataFollow(bool lookAgainSoon) {
    if (!mainWnd_) return;
    UINT ms = 0;
    if (lookAgainSoon)
        ms = kFollowAgainMs;
    else if (!folderWatch_.Handle())
        ms = kFollowUnwatchedMs;
    mainWnd_->SetDataFollowTimer(ms);
}

void CTacknoteApp::TellUnreadFile(const std::string& pattern, const std::string& path, const char* caption) {
    CWaitingMessage message{pattern, path, caption};
    if (reloadingMemos_)
        waitingMessages_.push_back(std::move(message));
    else
        ShowUnreadFile(message);
}

void CTacknoteApp::ShowUnreadFile(const CWaitingMessage& message) {
    ShowMessage1(MainHandle(), message.pattern, message.path, message.caption, MB_OK | MB_ICONSTOP);
}

void CTacknoteApp::ShowMemosRead(std::vector<CMemoData>& read, const std::function<void()>& standing) {
    reloadingMemos_ = true;
    MakeMemosRead(read);
    reloadingMemos_ = false;
    if (standing) standing();
    std::vector<CWaitingMessage> messages;
    messages.swap(waitingMessages_);
    for (const CWaitingMessage& message : messages) {
        if (shuttingDown_) return;
        ShowUnreadFile(message);
    }
}

void CTacknoteApp::MakeMemosRead(std::vector<CMemoData>& read) {
    const std::vector<IDesktopMemo*> before = memos_;
    std::vector<const CMemoData*> records;
    records.reserve(before.size());
    for (IDesktopMemo* memo : before) {
        memo->SyncWindowRect();
        records.push_back(&memo->StoredRecord());
    }
    const CReloadPlan plan = PlanReload(records, read);
    const std::vector<memo::CMonitor>& monitors = memoShared_.display.Monitors();
    const CDateTime now = Now();
    std::vector<IDesktopMemo*> after;
    CUnshownMemos unshown;
    const IDesktopMemo* previous = nullptr;
    memoOrigins_.clear();
    for (size_t i = 0; i < read.size(); ++i) {
        const CReloadStep& step = plan.steps[i];
        IDesktopMemo* memo = step.kind == CReloadStep::EKind::create ? nullptr : before[step.shown];
        if (step.kind == CReloadStep::EKind::move) {
            memo->MoveTo(CPoint{read[i].windowRect.left, read[i].windowRect.top});
            memo->FitToMonitors(monitors);
        } else if (step.kind == CReloadStep::EKind::create) {
            const CMemoData asRead = read[i];
            SetAlarm(read[i], read[i].alarmTime, now);
            memo = MakeMemoWindow(read[i], EPictureHold::evenMissing);
            if (!memo) {
                unshown.Keep(asRead, previous);
                continue;
            }
        }
        after.push_back(memo);
        memoOrigins_[memo->Key()] = i;
        previous = memo;
    }
    memos_ = std::move(after);
    unshown_ = std::move(unshown);
    for (size_t gone : plan.removed) before[gone]->Destroy();  // each deletes itself
}

// Gathers the errors of both files into one text, so the user answers a single question. The
// result is false only when a write failed again, asking was allowed and the answer was not yes.
bool CTacknoteApp::SaveAgainBeforeExit(bool mayAsk) {
    std::string failures;
    auto again = [&](CDataFile& file, const std::function<CFsError()>& write) {
        // A file whose last save went through is not written again.
        if (!file.LastSaveFailed()) return;
        const CFsError e = write();
        if (e.Failed()) failures += FormatPercent1(kCannotSave, file.Path()) + "\n" + SaveErrorText(e) + "\n";
    };
    again(*memoFile_, [&] { return WriteMemoFile(*memoFile_, MemoRecords()); });
    again(*styleFile_, [&] { return WriteStyleFile(*styleFile_, styles_); });
    if (failures.empty() || !mayAsk) return true;
    CDialogOpenScope open(dialogOpen_);
    // No is the default button, so a stray Enter does not discard the changes.
    return ShowMessage(MainHandle(), failures + kQuitWithoutSaving, nullptr,
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void CTacknoteApp::DestroyMemos() {
    std::vector<IDesktopMemo*> memos;
    memos.swap(memos_);
    for (IDesktopMemo* memo : memos) memo->Destroy();  // each deletes itself
}

void CTacknoteApp::UseDataFolder(const std::string& folder) {
    data_ = CDataFolder(folder);
    memoFile_ = std::make_unique<CDataFile>(files_, data_.DataPath(EDataKind::memoFile),
                                            data_.DataPath(EDataKind::sampleMemoFile), StartupOpenRetry(), &clock_);
    styleFile_ = std::make_unique<CDataFile>(files_, data_.DataPath(EDataKind::styleFile),
                                             data_.DataPath(EDataKind::sampleStyleFile), StartupOpenRetry(), &clock_);
    folderWatch_.Watch(data_.DataFolder());
}

void CTacknoteApp::PrepareMemoWindows() {
    memoShared_.bitmaps.Load(instance_);
    RegisterMemoWindowClasses(instance_);
}

int CTacknoteApp::Run() {
    if (!AcquireInstance()) return 0;

    std::setlocale(LC_ALL, "Japanese");

    if (FAILED(::OleInitialize(nullptr))) {
        ShowMessage(nullptr, "OLEの初期化に失敗しました\nOLEﾗｲﾌﾞﾗﾘが正しいﾊﾞｰｼﾞｮﾝのものか確認してください", nullptr,
                    MB_ICONSTOP | MB_OK);
        return 0;
    }
    oleInitialized_ = true;

    settings_ = LoadSettings(profile_);
    UseDataFolder(FindDataFolder());
    PrepareMemoWindows();
    CWindow::RegisterWindowClass(instance_, TN_MAIN_WINDOW_CLASS, 0, nullptr, nullptr, nullptr);

    mainWnd_ = std::make_unique<CMainWnd>(*this);
    if (!mainWnd_->CreateMain()) {
        mainWnd_.reset();
        return 0;
    }

    // The editors' keys first, then everything else; the data folder is
    // followed only when the loop is back at its top.
    // The folder's change notification wakes the loop; the program does
    // not look at the files on a timer of its own while it can be had.
    RunMessageLoop(
        [this] {
            if (followDue_) FollowDataFiles();
        },
        CLoopWake{[this] { return followHeld_ || shuttingDown_ ? nullptr : folderWatch_.Handle(); },
                  [this] { FolderChanged(); }});
    // An editor still open ends with the program, as the shutdown leaves it.
    editors_.CloseAll();
    // The main window, its object and the memo windows it owns end with
    // the process (CMainWnd::FinishShutdown): deleted here, the object would
    // destroy its window, and that the memo windows one by one.
    mainWnd_.release();
    return 0;
}
