// The file system over POSIX calls, for the native tests and tools. A
// backslash in a path (never the trail byte of a double-byte character)
// becomes '/'.
#pragma once

#include "store/file_system.h"

class CPosixFileSystem : public IFileSystem {
public:
    static std::string NativePath(const std::string& path);

    bool FileExists(const std::string& path) override;
    bool FolderExists(const std::string& path) override;
    CFsError OpenRead(const std::string& path, std::unique_ptr<IByteStream>& file) override;
    CFsError CreateNew(const std::string& path, std::unique_ptr<IWriteFile>& file) override;
    CFsError OpenAppend(const std::string& path, std::unique_ptr<IWriteFile>& file) override;
    CFsError Replace(const std::string& from, const std::string& to) override;
    CFsError RenameNew(const std::string& from, const std::string& to) override;
    CFsError CopyNew(const std::string& from, const std::string& to) override;
    CFsError Remove(const std::string& path) override;
    CFsError RemoveOwned(const std::string& path, const std::string& folder) override;
    CFsError CreateFolder(const std::string& path) override;
    CFsError ListFolder(const std::string& folder, std::vector<CFolderEntry>& entries) override;
    CFileIdentity Identify(const std::string& path) override;
    CFsError Info(const std::string& path, CFileInfo& info) override;
};
