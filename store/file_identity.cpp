/*
 * Matches files by volume and index first, then by full path with any long-path prefix removed.
 */
#include "store/file_identity.h"

#include "base/cp932.h"

namespace {

const char kLongPrefix[] = "\\\\?\\";
const char kLongUncPrefix[] = "\\\\?\\UNC\\";

bool StartsWith(const std::string& s, const char* prefix, size_t n) {
    return s.size() >= n && cp932::EqualNoCase(s.substr(0, n), std::string(prefix, n));
}

}  // namespace

std::string WithoutLongPathPrefix(const std::string& path) {
    // Tested first, since the UNC form also begins with the shorter prefix: \\?\UNC\server\share
    // becomes \\server\share, not UNC\server\share.
    if (StartsWith(path, kLongUncPrefix, sizeof kLongUncPrefix - 1))
        return "\\\\" + path.substr(sizeof kLongUncPrefix - 1);
    if (StartsWith(path, kLongPrefix, sizeof kLongPrefix - 1)) return path.substr(sizeof kLongPrefix - 1);
    return path;
}

bool IsSameFullPath(const std::string& a, const std::string& b) {
    // Two empty paths would otherwise compare equal and pass for one file.
    if (a.empty() || b.empty()) return false;
    return cp932::EqualNoCase(WithoutLongPathPrefix(a), WithoutLongPathPrefix(b));
}

bool IsSameFile(const CFileIdentity& a, const CFileIdentity& b) {
    if (a.hasFileId && b.hasFileId && a.volume == b.volume && a.index == b.index) return true;
    return IsSameFullPath(a.fullPath, b.fullPath);
}
