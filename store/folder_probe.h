// Whether new files can be made in a folder, found out by making one: the
// read-only attribute of a folder does not stop writes on Windows, while
// permissions, a read-only volume or a write-protected medium show only
// when a file is tried.
#pragma once

#include <string>

#include "store/file_system.h"

// Makes the empty file folder + name + ".tmp" (a number added when that
// name is taken) and deletes it again. The error of the attempt; Ok when a
// file could be made. name is the caller's, unique to this attempt.
CFsError ProbeNewFile(IFileSystem& fs, const std::string& folder, const std::string& name);
