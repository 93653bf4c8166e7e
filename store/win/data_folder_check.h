// The start-up's look at the data folder: a folder that takes no new file
// (read-only, without the right to write, on a read-only medium) is told
// once, naming it, instead of a failed save at every change; the memos
// stay on the screen and nothing is written anywhere else.
#pragma once

#include <windows.h>

#include <string>

#include "store/file_system.h"

// Whether the folder refuses new files, tried with a file of a name of its
// own that is deleted at once (folder_probe.h). A full disk is not a
// refusal: the saves then say so in the system's own words.
bool DataFolderRefusesFiles(IFileSystem& fs, const std::string& folder);

// "%1 にはメモを保存できません。…", the folder without its final backslash.
void TellDataFolderRefused(HWND owner, const std::string& folder);
