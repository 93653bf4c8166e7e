/*
 * Carries out file operations with the ANSI Windows calls and turns their failures into a CFsError
 * holding a kind and the system's code. Opening hands back a stream object that owns its handle; a
 * write stream remembers its first error, so a caller may write several pieces and look at the
 * outcome once, at Flush or Close. Replace moves a file over an existing one, while CreateNew,
 * RenameNew and CopyNew refuse a name already taken. RemoveOwned deletes only after checking where
 * the file really lies.
 */
#include "store/win/win_file_system.h"

#include <windows.h>

#include "base/cp932.h"
#include "framework/handles.h"

namespace {

// Sorts the code into the kinds callers branch on and keeps the code itself for messages: 2
// becomes notFound, 80 becomes exists, and 5 (access denied) becomes other.
CFsError FromCode(DWORD code) {
    CFsError e;
    e.code = code;
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
        e.kind = CFsError::EKind::notFound;
    else if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS)
        e.kind = CFsError::EKind::exists;
    else
        e.kind = CFsError::EKind::other;
    return e;
}

// Named apart from IWriteFile::LastError, which a file's own members would
// find first.
CFsError LastSystemError() {
    return FromCode(::GetLastError());
}

// Must wrap the system call directly, because another call in between could overwrite the last
// error it reads.
CFsError Checked(BOOL ok) {
    return ok ? CFsError::Ok() : LastSystemError();
}

// Single calls move at most this much, well inside a DWORD.
constexpr DWORD kChunk = 1 << 20;

// The size is taken once at opening. It holds while the stream lives because OpenRead does not let
// others open the file for writing.
class CWinReadFile : public IByteStream {
public:
    CWinReadFile(CFileHandle file, uint64_t size) : file_(std::move(file)), remaining_(size) {}
    // Fills the buffer in steps of at most 1 MiB: 2,621,440 bytes take two full steps and one of
    // 524,288. A short count means the end of the file or a read error, without telling which.
    size_t Read(void* buffer, size_t n) override {
        size_t done = 0;
        while (done < n) {
            DWORD got = 0;
            DWORD want = static_cast<DWORD>(n - done < kChunk ? n - done : kChunk);
            if (!::ReadFile(file_.Get(), static_cast<char*>(buffer) + done, want, &got, nullptr) || got == 0) break;
            done += got;
        }
        // Subtracts no more than is left, since the unsigned count would otherwise wrap to a huge
        // number.
        remaining_ -= remaining_ < done ? remaining_ : done;
        return done;
    }
    uint64_t Remaining() const override { return remaining_; }
    bool Write(const void*, size_t) override { return false; }

private:
    CFileHandle file_;
    uint64_t remaining_;
};

// The first failure sticks: later writes are refused and the error stays, so a file with a gap in
// the middle is never taken for a complete one.
class CWinWriteFile : public IWriteFile {
public:
    explicit CWinWriteFile(CFileHandle file) : file_(std::move(file)) {}
    bool Write(const void* data, size_t n) override {
        if (error_.Failed() || !file_) return false;
        size_t done = 0;
        while (done < n) {
            DWORD put = 0;
            DWORD want = static_cast<DWORD>(n - done < kChunk ? n - done : kChunk);
            if (!::WriteFile(file_.Get(), static_cast<const char*>(data) + done, want, &put, nullptr)) {
                error_ = LastSystemError();
                return false;
            }
            // A write that succeeds yet moves nothing would loop forever, so it is treated as a
            // full disk.
            if (put == 0) {
                error_ = FromCode(ERROR_DISK_FULL);
                return false;
            }
            done += put;
        }
        return true;
    }
    CFsError LastError() const override { return error_; }
    // Has to come before Close, as it needs the open handle. After an earlier error it does not
    // touch the disk and returns that error.
    CFsError Flush() override {
        if (!error_.Failed() && !::FlushFileBuffers(file_.Get())) error_ = LastSystemError();
        return error_;
    }
    CFsError Close() override {
        if (!file_) return error_;
        // Release gives up ownership first, so the handle is not closed a second time; a repeated
        // Close finds it empty and returns the stored result.
        BOOL ok = ::CloseHandle(file_.Release());
        if (!ok && !error_.Failed()) error_ = LastSystemError();
        return error_;
    }

private:
    CFileHandle file_;
    CFsError error_;
};

