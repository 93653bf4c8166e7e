// The text-file commands: export all memos (ID_EXPORT_ALL), append one memo to a
// file (ID_MEMO_TEXT_TO_FILE, also the first step of delete-with-log) and view a log
// (ID_VIEW_LOG). Each raises the dialog-open flag while its file dialog is up.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "base/datetime.h"
#include "framework/dialog_open.h"
#include "records/memo_record.h"
#include "store/data_folder.h"
#include "store/file_system.h"

struct CTextCommandContext {
    HWND owner;  // the main window
    IFileSystem& fs;
    const CDataFolder& data;
    CDialogOpenFlag& dialogOpen;
    std::string outPath;  // "OutPath": the folder the dialogs start in; empty = the data folder
    CDateTime now;
    // A date-time as "%Y/%m/%d %a %H:%M" under the program's locale.
    std::function<std::string(const CDateTime&)> stamp;
};

// False when cancelled or when the file could not be opened or written.
bool ExportAllMemos(const CTextCommandContext& context, const std::vector<const CMemoData*>& memos);

// outFile is the "OutFile" setting: offered as the file name, and set to
// the chosen one (without its folder); the caller stores it when it
// changed. True only when the whole block was written.
bool AppendMemoText(const CTextCommandContext& context, const CMemoData& memo, std::string& outFile);

void ViewLog(const CTextCommandContext& context, const std::string& outFile);
