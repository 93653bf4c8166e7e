// Memo texts as plain CP932 text: the export of all memos, the block that
// appends one memo (also the delete log), and writing either to the end of
// a file. Date-time stamps come formatted from the caller.
#pragma once

#include <string>
#include <vector>

#include "records/memo_record.h"
#include "store/file_system.h"

// A 30-slash line, "// 保存:<now> //", then each memo with text behind its
// own 30-slash line and followed by CR LF CR LF. Memos without text are
// left out entirely.
std::string FormatExport(const std::vector<const CMemoData*>& memos, const std::string& nowStamp);

// Between two 62-slash lines "// 追加:<now>  (最終更新:<updated>) //", then
// the memo's stored text and CR LF CR LF.
std::string FormatAppend(const CMemoData& memo, const std::string& nowStamp, const std::string& updatedStamp);

enum class ETextWrite { ok, openFailed, writeFailed };

// Appends bytes to path, creating the file when missing. Every write and
// the close are checked.
ETextWrite AppendToTextFile(IFileSystem& fs, const std::string& path, const std::string& bytes);
