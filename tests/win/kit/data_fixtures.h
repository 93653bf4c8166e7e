// The program's data files as the tests write and read them, beside the
// memo files of memo_files.h: memos in groups, the style file, the saved
// memo file waited for, and clipboard bitmaps.
#pragma once

#include <string>
#include <vector>

#include "packed_dib.h"
#include "waits.h"

#include "records/memo_record.h"
#include "records/style_record.h"

namespace kit {

// A plain memo (PlainMemo) in group.
CMemoData Memo(const std::string& text, int32_t group, const CRect& rect);

std::string EncodeStyles(const std::vector<CStyle>& styles);

// The memo file at path; false when it is missing or cannot be decoded.
bool ReadMemos(const std::string& path, std::vector<CMemoData>& memos);
// The memos of the memo file at path; none when it cannot be read.
std::vector<CMemoData> MemosIn(const std::string& path);
// Waits until the memo file at path holds count memos.
::testing::AssertionResult WaitForMemos(const std::string& path, size_t count, const CWaitSite& site = CWaitSite());

// Names of the files (not folders) directly in folder.
std::vector<std::string> FileNamesIn(const std::string& folder);

// The BMP file of a packed bitmap without a colour table: the file header,
// then the packed bytes as they are.
std::string BmpFileOf(const std::string& packed);

}  // namespace kit
