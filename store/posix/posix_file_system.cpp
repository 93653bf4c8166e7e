/*
 * Carries out the store's file operations with POSIX calls. Paths arrive with backslashes in CP932
 * and pass through NativePath before a system call sees them; failures come back as CFsError, made
 * from errno. Opened files are handed out as stream objects that own their descriptor. The
 * operations that create a file under a new name refuse an existing one in the system call itself,
 * so no other program can slip in between a check and the creation.
 */
#include "store/posix/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "base/cp932.h"

namespace {

// The exists kind is kept apart because callers retry with another name on it. A path that runs
// through a plain file (ENOTDIR) counts as not found.
CFsError FromErrno(int err) {
    CFsError e;
    e.code = static_cast<uint32_t>(err);
    e.kind = err == ENOENT || err == ENOTDIR ? CFsError::EKind::notFound
             : err == EEXIST                 ? CFsError::EKind::exists
                                             : CFsError::EKind::other;
    return e;
}

// Call it right after the failed call, since a later one may overwrite errno.
CFsError LastErrno() {
    return FromErrno(errno);
}

class CPosixReadFile : public IByteStream {
public:
    CPosixReadFile(int fd, uint64_t size) : fd_(fd), remaining_(size) {}
    ~CPosixReadFile() override { ::close(fd_); }
    // Loops because read may deliver less than asked for. A short count means the end or an error;
    // after an error Remaining stays above zero, which CopyNew relies on.
    size_t Read(void* buffer, size_t n) override {
        size_t done = 0;
        while (done < n) {
            ssize_t got = ::read(fd_, static_cast<char*>(buffer) + done, n - done);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<size_t>(got);
        }
        // A file that grew since it was opened can yield more than its recorded size; the minimum
        // stops the count at zero instead of wrapping.
        remaining_ -= std::min<uint64_t>(remaining_, done);
        return done;
    }
    uint64_t Remaining() const override { return remaining_; }
    bool Write(const void*, size_t) override { return false; }

private:
    int fd_;
    uint64_t remaining_;
};

// The first error sticks: later writes and flushes do nothing more, and LastError, Flush and Close
// report it. A caller may therefore ignore the result of Write and ask once at the end.
class CPosixWriteFile : public IWriteFile {
public:
    explicit CPosixWriteFile(int fd) : fd_(fd) {}
    ~CPosixWriteFile() override {
        if (fd_ >= 0) ::close(fd_);
    }
    bool Write(const void* data, size_t n) override {
        if (error_.Failed() || fd_ < 0) return false;
        size_t done = 0;
        while (done < n) {
            ssize_t put = ::write(fd_, static_cast<const char*>(data) + done, n - done);
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) {
                // A write that returns zero sets no errno, so a full disk is reported in its
                // place.
                error_ = put < 0 ? LastErrno() : FromErrno(ENOSPC);
                return false;
            }
            done += static_cast<size_t>(put);
        }
        return true;
    }
    CFsError LastError() const override { return error_; }
    CFsError Flush() override {
        if (error_.Failed()) return error_;
        if (::fsync(fd_) != 0) error_ = LastErrno();
        return error_;
    }
    CFsError Close() override {
        if (fd_ < 0) return error_;
        int result = ::close(fd_);
        // Dropped even when the close failed, so that the destructor cannot close a number that
        // has since been given to another file.
        fd_ = -1;
        if (result != 0 && !error_.Failed()) error_ = LastErrno();
        return error_;
    }

private:
    int fd_;
    CFsError error_;
};

CFsError OpenWrite(const std::string& path, int flags, std::unique_ptr<IWriteFile>& file) {
    int fd = ::open(CPosixFileSystem::NativePath(path).c_str(), flags | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) return LastErrno();
    file = std::make_unique<CPosixWriteFile>(fd);
    return CFsError::Ok();
}

// Makes a rename in the folder of path durable.
void SyncFolderOf(const std::string& nativePath) {
    size_t slash = nativePath.rfind('/');
    // The slash is kept, so that "/a.dat" gives the root folder "/" and not an empty name.
    std::string folder = slash == std::string::npos ? "." : nativePath.substr(0, slash + 1);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The absolute path with "." and ".." segments and doubled separators
// resolved by their names alone, for a path that does not lead anywhere.
std::string LexicalFullPath(const std::string& nativePath) {
    std::string path = nativePath;
    if (path.empty() || path[0] != '/') {
        char cwd[4096];
        if (!::getcwd(cwd, sizeof cwd)) return std::string();
        path = std::string(cwd) + "/" + path;
    }
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string& part : parts) out += "/" + part;
    return out.empty() ? "/" : out;
}

}  // namespace

