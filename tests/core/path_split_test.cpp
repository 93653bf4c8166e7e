/*
 * Checks how a Windows path is cut into drive, folder, name and extension, and that the four parts
 * joined give the path back byte for byte.
 */
#include "base/path_split.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitWinPath, PartsAndRoundTrip) {
    struct Row {
        const char* path;
        const char* drive;
        const char* folder;
        const char* name;
        const char* ext;
    };
    // In code page 932, 表 and ソ end in byte 0x5C and must not be cut there. The last dot after the
    // last separator starts the extension, so "a.b\\c" has none and "file.tar.gz" has ".gz".
    const Row rows[] = {
        {"C:\\a\\b.txt", "C:", "\\a\\", "b", ".txt"},
        {"C:\\表", "C:", "\\", "表", ""},
        {"ソ\\x.y.z", "", "ソ\\", "x.y", ".z"},
        {"C:\\ソフト\\表.doc", "C:", "\\ソフト\\", "表", ".doc"},
        {"\\\\srv\\share\\f", "", "\\\\srv\\share\\", "f", ""},
        {"a.b\\c", "", "a.b\\", "c", ""},
        {"dir/file.tar.gz", "", "dir/", "file.tar", ".gz"},
        {"C:", "C:", "", "", ""},
        {"C:x.bmp", "C:", "", "x", ".bmp"},
        {"", "", "", "", ""},
    };
    for (const Row& row : rows) {
        CWinPathParts parts = SplitWinPath(row.path);
        EXPECT_EQ(parts.drive, row.drive) << row.path;
        EXPECT_EQ(parts.folder, row.folder) << row.path;
        EXPECT_EQ(parts.name, row.name) << row.path;
        EXPECT_EQ(parts.ext, row.ext) << row.path;
        EXPECT_EQ(parts.drive + parts.folder + parts.name + parts.ext, row.path);
    }
}

}  // namespace
