// Pasting the copied style onto a memo. A picture inside the picture folder
// is copied first so that the memo owns a file of its own; when that copy
// fails the memo is left exactly as it was.
#pragma once

#include <string>

#include "records/memo_record.h"
#include "records/style_record.h"
#include "store/data_folder.h"
#include "store/file_system.h"

// False when the picture could not be copied: the caller shows
// "%1 をコピーできません" with the style's picture path. The memo's former
// picture file stays on disk.
bool PasteStyle(IFileSystem& fs, const CDataFolder& data, const CStyle& style, CMemoData& memo);
