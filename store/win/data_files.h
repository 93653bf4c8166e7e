// Loading and saving the memo and style files with the messages the user
// sees: "スキーマバージョン不明" when a record's schema is unknown, and the
// system's error text when a save fails. Every other load failure is
// silent and leaves the list empty.
#pragma once

#include <windows.h>

#include <vector>

#include "records/memo_record.h"
#include "records/style_list.h"
#include "store/data_file.h"

void LoadMemos(HWND owner, CDataFile& file, std::vector<CMemoData>& memos);
// False when the file could not be written; the old file is then untouched.
bool SaveMemos(HWND owner, CDataFile& file, const std::vector<const CMemoData*>& memos);

void LoadStyles(HWND owner, CDataFile& file, CStyleList& styles);
bool SaveStyles(HWND owner, CDataFile& file, const CStyleList& styles);