// Share mode 0 keeps others from opening the file until it is closed. The caller's pointer is set
// only on success.
CFsError OpenWrite(const std::string& path, DWORD access, DWORD disposition, std::unique_ptr<IWriteFile>& file) {
    HANDLE h = ::CreateFileA(path.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return LastSystemError();
    file = std::make_unique<CWinWriteFile>(CFileHandle(h));
    return CFsError::Ok();
}

}  // namespace

bool CWinFileSystem::FileExists(const std::string& path) {
    // A failure to read the attributes, for whatever reason, counts as no file.
    DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CWinFileSystem::FolderExists(const std::string& path) {
    DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

CFsError CWinFileSystem::OpenRead(const std::string& path, std::unique_ptr<IByteStream>& file) {
    HANDLE h = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) return LastSystemError();
    // Owned from here on, so the early return below does not leak it. The error is read before the
    // handle closes, so the code is that of the size query.
    CFileHandle owned(h);
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(h, &size)) return LastSystemError();
    file = std::make_unique<CWinReadFile>(std::move(owned), static_cast<uint64_t>(size.QuadPart));
    return CFsError::Ok();
}

CFsError CWinFileSystem::CreateNew(const std::string& path, std::unique_ptr<IWriteFile>& file) {
    return OpenWrite(path, GENERIC_WRITE, CREATE_NEW, file);
}

CFsError CWinFileSystem::OpenAppend(const std::string& path, std::unique_ptr<IWriteFile>& file) {
    // Append access without general write access makes the system put the data at the end of the
    // file, and OPEN_ALWAYS creates a missing file.
    return OpenWrite(path, FILE_APPEND_DATA, OPEN_ALWAYS, file);
}

// The wait between tries in Replace is a flat 50 ms, whatever the attempt number.
CWinFileSystem::CWinFileSystem() : pause_([](int) { ::Sleep(50); }) {}

CFsError CWinFileSystem::Replace(const std::string& from, const std::string& to) {
    // Windows refuses to replace a read-only file; Wine replaces it. Asked
    // here, the answer is the same on both.
    const DWORD attributes = ::GetFileAttributesA(to.c_str());
    // A target that does not exist yet has no attributes and goes on to the move.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return FromCode(ERROR_ACCESS_DENIED);
    for (int attempt = 1;; ++attempt) {
        if (::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return CFsError::Ok();
        const DWORD code = ::GetLastError();
        // Access denied is included because Windows also reports it when the target is held open.
        // The read-only case, which waiting would not cure, has been answered above.
        const bool busy =
            code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
        // Checked before the pause, so the last failure returns at once: n attempts mean at most n
        // - 1 waits.
        if (!busy || attempt == kReplaceAttempts) return FromCode(code);
        pause_(attempt);
    }
}

CFsError CWinFileSystem::RenameNew(const std::string& from, const std::string& to) {
    // Without the replace flag an existing target makes the move fail, and without the copy flag a
    // file cannot move to another volume.
    return Checked(::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH));
}

CFsError CWinFileSystem::CopyNew(const std::string& from, const std::string& to) {
    // TRUE makes the copy fail when the target exists.
    return Checked(::CopyFileA(from.c_str(), to.c_str(), TRUE));
}

CFsError CWinFileSystem::Remove(const std::string& path) {
    return Checked(::DeleteFileA(path.c_str()));
}

