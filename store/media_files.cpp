/*
 * Gives pictures and sounds numbered names in their folders, creates files under those names, and
 * deletes a file once no other record names it. Creation goes through CreateNumbered, which sees
 * to the folder, asks NextMediaFileName for a name and hands it to a copy or a write; a name taken
 * in the meantime leads to a new scan. Deletion goes through ReleaseMediaFile, which tests the
 * path first and the other users second. No state is kept between calls: the folder's listing
 * tells which numbers are taken.
 */
#include "store/media_files.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <set>

#include "base/cp932.h"
#include "store/file_identity.h"

namespace {

// Six digits, as "%06d" writes and NumberOf reads back, so a parsed number fits the table of used
// numbers.
constexpr int kMaxNumber = 999999;
// Another program may take a name between the scan and the creation.
constexpr int kCreateAttempts = 8;

const char* Extension(EMediaKind kind) {
    return kind == EMediaKind::picture ? ".bmp" : ".wav";
}

std::string MediaName(EMediaKind kind, int number) {
    char name[32];
    std::snprintf(name, sizeof name, "ms%06d%s", number, Extension(kind));
    return name;
}

// The bytes between "ms" and the extension are not checked: "msabc.bmp" passes and counts as
// number 0. The length test keeps prefix and extension from overlapping.
bool MatchesPattern(const std::string& name, EMediaKind kind) {
    const std::string ext = Extension(kind);
    return name.size() >= 2 + ext.size() && cp932::EqualNoCase(name.substr(0, 2), "ms") &&
           cp932::EqualNoCase(name.substr(name.size() - ext.size()), ext);
}

// The digits of the six bytes after "ms", up to the first other byte.
int NumberOf(const std::string& name) {
    int number = 0;
    for (size_t i = 2; i < 8 && i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
        number = number * 10 + (name[i] - '0');
    return number;
}

// Creates a new numbered file through create, retrying with the next name
// when another file took it first.
CFsError CreateNumbered(IFileSystem& fs, const CDataFolder& data, EMediaKind kind, std::string& newPath,
                        const std::function<CFsError(const std::string&)>& create) {
    EnsureMediaFolder(fs, data, kind);
    CFsError e;
    // Starting as exists lets the first attempt run, and is what the caller gets when no name is
    // left.
    e.kind = CFsError::EKind::exists;
    for (int attempt = 0; attempt < kCreateAttempts && e.kind == CFsError::EKind::exists; ++attempt) {
        std::string path = NextMediaFileName(fs, data, kind);
        if (path.empty()) break;
        e = create(path);
        if (!e.Failed()) newPath = path;
    }
    return e;
}

}  // namespace

void EnsureMediaFolder(IFileSystem& fs, const CDataFolder& data, EMediaKind kind) {
    std::string folder = data.MediaFolder(kind);
    if (!fs.FolderExists(folder)) fs.CreateFolder(folder);
}

uint32_t PickAtRandom(uint32_t count) {
    // Zero is caught here too, since count - 1 would wrap to the largest uint32_t.
    if (count <= 1) return 0;
    std::random_device source;
    std::mt19937 engine(source());
    return std::uniform_int_distribution<uint32_t>(0, count - 1)(engine);
}

// Chooses among the free numbers from 1 up by their rank, which pick supplies. With 1 and 3 taken,
// a pick of 1 passes over the free 2 and stops at 4: "ms000004". Number 0 is the last resort, once
// all the others are taken.
std::string NextMediaFileName(IFileSystem& fs, const CDataFolder& data, EMediaKind kind, const CNumberPick& pick) {
    std::vector<CFolderEntry> entries;
    fs.ListFolder(data.MediaFolder(kind), entries);
    std::vector<bool> used(kMaxNumber + 1, false);
    for (const CFolderEntry& entry : entries) {
        if (entry.isFolder || !MatchesPattern(entry.name, kind)) continue;
        used[NumberOf(entry.name)] = true;
    }
    uint32_t free = 0;
    for (int n = 1; n <= kMaxNumber; ++n)
        if (!used[n]) ++free;
    if (free == 0) return used[0] ? std::string() : data.MediaFolder(kind) + MediaName(kind, 0);
    // A pick beyond the free numbers is cut to the last one; otherwise the loop below would run
    // off the end of used.
    uint32_t left = std::min(pick(free), free - 1);
    int number = 1;
    for (;; ++number) {
        if (used[number]) continue;
        if (left == 0) break;
        --left;
    }
    return data.MediaFolder(kind) + MediaName(kind, number);
}

bool IsInMediaFolder(const CDataFolder& data, EMediaKind kind, const std::string& path) {
    const std::string folder = data.MediaFolder(kind);
    if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) return false;
    const std::string name = path.substr(folder.size());
    if (name == "." || name == "..") return false;
    return cp932::FindLastOf(name, "\\/:") == std::string::npos;
}

CFsError CopyToNewMediaFile(IFileSystem& fs, const CDataFolder& data, EMediaKind kind, const std::string& source,
                            std::string& newPath) {
    return CreateNumbered(fs, data, kind, newPath, [&](const std::string& path) { return fs.CopyNew(source, path); });
}

CFsError WriteNewMediaFile(IFileSystem& fs, const CDataFolder& data, EMediaKind kind, const std::string& bytes,
                           std::string& newPath) {
    return CreateNumbered(fs, data, kind, newPath, [&](const std::string& path) {
        std::unique_ptr<IWriteFile> file;
        CFsError e = fs.CreateNew(path, file);
        // Returns before the removal below: when the name was taken first, the file there belongs
        // to someone else.
        if (e.Failed()) return e;
        file->Write(bytes.data(), bytes.size());
        e = file->LastError();
        CFsError closed = file->Close();
        // The first error is the one reported; a failed close counts as well, and the removal
        // waits until the file is closed.
        if (!e.Failed()) e = closed;
        if (e.Failed()) fs.Remove(path);
        return e;
    });
}

bool IsNamedByOthers(IFileSystem& fs, const CDataFolder& data, const std::string& path, const CMediaUsers& users) {
    const CFileIdentity target = fs.Identify(data.ExpandExeDir(path));
    // Many memos name the same few files (a style's picture): each name is
    // asked of the system once.
    std::set<std::string> others;
    // others holds names already found to lead elsewhere. A repeated name can answer false at
    // once, because a match would have ended the search.
    auto names = [&](const std::string& other) {
        if (other.empty()) return false;
        const std::string expanded = data.ExpandExeDir(other);
        if (others.count(expanded)) return false;
        if (IsSameFile(target, fs.Identify(expanded))) return true;
        others.insert(expanded);
        return false;
    };
    for (const CMemoData* memo : users.memos) {
        if (memo == users.except) continue;
        if (names(memo->imageFile) || names(memo->voiceFile) || names(memo->linkFile)) return true;
    }
    for (const CStyle* style : users.styles)
        if (names(style->imageFile)) return true;
    return users.clipboard && names(users.clipboard->imageFile);
}

bool ReleaseMediaFile(IFileSystem& fs, const CDataFolder& data, EMediaKind kind, const std::string& path,
                      const CMediaUsers& users) {
    if (!IsInMediaFolder(data, kind, path) || IsNamedByOthers(fs, data, path, users)) return false;
    // A link in the folder (a sync service copies links as links) is not
    // the memo's file: neither it nor what it leads to is deleted.
    return !fs.RemoveOwned(path, data.MediaFolder(kind)).Failed();
}
