// Loading and saving the memo and style files with the messages the user
// sees: "スキーマバージョン不明" when a record's schema is unknown, "%1 を
// 読み込めません" with the system's reason when the file is there but stays
// closed, the name an unreadable file was kept under once it went aside, and
// the system's error text when a save fails. Every other load failure is
// silent and leaves the list empty.
#pragma once

#include <windows.h>

#include <vector>

#include "records/memo_record.h"
#include "records/style_list.h"
#include "store/data_file.h"

// How long the start-up waits for a data file another program holds:
// backups, sync and virus-scan tools let go within a few seconds.
constexpr DWORD kStartupOpenWaitMs = 4000;
// A fresh wait for each file, counted from its first failed attempt.
COpenRetry StartupOpenRetry();

// Whether a failed save is told: not while the data folder is known to
// refuse new files, which the user was told once at start-up.
enum class ESaveFailure { tell, keepQuiet };

void LoadMemos(HWND owner, CDataFile& file, std::vector<CMemoData>& memos);
// False when the file was not written: the user has been told why (unless
// kept quiet), except for a file the load could not open, which is left
// alone in silence. The old file is then untouched.
// merge joins another PC's version found on the disk with ours.
bool SaveMemos(HWND owner, CDataFile& file, const std::vector<const CMemoData*>& memos,
               ESaveFailure failure = ESaveFailure::tell, const CMergeTheirs& merge = nullptr);

void LoadStyles(HWND owner, CDataFile& file, CStyleList& styles);
bool SaveStyles(HWND owner, CDataFile& file, const CStyleList& styles, ESaveFailure failure = ESaveFailure::tell,
                const CMergeTheirs& merge = nullptr);

// The text that says why a save failed.
std::string SaveErrorText(const CFsError& e);
