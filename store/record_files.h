// The memo file and the style file over CDataFile: whole lists of records
// in, whole lists out.
#pragma once

#include <vector>

#include "records/memo_record.h"
#include "records/style_list.h"
#include "store/data_file.h"
#include "store/data_folder.h"

CDataFile MemoFile(IFileSystem& fs, const CDataFolder& data);
CDataFile StyleFile(IFileSystem& fs, const CDataFolder& data);

// A failed load leaves memos empty, whatever was read before the fault.
// nextAlarm is left for the caller, who has the clock.
CLoadResult ReadMemoFile(CDataFile& file, std::vector<CMemoData>& memos);
// Each memo's windowRect must already hold its window's rectangle. merge
// joins another PC's version found on the disk with ours (data_file.h).
CFsError WriteMemoFile(CDataFile& file, const std::vector<const CMemoData*>& memos,
                       const CMergeTheirs& merge = nullptr);

CLoadResult ReadStyleFile(CDataFile& file, CStyleList& styles);
CFsError WriteStyleFile(CDataFile& file, const CStyleList& styles, const CMergeTheirs& merge = nullptr);
