// The file operations the data files need, so that the core works the same
// over Win32 and over a POSIX folder in tests. Paths are CP932 strings
// with backslashes; an implementation translates them as its platform
// needs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/byte_stream.h"

struct CFsError {
    enum class EKind { none, notFound, exists, other };
    EKind kind = EKind::none;
    uint32_t code = 0;  // the platform's error number, for the system's message

    bool Failed() const { return kind != EKind::none; }
    static CFsError Ok() { return CFsError(); }
};

// A file being written. Write failures are sticky: LastError() keeps the
// first one.
class IWriteFile : public IByteStream {
public:
    size_t Read(void*, size_t) override { return 0; }
    uint64_t Remaining() const override { return 0; }
    virtual CFsError LastError() const = 0;
    // Down to the disk, not just out of the process.
    virtual CFsError Flush() = 0;
    virtual CFsError Close() = 0;
};

// What a name leads to, as the system resolves it. Two names can spell
// one file in many ways (a trailing dot, forward slashes, a doubled
// separator, a "\\?\" prefix, a relative path, a "." segment, a hard
// link), so whether they do is asked of the file itself (file_identity.h).
struct CFileIdentity {
    // The name made full and normalised by the system; empty when it
    // cannot be.
    std::string fullPath;
    // The file could be reached: volume and index tell it from every other.
    bool hasFileId = false;
    uint64_t volume = 0;
    uint64_t index = 0;
};

// Size and last-write time of a file, as the system keeps them. The time
// counts in the platform's own units; only its changes matter.
struct CFileInfo {
    uint64_t size = 0;
    uint64_t writeTime = 0;
};

struct CFolderEntry {
    std::string name;
    bool isFolder = false;
};

class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    // An existing file; false for a folder and for a missing path.
    virtual bool FileExists(const std::string& path) = 0;
    virtual bool FolderExists(const std::string& path) = 0;

    virtual CFsError OpenRead(const std::string& path, std::unique_ptr<IByteStream>& file) = 0;
    // Fails with `exists` rather than touch a file that is there.
    virtual CFsError CreateNew(const std::string& path, std::unique_ptr<IWriteFile>& file) = 0;
    // Created when missing; every write goes to the end.
    virtual CFsError OpenAppend(const std::string& path, std::unique_ptr<IWriteFile>& file) = 0;

    // Puts from in the place of to, replacing it, and does not return
    // before the change is on the disk. A read-only to is refused, as
    // access denied.
    virtual CFsError Replace(const std::string& from, const std::string& to) = 0;
    // Fails with `exists` when to is there.
    virtual CFsError RenameNew(const std::string& from, const std::string& to) = 0;
    virtual CFsError CopyNew(const std::string& from, const std::string& to) = 0;
    virtual CFsError Remove(const std::string& path) = 0;
    // Removes path only when it is a plain file that is itself in folder
    // (which may be reached through links): a name that is a link, or that
    // leads anywhere else, is left alone, as is its target. Fails with
    // `other` and no code for what it leaves alone.
    virtual CFsError RemoveOwned(const std::string& path, const std::string& folder) = 0;
    virtual CFsError CreateFolder(const std::string& path) = 0;
    virtual CFsError ListFolder(const std::string& folder, std::vector<CFolderEntry>& entries) = 0;
    // Never fails: what cannot be found out stays empty.
    virtual CFileIdentity Identify(const std::string& path) = 0;
    // Of a file, without opening it; notFound for a folder.
    virtual CFsError Info(const std::string& path, CFileInfo& info) = 0;
};
