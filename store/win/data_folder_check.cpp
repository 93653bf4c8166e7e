#include "store/win/data_folder_check.h"

#include "base/text_format.h"
#include "framework/message_box.h"
#include "store/folder_probe.h"

namespace {

const char kFolderRefused[] =
    "%1 にはメモを保存できません。\nフォルダが読み取り専用か、書き込みが許されていません。\n"
    "タックノートのフォルダを書き込める場所に移してください。";
const char kProbeName[] = "Tacknote.probe-";

// Unique to this start: two programs probing one folder never meet.
std::string ProbeName() {
    return kProbeName + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(::GetTickCount());
}

bool DiskFull(uint32_t code) {
    return code == ERROR_DISK_FULL || code == ERROR_HANDLE_DISK_FULL;
}

std::string ShownFolder(const std::string& folder) {
    // "C:\" stays as it is; "C:\Tools\Tacknote\" loses its last backslash.
    if (folder.size() > 3 && folder.back() == '\\') return folder.substr(0, folder.size() - 1);
    return folder;
}

}  // namespace

bool DataFolderRefusesFiles(IFileSystem& fs, const std::string& folder) {
    if (folder.empty()) return false;  // no folder known: nothing to say about it
    const CFsError e = ProbeNewFile(fs, folder, ProbeName());
    return e.Failed() && !DiskFull(e.code);
}

void TellDataFolderRefused(HWND owner, const std::string& folder) {
    ShowMessage(owner, FormatPercent1(kFolderRefused, ShownFolder(folder)), nullptr, MB_OK | MB_ICONSTOP);
}
