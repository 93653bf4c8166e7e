// The program's data files as the tests write and read them: memo and
// style records encoded and decoded with the program's own archive code.
#pragma once

#include <string>
#include <vector>

#include "records/memo_record.h"
#include "records/style_record.h"

namespace kit {

// A memo in the built-in default look, at rect, in group.
CMemoData Memo(const std::string& text, int32_t group, const CRect& rect);

std::string EncodeMemos(const std::vector<CMemoData>& memos);
std::string EncodeStyles(const std::vector<CStyle>& styles);

// The memo file at path; false when it cannot be read or decoded.
bool ReadMemos(const std::string& path, std::vector<CMemoData>& memos);

// Names of the files (not folders) directly in folder.
std::vector<std::string> FileNamesIn(const std::string& folder);

// A packed device-independent bitmap of width x height at 24 bits, each
// pixel's blue byte its index: what a program puts on the clipboard.
std::string PackedDib(int width, int height);
// The BMP file of a packed bitmap without a colour table: the file header,
// then the packed bytes as they are.
std::string BmpFileOf(const std::string& packed);

}  // namespace kit
