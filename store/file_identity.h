// Whether two names lead to one file. The file decides: when both could be
// reached, by its volume and index. Their full paths, compared as Windows
// compares names (ASCII letters in either case, the "\\?\" prefix saying
// nothing), only ever add a match, for a name whose file cannot be reached.
// A file is thus never taken for another because of how it is spelled.
#pragma once

#include <string>

#include "store/file_system.h"

bool IsSameFile(const CFileIdentity& a, const CFileIdentity& b);

// Equal full paths in Windows' sense. Empty paths are never equal.
bool IsSameFullPath(const std::string& a, const std::string& b);

// The path without a leading "\\?\" (and "\\?\UNC\" as the "\\" it stands for).
std::string WithoutLongPathPrefix(const std::string& path);
