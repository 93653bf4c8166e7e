/*
 * Runs the text-file commands in the same steps: ask for a path, stop quietly if it is empty, then
 * write or open the file. The context supplies the owner window, the folders, the clock value and
 * the date formatter, so nothing here is kept between calls. A failed write is reported where it
 * happens, and the commands return just the success flag.
 */
#include "store/win/text_commands.h"

#include "base/cp932.h"
#include "framework/file_dialog.h"
#include "framework/message_box.h"
#include "store/text_export.h"
#include "store/win/shell_helpers.h"

namespace {

// Label and pattern each end with a NUL, and the literal's own closing NUL ends the list, as the
// Windows file dialogs expect.
const char kFilter[] = "ﾃｷｽﾄﾌｧｲﾙ (*.txt)\0*.txt\0";

enum class ETextFileUse { write, view };

// The chosen full path, or empty when the dialog was cancelled. It starts
// in "OutPath", else the data folder.
std::string AskForFile(const CTextCommandContext& context, const std::string& initialName, ETextFileUse use) {
    CFileRequest request;
    request.filter = kFilter;
    request.defaultExtension = "txt";
    request.folder = context.outPath.empty() ? context.data.DataFolder() : context.outPath;
    request.fileName = initialName;
    // Holds the flag until the function returns, so it covers the whole time the dialog is up and
    // drops on a cancel too.
    CDialogOpenScope open(context.dialogOpen);
    return use == ETextFileUse::write ? AskForFileToWrite(context.owner, request)
                                      : AskForExistingFile(context.owner, request);
}

// Opening and writing fail with different messages; callers should not add one of their own.
bool WriteText(const CTextCommandContext& context, const std::string& path, const std::string& text) {
    switch (AppendToTextFile(context.fs, path, text)) {
        case ETextWrite::ok:
            return true;
        case ETextWrite::openFailed:
            ShowMessage1(context.owner, "%1 をオープンできません", path, nullptr, MB_OK | MB_ICONSTOP);
            return false;
        case ETextWrite::writeFailed:
            ShowMessage1(context.owner, "%1 を書き込めません", path, nullptr, MB_OK | MB_ICONSTOP);
            return false;
    }
    // Reached only by a value outside the three cases, and counted as a failure.
    return false;
}

}  // namespace

bool ExportAllMemos(const CTextCommandContext& context, const std::vector<const CMemoData*>& memos) {
    // The first export creates the file, so it need not exist.
    std::string path = AskForFile(context, "AllMemo.txt", ETextFileUse::write);
    if (path.empty()) return false;
    return WriteText(context, path, FormatExport(memos, context.stamp(context.now)));
}

bool AppendMemoText(const CTextCommandContext& context, const CMemoData& memo, std::string& outFile) {
    std::string path = AskForFile(context, outFile, ETextFileUse::write);
    if (path.empty()) return false;
    std::string name = cp932::FileNameOf(path);
    // Updated before the write, so the chosen name is kept even when writing then fails. Choosing
    // "D:\Logs\memo.txt" leaves "memo.txt" here.
    if (name != outFile) outFile = name;
    return WriteText(context, path, FormatAppend(memo, context.stamp(context.now), context.stamp(memo.updatedAt)));
}

void ViewLog(const CTextCommandContext& context, const std::string& outFile) {
    std::string path = AskForFile(context, outFile, ETextFileUse::view);
    // The result can be dropped because OpenWithShell has already told the user of a failure. The
    // chosen name is not remembered, unlike when appending.
    if (!path.empty()) OpenWithShell(context.owner, context.data, path);
}
