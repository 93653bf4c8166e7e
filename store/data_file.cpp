#include "store/data_file.h"

#include <algorithm>

#include "base/cp932.h"
#include "records/memory_stream.h"
#include "store/sync_rules.h"

namespace {

constexpr int kMaxAsideNames = 1000;
// A file whose size is not known is read in steps from this one on; one
// that says it is larger than the limit is not taken at its word.
constexpr size_t kFirstRead = 64 * 1024;
constexpr uint64_t kReadLimit = uint64_t{1} << 31;
// Written a piece at a time, as a stream would be.
constexpr size_t kWriteChunk = 4096;

// Reads one opened file; the outcome on success is given by the caller.
CLoadResult ReadOpened(IByteStream& file, CLoadResult::EOutcome success,
                       const std::function<void(IByteStream&)>& read) {
    CLoadResult result;
    try {
        read(file);
        result.outcome = success;
    } catch (const CArchiveException& e) {
        result.outcome = CLoadResult::EOutcome::unreadable;
        result.cause = e.Cause();
    }
    return result;
}

CFsError WriteFailure() {
    CFsError e;
    e.kind = CFsError::EKind::other;
    return e;
}

// A new file at path holding content, down on the disk; on failure none.
CFsError WriteNewFile(IFileSystem& fs, const std::string& path, const std::string& content) {
    std::unique_ptr<IWriteFile> file;
    CFsError e = fs.CreateNew(path, file);
    if (e.Failed()) return e;
    for (size_t at = 0; at < content.size() && !e.Failed(); at += kWriteChunk) {
        const size_t n = std::min(kWriteChunk, content.size() - at);
        if (!file->Write(content.data() + at, n)) e = file->LastError().Failed() ? file->LastError() : WriteFailure();
    }
    if (!e.Failed()) e = file->Flush();
    const CFsError closed = file->Close();
    if (!e.Failed()) e = closed;
    file.reset();
    if (e.Failed()) fs.Remove(path);
    return e;
}

}  // namespace

CFsError CDataFile::OpenRead(const std::string& path, bool retry, std::unique_ptr<IByteStream>& file) {
    // Backup, sync and virus-scan programs hold a file for moments at a time.
    for (int attempt = 1;; ++attempt) {
        CFsError e = fs_.OpenRead(path, file);
        if (!e.Failed() || e.kind == CFsError::EKind::notFound || !retry || !retry_ || !retry_(attempt)) return e;
    }
}

CFsError CDataFile::ReadWhole(const std::string& path, bool retry, std::string& content, CFileStamp& stamp) {
    CFileInfo before;
    const bool hadInfo = !fs_.Info(path, before).Failed();
    std::unique_ptr<IByteStream> file;
    const CFsError e = OpenRead(path, retry, file);
    if (e.Failed()) return e;
    // One buffer of the size the system gave, and a byte more: a file that
    // grew meanwhile fills it and is read on in larger steps.
    content.assign(hadInfo && before.size < kReadLimit ? static_cast<size_t>(before.size) + 1 : kFirstRead, '\0');
    size_t filled = 0;
    for (;;) {
        filled += file->Read(&content[filled], content.size() - filled);
        if (filled < content.size()) break;
        content.resize(content.size() * 2);
    }
    content.resize(filled);
    file.reset();
    CFileInfo after;
    const bool hasInfo = !fs_.Info(path, after).Failed();
    // A file written while it was read has no time that goes with the
    // bytes: the next look reads it again.
    const bool settled = hadInfo && hasInfo && before.writeTime == after.writeTime && before.size == after.size &&
                         after.size == content.size();
    stamp = StampOf(content, settled ? after.writeTime : 0);
    return CFsError::Ok();
}

CLoadResult CDataFile::Load(const std::function<void(IByteStream&)>& read) {
    std::string content;
    CFileStamp stamp;
    const CFsError e = ReadWhole(path_, true, content, stamp);
    if (!e.Failed()) {
        known_ = stamp;
        remembered_ = true;
        CMemoryStream in(std::move(content));
        CLoadResult result = ReadOpened(in, CLoadResult::EOutcome::loaded, read);
        mustSetAside_ = result.outcome == CLoadResult::EOutcome::unreadable;
        return result;
    }
    if (e.kind != CFsError::EKind::notFound) {
        unread_ = true;
        CLoadResult result;
        result.outcome = CLoadResult::EOutcome::notOpened;
        result.openError = e;
        return result;
    }
    known_ = CFileStamp();
    remembered_ = true;
    // First run: the sample is only ever read.
    std::unique_ptr<IByteStream> file;
    if (fs_.OpenRead(samplePath_, file).Failed()) return CLoadResult();
    return ReadOpened(*file, CLoadResult::EOutcome::loadedSample, read);
}

bool CDataFile::MayHaveChanged() {
    if (!remembered_) return false;
    CFileInfo info;
    const CFsError e = fs_.Info(path_, info);
    if (e.Failed() && e.kind != CFsError::EKind::notFound) return true;  // cannot tell without a look
    return MayDiffer(known_, !e.Failed(), info);
}

