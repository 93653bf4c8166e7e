// The file system over the ANSI Win32 file calls. Saves are made durable
// by flushing the temporary file and replacing with write-through.
#pragma once

#include "store/file_system.h"

class CWinFileSystem : public IFileSystem {
public:
    bool FileExists(const std::string& path) override;
    bool FolderExists(const std::string& path) override;
    CFsError OpenRead(const std::string& path, std::unique_ptr<IByteStream>& file) override;
    CFsError CreateNew(const std::string& path, std::unique_ptr<IWriteFile>& file) override;
    CFsError OpenAppend(const std::string& path, std::unique_ptr<IWriteFile>& file) override;
    CFsError Replace(const std::string& from, const std::string& to) override;
    CFsError RenameNew(const std::string& from, const std::string& to) override;
    CFsError CopyNew(const std::string& from, const std::string& to) override;
    CFsError Remove(const std::string& path) override;
    CFsError CreateFolder(const std::string& path) override;
    CFsError ListFolder(const std::string& folder, std::vector<CFolderEntry>& entries) override;
};
