/*
 * Finds the file name and its last dot in one forward pass, then cuts the path at those offsets.
 */
#include "base/path_split.h"

#include "base/cp932.h"

CWinPathParts SplitWinPath(const std::string& path) {
    CWinPathParts parts;
    size_t start = 0;
    if (path.size() >= 2 && path[1] == ':') {
        parts.drive = path.substr(0, 2);
        start = 2;
    }
    size_t nameStart = start;
    size_t dot = std::string::npos;
    for (size_t i = start; i < path.size(); i += cp932::CharLen(path, i)) {
        if (path[i] == '\\' || path[i] == '/') {
            nameStart = i + 1;
            // A dot seen so far belonged to a folder: "C:\a.b\c" has no extension.
            dot = std::string::npos;
        } else if (path[i] == '.') {
            dot = i;
        }
    }
    parts.folder = path.substr(start, nameStart - start);
    // Without a dot the name runs to the end and ext is empty.
    size_t nameEnd = dot == std::string::npos ? path.size() : dot;
    parts.name = path.substr(nameStart, nameEnd - nameStart);
    parts.ext = path.substr(nameEnd);
    return parts;
}
