// The file system over the ANSI Win32 file calls. Saves are made durable
// by flushing the temporary file and replacing with write-through.
#pragma once

#include <functional>

#include "store/file_system.h"

class CWinFileSystem : public IFileSystem {
public:
    // Another program reading the target (a backup, a virus scanner, an
    // editor) makes a replace fail for as long as it holds the file open.
    // Such holds are short, so a replace that finds the target busy is
    // tried again: pause(attempt) runs before each new attempt.
    static constexpr int kReplaceAttempts = 20;
    using CPause = std::function<void(int attempt)>;
    CWinFileSystem();
    explicit CWinFileSystem(CPause pause) : pause_(std::move(pause)) {}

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

private:
    CPause pause_;
};
