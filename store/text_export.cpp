/*
 * Builds the export and append blocks as strings in memory, and separately appends finished bytes
 * to a file, so formatting needs no file system.
 */
#include "store/text_export.h"

namespace {

const std::string kCrLf = "\r\n";
const std::string kExportRule(30, '/');
const std::string kAppendRule(62, '/');

}  // namespace

std::string FormatExport(const std::vector<const CMemoData*>& memos, const std::string& nowStamp) {
    // The heading is written even when no memo has text, so the result is never empty.
    std::string out = kExportRule + kCrLf + "// 保存:" + nowStamp + " //" + kCrLf;
    for (const CMemoData* memo : memos) {
        if (memo->text.empty()) continue;
        out += kExportRule + kCrLf + memo->text + kCrLf + kCrLf;
    }
    return out;
}

std::string FormatAppend(const CMemoData& memo, const std::string& nowStamp, const std::string& updatedStamp) {
    return kAppendRule + kCrLf + "// 追加:" + nowStamp + "  (最終更新:" + updatedStamp + ") //" + kCrLf + kAppendRule +
           kCrLf + memo.text + kCrLf + kCrLf;
}

ETextWrite AppendToTextFile(IFileSystem& fs, const std::string& path, const std::string& bytes) {
    std::unique_ptr<IWriteFile> file;
    if (fs.OpenAppend(path, file).Failed()) return ETextWrite::openFailed;
    file->Write(bytes.data(), bytes.size());
    bool failed = file->LastError().Failed();
    // Close stands left of the || so that it is called even after a failed write; the write's
    // error was fetched before and is kept.
    failed = file->Close().Failed() || failed;
    return failed ? ETextWrite::writeFailed : ETextWrite::ok;
}