std::string CPosixFileSystem::NativePath(const std::string& path) {
    std::string out = path;
    // Steps by whole characters, because the second byte of a two-byte CP932 character can equal a
    // backslash, as in 95 5C; replacing it would change the file's name.
    for (size_t p = 0; p < out.size(); p += cp932::CharLen(path, p))
        if (out[p] == '\\') out[p] = '/';
    return out;
}

bool CPosixFileSystem::FileExists(const std::string& path) {
    struct stat st;
    return ::stat(NativePath(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool CPosixFileSystem::FolderExists(const std::string& path) {
    struct stat st;
    return ::stat(NativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// POSIX lets a folder be opened for reading, so the type is checked before a stream is handed out.
// The size at this moment is where Remaining starts.
CFsError CPosixFileSystem::OpenRead(const std::string& path, std::unique_ptr<IByteStream>& file) {
    int fd = ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return LastErrno();
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        CFsError e = S_ISDIR(st.st_mode) ? FromErrno(EISDIR) : LastErrno();
        ::close(fd);
        return e;
    }
    file = std::make_unique<CPosixReadFile>(fd, static_cast<uint64_t>(st.st_size));
    return CFsError::Ok();
}

CFsError CPosixFileSystem::CreateNew(const std::string& path, std::unique_ptr<IWriteFile>& file) {
    // O_EXCL makes the check and the creation one step, and also refuses a link that leads
    // nowhere.
    return OpenWrite(path, O_CREAT | O_EXCL, file);
}

CFsError CPosixFileSystem::OpenAppend(const std::string& path, std::unique_ptr<IWriteFile>& file) {
    return OpenWrite(path, O_CREAT | O_APPEND, file);
}

CFsError CPosixFileSystem::Replace(const std::string& from, const std::string& to) {
    std::string target = NativePath(to);
    // A file nobody may write stands for a read-only one, which Windows
    // does not let a replace touch.
    struct stat st;
    // rename needs write permission on the folder and not on the file, so the mode is tested here:
    // 0444 has no write bit and is refused, 0644 goes on.
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0) return FromErrno(EACCES);
    if (::rename(NativePath(from).c_str(), target.c_str()) != 0) return LastErrno();
    SyncFolderOf(target);
    return CFsError::Ok();
}

CFsError CPosixFileSystem::RenameNew(const std::string& from, const std::string& to) {
    // A hard link fails when the target exists, which rename would replace.
    std::string source = NativePath(from);
    if (::link(source.c_str(), NativePath(to).c_str()) != 0) return LastErrno();
    if (::unlink(source.c_str()) != 0) return LastErrno();
    SyncFolderOf(source);
    return CFsError::Ok();
}

// The source is opened first, so a missing one leaves no empty target. The early returns skip the
// removal at the end, which is meant for a target created here.
CFsError CPosixFileSystem::CopyNew(const std::string& from, const std::string& to) {
    std::unique_ptr<IByteStream> in;
    CFsError e = OpenRead(from, in);
    if (e.Failed()) return e;
    std::unique_ptr<IWriteFile> out;
    e = CreateNew(to, out);
    if (e.Failed()) return e;
    char buffer[65536];
    size_t got;
    while ((got = in->Read(buffer, sizeof buffer)) > 0 && out->Write(buffer, got)) {
    }
    // A write error is reported first. Without one, bytes still remaining mean that reading broke
    // off: a source of 100000 bytes that stops after 65536 leaves 34464 and gives EIO.
    e = in->Remaining() > 0 && !out->LastError().Failed() ? FromErrno(EIO) : out->LastError();
    CFsError closed = out->Close();
    if (!e.Failed()) e = closed;
    if (e.Failed()) ::unlink(NativePath(to).c_str());
    return e;
}

CFsError CPosixFileSystem::Remove(const std::string& path) {
    return ::unlink(NativePath(path).c_str()) == 0 ? CFsError::Ok() : LastErrno();
}

CFsError CPosixFileSystem::RemoveOwned(const std::string& path, const std::string& folder) {
    const std::string native = NativePath(path);
    struct stat st;
    // lstat looks at the link itself; stat would report the file behind it and let the link pass
    // as a plain file.
    if (::lstat(native.c_str(), &st) != 0) return LastErrno();
    CFsError leftAlone;
    leftAlone.kind = CFsError::EKind::other;
    if (!S_ISREG(st.st_mode)) return leftAlone;
    const size_t slash = native.rfind('/');
    char* in = ::realpath(slash == std::string::npos ? "." : native.substr(0, slash + 1).c_str(), nullptr);
    char* expected = ::realpath(NativePath(folder).c_str(), nullptr);
    // Both folders are compared after links are resolved, so different spellings of one folder
    // agree, while a path whose parent leads elsewhere is left alone. A folder that cannot be
    // resolved also prevents the deletion.
    const bool inFolder = in && expected && std::string(in) == expected;
    std::free(in);
    std::free(expected);
    if (!inFolder) return leftAlone;
    return Remove(path);
}

CFsError CPosixFileSystem::CreateFolder(const std::string& path) {
    return ::mkdir(NativePath(path).c_str(), 0755) == 0 ? CFsError::Ok() : LastErrno();
}

// Adds to entries without clearing them. Links are followed to tell folders from files; a link
// that leads nowhere is still listed as a file, so its number counts as taken.
CFsError CPosixFileSystem::ListFolder(const std::string& folder, std::vector<CFolderEntry>& entries) {
    std::string native = NativePath(folder);
    DIR* dir = ::opendir(native.c_str());
    if (!dir) return LastErrno();
    while (dirent* d = ::readdir(dir)) {
        std::string name = d->d_name;
        if (name == "." || name == "..") continue;
        struct stat st;
        bool isFolder = ::stat((native + "/" + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        entries.push_back(CFolderEntry{name, isFolder});
    }
    ::closedir(dir);
    return CFsError::Ok();
}

CFileIdentity CPosixFileSystem::Identify(const std::string& path) {
    CFileIdentity id;
    const std::string native = NativePath(path);
    struct stat st;
    // Device and inode are the same for all hard links of a file and for links leading to it, so
    // an existing file is known whatever its name.
    if (::stat(native.c_str(), &st) == 0) {
        id.hasFileId = true;
        id.volume = static_cast<uint64_t>(st.st_dev);
        id.index = static_cast<uint64_t>(st.st_ino);
    }
    // What exists of the path is resolved as the system sees it, links
    // included; the rest goes by its names.
    const std::string lexical = LexicalFullPath(native);
    // Shortens the path by one name at a time until the front part resolves. If "/a/link" leads to
    // "/b" and nothing exists below it, "/a/link/new/x.bmp" becomes "/b/new/x.bmp".
    for (size_t cut = lexical.size(); cut != std::string::npos && cut > 0; cut = lexical.rfind('/', cut - 1)) {
        char* resolved = ::realpath(lexical.substr(0, cut).c_str(), nullptr);
        if (!resolved) continue;
        const std::string head = resolved;
        std::free(resolved);
        // The rest begins with a slash of its own, so a front part that resolves to the root adds
        // none; "/r/x" with "/r" leading to "/" gives "/x".
        id.fullPath = head == "/" ? lexical.substr(cut) : head + lexical.substr(cut);
        return id;
    }
    id.fullPath = lexical;
    return id;
}

CFsError CPosixFileSystem::Info(const std::string& path, CFileInfo& info) {
    struct stat st;
    if (::stat(NativePath(path).c_str(), &st) != 0) return LastErrno();
    // A folder is answered as not found, in line with FileExists, which does not count folders
    // either.
    if (S_ISDIR(st.st_mode)) return FromErrno(ENOENT);
    info.size = static_cast<uint64_t>(st.st_size);
    // Nanoseconds: two writes within one second still differ.
    info.writeTime = static_cast<uint64_t>(st.st_mtim.tv_sec) * 1000000000u + static_cast<uint64_t>(st.st_mtim.tv_nsec);
    return CFsError::Ok();
}
