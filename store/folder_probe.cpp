/*
 * Tries one name after another until a file is made or fails for another reason than a taken name,
 * then removes the file it made.
 */
#include "store/folder_probe.h"

#include <memory>

namespace {

constexpr int kMaxProbeNames = 100;
const char kProbeExtension[] = ".tmp";

}  // namespace

CFsError ProbeNewFile(IFileSystem& fs, const std::string& folder, const std::string& name) {
    // For the name "a": a.tmp, a-2.tmp and so on up to a-100.tmp.
    for (int n = 1; n <= kMaxProbeNames; ++n) {
        // A file of that name is somebody's: it is left alone.
        const std::string path = folder + name + (n == 1 ? std::string() : "-" + std::to_string(n)) + kProbeExtension;
        std::unique_ptr<IWriteFile> file;
        CFsError e = fs.CreateNew(path, file);
        if (e.kind == CFsError::EKind::exists) continue;
        if (e.Failed()) return e;
        // Closed before the removal, since Windows can refuse to delete an open file.
        e = file->Close();
        file.reset();
        fs.Remove(path);
        return e;
    }
    CFsError e;
    e.kind = CFsError::EKind::exists;
    return e;
}
