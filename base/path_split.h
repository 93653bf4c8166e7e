// A Windows path taken apart the way the C run-time's _splitpath does, but
// lead-byte aware: the trail byte 0x5C of "表" or "ソ" is not a separator.
#pragma once

#include <string>

struct CWinPathParts {
    std::string drive;   // "C:" or empty
    std::string folder;  // up to and including the last '\' or '/'
    std::string name;    // without the extension
    std::string ext;     // from the last '.' of the file name on
};

// Concatenating the four parts gives the path back.
CWinPathParts SplitWinPath(const std::string& path);
