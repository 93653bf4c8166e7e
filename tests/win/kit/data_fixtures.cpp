/*
 * Builds memo, style and bitmap data for tests and reads memo files and folder listings back.
 * MemosIn and WaitForMemos both read through ReadMemos, so they agree on what counts as
 * unreadable: a file that is missing or fails to parse.
 */
#include "data_fixtures.h"

#include <windows.h>

#include <cstring>

#include "kit.h"
#include "memo_files.h"
#include "records/record_list.h"

namespace kit {

CMemoData Memo(const std::string& text, int32_t group, const CRect& rect) {
    CMemoData memo = PlainMemo(rect, text);
    memo.group = group;
    return memo;
}

std::string EncodeStyles(const std::vector<CStyle>& styles) {
    return EncodeRecordList(styles);
}

bool ReadMemos(const std::string& path, std::vector<CMemoData>& memos) {
    return FileExists(path) && ParseMemoFile(ReadFileBytes(path), memos);
}

std::vector<CMemoData> MemosIn(const std::string& path) {
    std::vector<CMemoData> memos;
    if (!ReadMemos(path, memos)) memos.clear();
    return memos;
}

::testing::AssertionResult WaitForMemos(const std::string& path, size_t count, const CWaitSite& site) {
    return WaitForValue(
        "the memos in " + path,
        [&] {
            std::vector<CMemoData> memos;
            // The words can never equal a number, so a missing file does not pass for one with 0
            // memos.
            return ReadMemos(path, memos) ? std::to_string(memos.size()) : std::string("no memo file");
        },
        std::to_string(count), kTimeoutMs, site);
}

std::vector<std::string> FileNamesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    // The "*" is appended as is, so folder must end in a backslash; a folder that is missing gives
    // an empty list.
    HANDLE search = ::FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}

namespace {

std::string Le32(uint32_t v) {
    return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}

}  // namespace

std::string BmpFileOf(const std::string& packed) {
    // 54 is the offset of the pixels: 14 bytes of file header plus a 40-byte info header. With 16
    // bytes of pixels, packed has 56 bytes and the size field says 70.
    return "BM" + Le32(static_cast<uint32_t>(14 + packed.size())) + Le32(0) + Le32(54) + packed;
}

}  // namespace kit