namespace {

// Where the system finds what handle leads to, links resolved; empty when
// it cannot say.
std::string FinalPathOf(HANDLE handle) {
    char path[MAX_PATH * 2] = {};
    const DWORD length = ::GetFinalPathNameByHandleA(handle, path, sizeof path, FILE_NAME_NORMALIZED);
    // When the buffer is too small the system returns the size it needs, so a length at or above
    // the buffer's means that no path was stored.
    return length > 0 && length < sizeof path ? std::string(path, length) : std::string();
}

std::string FinalPathOfFolder(const std::string& folder) {
    // The backup flag is what lets CreateFile open a folder, and access 0 is enough to ask for its
    // path.
    CFileHandle handle(::CreateFileA(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return handle ? FinalPathOf(handle.Get()) : std::string();
}

// Works on the text alone: the path need not exist and links are not resolved.
std::string FullPathOf(const std::string& path) {
    char full[MAX_PATH * 2] = {};
    const DWORD length = ::GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    return length > 0 && length < sizeof full ? std::string(full, length) : std::string();
}

}  // namespace

CFsError CWinFileSystem::RemoveOwned(const std::string& path, const std::string& folder) {
    // Opened as the name leads, links followed, and deleted through the
    // same handle: what is checked is what goes. (Wine deletes a Unix link's
    // target when the link is deleted by name.)
    CFileHandle file(::CreateFileA(path.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return LastSystemError();
    // The answer for a file that is deliberately not deleted: kind other, with no system code set
    // here.
    CFsError leftAlone;
    leftAlone.kind = CFsError::EKind::other;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file.Get(), &info)) return LastSystemError();
    if (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) return leftAlone;
    // The file itself stands in the folder under its own name: a link's
    // handle leads to its target, wherever that is.
    const std::string full = FullPathOf(path);
    const std::string folderFinal = FinalPathOfFolder(folder);
    const std::string fileFinal = FinalPathOf(file.Get());
    // A path that cannot be determined counts against deleting.
    if (full.empty() || folderFinal.empty() || fileFinal.empty()) return leftAlone;
    std::string expected = folderFinal;
    // A drive's root already ends in a backslash, as in "\\?\C:\"; other folders do not.
    if (expected.back() != '\\') expected += '\\';
    expected += cp932::FileNameOf(full);
    // For folder "C:\Notes\Sound" and name "a.wav" the file must resolve to
    // "\\?\C:\Notes\Sound\a.wav". One in a subfolder, or reached through a link to elsewhere,
    // differs and stays. Case is ignored because the caller's spelling may differ from the disk's.
    if (!cp932::EqualNoCase(fileFinal, expected)) return leftAlone;
    // Only marks the file; it goes once its handles are closed, ours at the end of this function.
    FILE_DISPOSITION_INFO dispose{TRUE};
    return Checked(::SetFileInformationByHandle(file.Get(), FileDispositionInfo, &dispose, sizeof dispose));
}

CFsError CWinFileSystem::CreateFolder(const std::string& path) {
    // Creates the last level only; a missing parent gives notFound and an existing folder gives
    // exists.
    return Checked(::CreateDirectoryA(path.c_str(), nullptr));
}

CFsError CWinFileSystem::ListFolder(const std::string& folder, std::vector<CFolderEntry>& entries) {
    WIN32_FIND_DATAA found;
    // The folder must end in a backslash: "C:\Notes\" searches "C:\Notes\*", whereas "C:\Notes"
    // would match its neighbours by prefix. Found entries are added to those already in the
    // vector.
    HANDLE find = ::FindFirstFileA((folder + "*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return LastSystemError();
    do {
        std::string name = found.cFileName;
        // In a do-while loop, continue goes to the condition, so the search still moves on to the
        // next entry.
        if (name == "." || name == "..") continue;
        entries.push_back(CFolderEntry{name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (::FindNextFileA(find, &found));
    ::FindClose(find);
    return CFsError::Ok();
}

// Fills in what it can and reports no error: the full path and the file's number on its volume are
// found separately, so a file that cannot be opened still gets its path.
CFileIdentity CWinFileSystem::Identify(const std::string& path) {
    CFileIdentity id;
    std::vector<char> full(MAX_PATH);
    for (;;) {
        const DWORD length = ::GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) break;
        // On success the length leaves out the closing NUL and is below the buffer size; otherwise
        // it is the size needed, and the loop asks again with a larger buffer.
        if (length < full.size()) {
            id.fullPath.assign(full.data(), length);
            break;
        }
        full.resize(length + 1);
    }
    // Reading the attributes asks for no access that another program's
    // sharing could refuse, and a folder opens as well as a file.
    CFileHandle file(::CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (file && ::GetFileInformationByHandle(file.Get(), &info)) {
        id.hasFileId = true;
        id.volume = info.dwVolumeSerialNumber;
        // Joins the two 32-bit halves: high 1 and low 2 give 4294967298. The index identifies a
        // file only together with the volume number.
        id.index = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    }
    return id;
}

CFsError CWinFileSystem::Info(const std::string& path, CFileInfo& info) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return LastSystemError();
    // A folder of that name is reported as a missing file, and info is left unchanged, as on other
    // failures.
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return FromCode(ERROR_FILE_NOT_FOUND);
    info.size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    info.writeTime =
        (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    return CFsError::Ok();
}
