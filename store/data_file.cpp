#include "store/data_file.h"

#include "base/cp932.h"

namespace {

constexpr int kMaxAsideNames = 1000;

// Reads one opened file; the outcome on success is given by the caller.
CLoadResult ReadOpened(IByteStream& file, CLoadResult::Outcome success, const std::function<void(IByteStream&)>& read) {
    CLoadResult result;
    try {
        read(file);
        result.outcome = success;
    } catch (const CArchiveException& e) {
        result.outcome = CLoadResult::unreadable;
        result.cause = e.Cause();
    }
    return result;
}

CFsError WriteFailure() {
    CFsError e;
    e.kind = CFsError::other;
    return e;
}

}  // namespace

CFsError CDataFile::OpenRead(const std::string& path, std::unique_ptr<IByteStream>& file) {
    // Backup, sync and virus-scan programs hold a file for moments at a time.
    for (int attempt = 1;; ++attempt) {
        CFsError e = fs_.OpenRead(path, file);
        if (!e.Failed() || e.kind == CFsError::notFound || !retry_ || !retry_(attempt)) return e;
    }
}

CLoadResult CDataFile::Load(const std::function<void(IByteStream&)>& read) {
    std::unique_ptr<IByteStream> file;
    const CFsError e = OpenRead(path_, file);
    if (!e.Failed()) {
        CLoadResult result = ReadOpened(*file, CLoadResult::loaded, read);
        mustSetAside_ = result.outcome == CLoadResult::unreadable;
        return result;
    }
    if (e.kind != CFsError::notFound) {
        unread_ = true;
        CLoadResult result;
        result.outcome = CLoadResult::notOpened;
        result.openError = e;
        return result;
    }
    // First run: the sample is only ever read.
    if (fs_.OpenRead(samplePath_, file).Failed()) return CLoadResult();
    return ReadOpened(*file, CLoadResult::loadedSample, read);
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
        if (e.kind == CFsError::exists) continue;
        if (e.kind == CFsError::notFound && !fs_.FileExists(path_) && !fs_.FolderExists(path_)) {
            return CFsError::Ok();  // gone meanwhile: nothing to keep
        }
        if (!e.Failed()) setAsidePath_ = aside;
        return e;
    }
    CFsError e;
    e.kind = CFsError::exists;
    return e;
}

CFsError CDataFile::Save(const std::function<void(IByteStream&)>& write) {
    if (unread_) return WriteFailure();
    const CFsError e = Write(write);
    lastSaveFailed_ = e.Failed();
    return e;
}

CFsError CDataFile::Write(const std::function<void(IByteStream&)>& write) {
    const std::string temp = path_ + ".tmp";
    fs_.Remove(temp);  // left over from a save that was cut off
    std::unique_ptr<IWriteFile> file;
    CFsError e = fs_.CreateNew(temp, file);
    if (e.Failed()) return e;

    try {
        write(*file);
    } catch (const CArchiveException&) {
        e = file->LastError().Failed() ? file->LastError() : WriteFailure();
    }
    if (!e.Failed()) e = file->Flush();
    CFsError closed = file->Close();
    if (!e.Failed()) e = closed;
    file.reset();
    // The unreadable file goes aside only once its successor is whole on
    // the disk.
    if (!e.Failed() && mustSetAside_) {
        e = SetAside();
        if (!e.Failed()) mustSetAside_ = false;
    }
    if (!e.Failed()) e = fs_.Replace(temp, path_);
    if (e.Failed()) fs_.Remove(temp);
    return e;
}
