/*
 * Ties the reading and writing of the memo and style files to the messages shown for them. The
 * load functions pass their result to one reporting step; the save functions pass their write as a
 * callback to another, which looks at the file object before and after running it. That object
 * carries state from load to save, so a file marked unread by then is not written.
 */
#include "store/win/data_files.h"

#include "base/text_format.h"
#include "framework/message_box.h"
#include "store/record_files.h"
#include "store/win/shell_helpers.h"

namespace {

const char kUnknownSchema[] = "スキーマバージョン不明";
const char kCannotRead[] = "%1 を読み込めません";
const char kKeptAside[] = "%1 を読み込めなかったため、元のファイルを %2 として残しました";

const DWORD kOpenRetryStepMs = 100;

void ReportLoad(HWND owner, const CDataFile& file, const CLoadResult& result) {
    if (result.UnknownSchema()) ShowMessage(owner, kUnknownSchema, nullptr, MB_OK | MB_ICONSTOP);
    if (result.outcome == CLoadResult::EOutcome::notOpened) {
        const std::string text =
            FormatPercent1(kCannotRead, file.Path()) + "\n" + SystemErrorText(result.openError.code);
        ShowMessage(owner, text, nullptr, MB_OK | MB_ICONSTOP);
    }
}

// Runs one save of file and tells the user what came of it.
bool ReportedSave(HWND owner, CDataFile& file, ESaveFailure failure, const std::function<CFsError()>& save) {
    if (file.Unread()) return false;
    // Taken before the save because only a set-aside path that appears during this save is news;
    // later saves find it already filled and stay silent about it.
    const bool wasAside = !file.SetAsidePath().empty();
    const CFsError e = save();
    if (!wasAside && !file.SetAsidePath().empty())
        ShowMessage(owner, FormatPercent2(kKeptAside, file.Path(), file.SetAsidePath()), nullptr,
                    MB_OK | MB_ICONINFORMATION);
    if (!e.Failed()) return true;
    // Keeping quiet silences this message only; the one about the file kept aside is shown either
    // way.
    if (failure == ESaveFailure::tell) ShowMessage(owner, SaveErrorText(e), nullptr, MB_OK | MB_ICONSTOP);
    return false;
}

}  // namespace

COpenRetry StartupOpenRetry() {
    return [start = DWORD{0}](int attempt) mutable {
        if (attempt == 1) start = ::GetTickCount();
        // The unsigned difference stays right when the tick counter wraps: a start of 0xFFFFFF00
        // and a present tick of 0x100 give 0x200, or 512 ms. With 100 ms steps the 4000 ms allow
        // roughly 40 retries.
        if (::GetTickCount() - start >= kStartupOpenWaitMs) return false;
        ::Sleep(kOpenRetryStepMs);
        return true;
    };
}

std::string SaveErrorText(const CFsError& e) {
    // A failure without a code of its own is a write that did not happen.
    return SystemErrorText(e.code != 0 ? e.code : ERROR_WRITE_FAULT);
}

void LoadMemos(HWND owner, CDataFile& file, std::vector<CMemoData>& memos) {
    ReportLoad(owner, file, ReadMemoFile(file, memos));
}

bool SaveMemos(HWND owner, CDataFile& file, const std::vector<const CMemoData*>& memos, ESaveFailure failure) {
    return ReportedSave(owner, file, failure, [&] { return WriteMemoFile(file, memos); });
}

void LoadStyles(HWND owner, CDataFile& file, CStyleList& styles) {
    ReportLoad(owner, file, ReadStyleFile(file, styles));
}

bool SaveStyles(HWND owner, CDataFile& file, const CStyleList& styles, ESaveFailure failure) {
    return ReportedSave(owner, file, failure, [&] { return WriteStyleFile(file, styles); });
}
