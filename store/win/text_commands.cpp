/*
 * Each command asks for a path with AskForFile and stops quietly when it comes back empty. The two
 * writing commands then format their block and pass it to WriteText, which appends it and reports
 * a failure to the user; ViewLog hands the path to the shell instead.
 */
#include "store/win/text_commands.h"

#include <commdlg.h>

#include "base/cp932.h"
#include "framework/message_box.h"
#include "store/text_export.h"
#include "store/win/shell_helpers.h"

namespace {

const char kFilter[] = "ﾃｷｽﾄﾌｧｲﾙ (*.txt)\0*.txt\0";

// The chosen full path, or empty when the dialog was cancelled.
std::string AskForFile(const CTextCommandContext& context, const std::string& initialName, DWORD flags, bool save) {
    char path[MAX_PATH] = {};
    // A longer name is cut to MAX_PATH - 1 characters, so the buffer that the dialog edits in
    // place stays terminated.
    lstrcpynA(path, initialName.c_str(), MAX_PATH);
    // A named copy, because ofn keeps a bare pointer into it until the dialog has closed.
    const std::string folder = context.outPath.empty() ? context.data.DataFolder() : context.outPath;
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = context.owner;
    ofn.lpstrFilter = kFilter;
    ofn.lpstrFile = path;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrInitialDir = folder.c_str();
    ofn.lpstrDefExt = "txt";
    // OFN_NOCHANGEDIR keeps the dialog from leaving the process in another current folder.
    ofn.Flags = flags | OFN_NOCHANGEDIR;
    CDialogOpenScope open(context.dialogOpen);
    BOOL ok = save ? ::GetSaveFileNameA(&ofn) : ::GetOpenFileNameA(&ofn);
    return ok ? std::string(path) : std::string();
}

bool WriteText(const CTextCommandContext& context, const std::string& path, const std::string& text) {
    switch (AppendToTextFile(context.fs, path, text)) {
    case TextWrite::ok:
        return true;
    case TextWrite::openFailed:
        ShowMessage1(context.owner, "%1 をオープンできません", path, nullptr, MB_OK | MB_ICONSTOP);
        return false;
    case TextWrite::writeFailed:
        ShowMessage1(context.owner, "%1 を書き込めません", path, nullptr, MB_OK | MB_ICONSTOP);
        return false;
    }
    return false;
}

}  // namespace

bool ExportAllMemos(const CTextCommandContext& context, const std::vector<const CMemoData*>& memos) {
    // The first export creates the file, so it need not exist.
    std::string path = AskForFile(context, "AllMemo.txt", OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, true);
    if (path.empty()) return false;
    return WriteText(context, path, FormatExport(memos, context.stamp(context.now)));
}

bool AppendMemoText(const CTextCommandContext& context, const CMemoData& memo, std::string& outFile) {
    std::string path = AskForFile(context, outFile, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, true);
    if (path.empty()) return false;
    std::string name = cp932::FileNameOf(path);
    // The name is taken over before the write, so outFile keeps the new choice even when the write
    // then fails.
    if (name != outFile) outFile = name;
    return WriteText(context, path, FormatAppend(memo, context.stamp(context.now), context.stamp(memo.updatedAt)));
}

void ViewLog(const CTextCommandContext& context, const std::string& outFile) {
    std::string path =
        AskForFile(context, outFile, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, false);
    if (!path.empty()) OpenWithShell(context.owner, context.data, path);
}
