// The program's files and folders: the file system, the data folder with
// the memos' picture and sound folders, and the style list of the style
// file.
#pragma once

#include "records/style_list.h"
#include "store/data_folder.h"
#include "store/file_system.h"

class IProgramFiles {
public:
    virtual IFileSystem& Files() = 0;
    virtual const CDataFolder& Data() const = 0;
    virtual CStyleList& Styles() = 0;

protected:
    ~IProgramFiles() = default;
};
