#include "editor/assist_strings.h"

#include <memory>

#include "base/cp932.h"
#include "records/byte_stream.h"
#include "store/file_system.h"

namespace {

const char kLabelMark[] = "<<<";
const char kLabelPrefix[] = "* ";
const char kCommentStart[] = "//";
const char kLineBreakEscape[] = "\\n";
const char kLineBreak[] = "\r\n";

// Success depends on opening, not on content: an empty user file returns true, so
// LoadAssistStrings gives no entries instead of turning to the sample.
bool ReadWhole(IFileSystem& files, const std::string& path, std::string& bytes) {
    std::unique_ptr<IByteStream> file;
    if (files.OpenRead(path, file).Failed() || !file) return false;
    char buffer[16384];
    for (;;) {
        const size_t got = file->Read(buffer, sizeof buffer);
        if (got == 0) break;
        bytes.append(buffer, got);
    }
    return true;
}

}  // namespace

bool ParseAssistLine(const std::string& line, CAssistString& entry) {
    if (line.empty() || line.compare(0, 2, kCommentStart) == 0) return false;
    const size_t mark = cp932::Find(line, kLabelMark);
    if (mark == std::string::npos) {
        entry.shown = entry.insert = line;
    } else {
        // sizeof counts the terminator, hence the minus 1. For "ab<<<c", mark is 2 and the label
        // starts at 5, giving "* c" to show and "ab" to insert.
        entry.shown = kLabelPrefix + line.substr(mark + sizeof kLabelMark - 1);
        entry.insert = line.substr(0, mark);
    }
    return true;
}

std::vector<CAssistString> ParseAssistStrings(const std::string& bytes) {
    std::vector<CAssistString> entries;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        // Taken before end is trimmed. In "ab\r\n" end is first 3 and next becomes 4; dropping the
        // CR then moves end to 2 without affecting where the next line starts.
        const size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos) end = bytes.size();
        if (end > start && bytes[end - 1] == '\r') --end;
        CAssistString entry;
        if (ParseAssistLine(bytes.substr(start, end - start), entry)) entries.push_back(std::move(entry));
        start = next;
    }
    return entries;
}

std::string ExpandLineBreaks(const std::string& text) {
    return cp932::ReplaceAll(text, kLineBreakEscape, kLineBreak);
}

std::vector<CAssistString> LoadAssistStrings(IFileSystem& files, const CDataFolder& data) {
    std::string bytes;
    if (ReadWhole(files, data.DataPath(EDataKind::assistFile), bytes) ||
        ReadWhole(files, data.DataPath(EDataKind::sampleAssistFile), bytes))
        return ParseAssistStrings(bytes);
    return std::vector<CAssistString>();
}

std::string PrepareAssistFile(IFileSystem& files, const CDataFolder& data) {
    const std::string own = data.DataPath(EDataKind::assistFile);
    if (!files.FileExists(own)) files.CopyNew(data.DataPath(EDataKind::sampleAssistFile), own);
    return own;
}
