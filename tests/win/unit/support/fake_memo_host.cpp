/*
 * Stands in for the application around real memo windows: it keeps the list of memos and supplies
 * the services they ask for. AddMemoWindow puts a window into the list, while ForgetMemo and
 * DestroyMemos take them out. Saving gathers the records of the listed windows and writes them to
 * one file. Removing a memo builds on this: forget, arrange, save, then release its media files.
 */
#include "fake_memo_host.h"

#include <algorithm>

#include "framework/message_box.h"
#include "framework/strings.h"
#include "memowindow/win/memo_factory.h"
#include "memowindow/win/memo_wnd.h"
#include "resource.h"
#include "store/win/arrange_commands.h"
#include "timekeeping/date_format.h"

CFakeMemoHost::CFakeMemoHost(const std::string& folder) : data_(folder) {
    shared_.bitmaps.Load(Instance());
    RegisterMemoWindowClasses(Instance());
}

CFakeMemoHost::~CFakeMemoHost() {
    DestroyMemos();
}

// One object fills all six interface places, so the host must outlive the memos made with it.
CMemoHost CFakeMemoHost::Host() {
    return CMemoHost{*this, *this, *this, *this, *this, *this, shared_};
}

void CFakeMemoHost::DestroyMemos() {
    // The list is emptied before the windows go, so a memo that calls ForgetMemo while being
    // destroyed cannot disturb this loop.
    std::vector<CMemoWnd*> memos;
    memos.swap(memos_);
    for (CMemoWnd* memo : memos) memo->Destroy();
}

std::vector<IMemoWindow*> CFakeMemoHost::MemoWindows() const {
    return std::vector<IMemoWindow*>(memos_.begin(), memos_.end());
}

bool CFakeMemoHost::HasMemo(const IMemoWindow* memo) const {
    return std::find(memos_.begin(), memos_.end(), memo) != memos_.end();
}

IMemoWindow* CFakeMemoHost::AddMemoWindow(const CMemoData& record) {
    auto* memo = new CMemoWnd(Host(), record);
    // A memo that fails to create its window is deleted here and never enters the list.
    if (!memo->CreateMemo(nullptr)) {
        delete memo;
        return nullptr;
    }
    memos_.push_back(memo);
    return memo;
}

bool CFakeMemoHost::SaveMemos() {
    if (shuttingDown_) return false;
    std::vector<const CMemoData*> records;
    for (CMemoWnd* memo : memos_) {
        // Brings the record up to date with the window's position before it is written.
        memo->SyncWindowRect();
        records.push_back(&memo->StoredRecord());
    }
    return !WriteMemoFile(memoFile_, records).Failed();
}

void CFakeMemoHost::ForgetMemo(const IMemoWindow& memo) {
    memos_.erase(std::remove(memos_.begin(), memos_.end(), &memo), memos_.end());
}

void CFakeMemoHost::RemoveMemo(const IMemoWindow& memo, const CMemoData& stored) {
    // Copied first, because the record may belong to the memo and need not outlast the steps
    // below.
    const std::string picture = stored.imageFile;
    const std::string voice = stored.voiceFile;
    ForgetMemo(memo);
    ArrangeAfterChange(*this, settings_, EMemoChange::removed);
    // If the save fails, the file on disk may still name the media, so they are kept.
    if (!SaveMemos()) return;
    const CMediaUsers users = MediaUsers(&memo);
    ReleaseMediaFile(files_, data_, EMediaKind::sound, voice, users);
    ReleaseMediaFile(files_, data_, EMediaKind::picture, picture, users);
}

// Collects whatever may still refer to a media file: the other memos, the styles and a copied
// style. The result holds pointers, so it is good only until one of these changes.
CMediaUsers CFakeMemoHost::MediaUsers(const IMemoWindow* except) const {
    CMediaUsers users;
    for (const CMemoWnd* memo : memos_)
        if (memo != except) users.memos.push_back(&memo->StoredRecord());
    for (size_t i = 0; i < styles_.Count(); ++i) users.styles.push_back(&styles_.At(i));
    if (styleClipboard_.HasStyle()) users.clipboard = &styleClipboard_.Style();
    return users;
}

void CFakeMemoHost::TellUnreadFile(const std::string& pattern, const std::string& path, const char* caption) {
    ShowMessage1(nullptr, pattern, path, caption, MB_OK | MB_ICONSTOP);
}

int CFakeMemoHost::TrackMenu(HMENU popup, HWND owner, POINT at) {
    // TPM_RETURNCMD makes the call return the chosen command's id, or 0 if the menu is dismissed.
    return ::TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, 0, owner, nullptr);
}

CTextCommandContext CFakeMemoHost::TextCommands() {
    const std::string format = LoadStr(Instance(), IDS_STAMP_FORMAT);
    // The format is captured by value because the callback is used after this function has
    // returned.
    return CTextCommandContext{
        nullptr, files_, data_, dialogOpen_, settings_.outPath, Now(), [format](const CDateTime& t) {
            return FormatDateTime(format, t);
        }};
}
