#include "store/data_file.h"

#include "base/cp932.h"

namespace {

constexpr int kMaxAsideNames = 1000;

// Reads one file; the outcome on success is given by the caller.
CLoadResult ReadFile(IFileSystem& fs, const std::string& path, CLoadResult::Outcome success,
                     const std::function<void(IByteStream&)>& read, CFsError& openError) {
    CLoadResult result;
    std::unique_ptr<IByteStream> file;
    openError = fs.OpenRead(path, file);
    if (openError.Failed()) {
        result.outcome = CLoadResult::unreadable;
        result.openFailed = true;
        return result;
    }
    try {
        read(*file);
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

CLoadResult CDataFile::Load(const std::function<void(IByteStream&)>& read) {
    CFsError openError;
    CLoadResult result = ReadFile(fs_, path_, CLoadResult::loaded, read, openError);
    if (openError.kind != CFsError::notFound) {
        mustSetAside_ = result.outcome == CLoadResult::unreadable;
        return result;
    }
    // First run: the sample is only ever read.
    result = ReadFile(fs_, samplePath_, CLoadResult::loadedSample, read, openError);
    if (result.openFailed) result = CLoadResult();
    return result;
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
    if (mustSetAside_) {
        CFsError e = SetAside();
        if (e.Failed()) return e;
        mustSetAside_ = false;
    }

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
    if (!e.Failed()) e = fs_.Replace(temp, path_);
    if (e.Failed()) fs_.Remove(temp);
    return e;
}
