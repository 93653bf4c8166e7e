#include "store/win/data_files.h"

#include "framework/message_box.h"
#include "store/record_files.h"
#include "store/win/shell_helpers.h"

namespace {

void ReportLoad(HWND owner, const CLoadResult& result) {
    if (result.UnknownSchema()) ShowMessage(owner, "スキーマバージョン不明", nullptr, MB_OK | MB_ICONSTOP);
}

bool ReportSave(HWND owner, const CFsError& e) {
    if (!e.Failed()) return true;
    ShowSystemError(owner, e.code != 0 ? e.code : ERROR_WRITE_FAULT);
    return false;
}

}  // namespace

void LoadMemos(HWND owner, CDataFile& file, std::vector<CMemoData>& memos) {
    ReportLoad(owner, ReadMemoFile(file, memos));
}

bool SaveMemos(HWND owner, CDataFile& file, const std::vector<const CMemoData*>& memos) {
    return ReportSave(owner, WriteMemoFile(file, memos));
}

void LoadStyles(HWND owner, CDataFile& file, CStyleList& styles) { ReportLoad(owner, ReadStyleFile(file, styles)); }

bool SaveStyles(HWND owner, CDataFile& file, const CStyleList& styles) {
    return ReportSave(owner, WriteStyleFile(file, styles));
}