bool CDataFile::Follow(const std::function<void(IByteStream&)>& read) {
    if (unread_ || !remembered_) return false;
    std::string content;
    CFileStamp now;
    const CFsError e = LookAtDisk(content, now);
    if (e.Failed()) return false;
    switch (StepToFollow(CompareStamps(known_, now), lastSaveFailed_)) {
        case EFollowStep::nothing:
            return false;
        case EFollowStep::remember:
            known_ = now;
            return false;
        case EFollowStep::reload:
            break;
    }
    CMemoryStream in(std::move(content));
    try {
        read(in);
    } catch (const CArchiveException&) {
        return false;  // half written, or not ours: the next look tries again
    }
    known_ = now;
    mustSetAside_ = false;
    return true;
}

CFsError CDataFile::LookAtDisk(std::string& content, CFileStamp& stamp) {
    const CFsError e = ReadWhole(path_, false, content, stamp);
    if (e.kind == CFsError::EKind::notFound) {
        stamp = CFileStamp();
        return CFsError::Ok();
    }
    return e;
}

CFsError CDataFile::KeepConflictCopy(const std::string& content) {
    // Whole under a name of its own before it takes its name: a sync
    // service never carries half a copy to the other PC.
    const std::string temp = path_ + ".conflict.tmp";
    fs_.Remove(temp);
    CFsError e = WriteNewFile(fs_, temp, content);
    if (e.Failed()) return e;
    const CDateTime now = clock_ ? clock_->Now() : CDateTime();
    for (int n = 1; n <= kMaxAsideNames; ++n) {
        const std::string name = ConflictCopyName(path_, now, n);
        e = fs_.RenameNew(temp, name);
        if (e.kind == CFsError::EKind::exists) continue;
        if (e.Failed()) {
            fs_.Remove(temp);
            return e;
        }
        conflictCopyPath_ = name;
        return e;
    }
    fs_.Remove(temp);
    e.kind = CFsError::EKind::exists;
    return e;
}

std::string CDataFile::AsideName(int n) const {
    cp932::CPathParts parts = cp932::SplitPath(path_);
    std::string mark = n == 1 ? ".unreadable" : ".unreadable-" + std::to_string(n);
    return parts.drive + parts.dir + parts.name + mark + parts.ext;
}

CFsError CDataFile::SetAside() {
    for (int n = 1; n <= kMaxAsideNames; ++n) {
        std::string aside = AsideName(n);
        CFsError e = fs_.RenameNew(path_, aside);
        if (e.kind == CFsError::EKind::exists) continue;
        if (e.kind == CFsError::EKind::notFound && !fs_.FileExists(path_) && !fs_.FolderExists(path_)) {
            return CFsError::Ok();  // gone meanwhile: nothing to keep
        }
        if (!e.Failed()) setAsidePath_ = aside;
        return e;
    }
    CFsError e;
    e.kind = CFsError::EKind::exists;
    return e;
}

CFsError CDataFile::Save(const std::function<void(IByteStream&)>& write) {
    if (unread_) return WriteFailure();
    const CFsError e = Write(write);
    lastSaveFailed_ = e.Failed();
    return e;
}

CFsError CDataFile::Write(const std::function<void(IByteStream&)>& write) {
    CMemoryStream ours;
    try {
        write(ours);
    } catch (const CArchiveException&) {
        return WriteFailure();
    }
    const std::string temp = path_ + ".tmp";
    fs_.Remove(temp);  // left over from a save that was cut off
    CFsError e = WriteNewFile(fs_, temp, ours.Bytes());
    if (e.Failed()) return e;

    // Looked at as late as can be, once ours is whole on the disk: what
    // another PC saved since our last read or write is kept before it is
    // replaced. A file held open cannot be read now; the replace then
    // fails or waits as it always did.
    // Without a read or save before, nothing is known to compare with.
    std::string onDisk;
    CFileStamp stamp;
    if (remembered_ && !LookAtDisk(onDisk, stamp).Failed() && MustKeepConflictCopy(CompareStamps(known_, stamp))) {
        e = KeepConflictCopy(onDisk);
        // Kept once is enough, should the replace still fail.
        if (!e.Failed()) known_ = stamp;
    }
    // The unreadable file goes aside only once its successor is whole on
    // the disk.
    if (!e.Failed() && mustSetAside_) {
        e = SetAside();
        if (!e.Failed()) mustSetAside_ = false;
    }
    if (!e.Failed()) e = fs_.Replace(temp, path_);
    if (e.Failed()) {
        fs_.Remove(temp);
        return e;
    }
    CFileInfo info;
    const bool hasInfo = !fs_.Info(path_, info).Failed() && info.size == ours.Bytes().size();
    known_ = StampOf(ours.Bytes(), hasInfo ? info.writeTime : 0);
    remembered_ = true;
    return CFsError::Ok();
}
