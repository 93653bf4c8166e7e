// The rules by which two names are one file, apart from any file system:
// the file's own identity decides, and full paths only add matches the way
// Windows compares names.
#include "store/file_identity.h"

#include <gtest/gtest.h>

namespace {

// An identity as it is for a file that could be opened: path, volume and index are all known.
CFileIdentity Reached(const std::string& fullPath, uint64_t volume, uint64_t index) {
    CFileIdentity id;
    id.fullPath = fullPath;
    id.hasFileId = true;
    id.volume = volume;
    id.index = index;
    return id;
}

// Only the path is known. hasFileId keeps its default, and the volume and index say nothing.
CFileIdentity Unreached(const std::string& fullPath) {
    CFileIdentity id;
    id.fullPath = fullPath;
    return id;
}

// With ids on both sides, volume and index must both match and the paths are not consulted. If
// either side has no id, the full paths decide. Two empty paths are not the same file, because
// nothing is known about either.
TEST(FileIdentity, TheFileDecidesWhateverTheNamesSay) {
    const struct {
        const char* what;
        CFileIdentity a, b;
        bool same;
    } cases[] = {
        {"a hard link or a short name: other paths, one file", Reached("C:\\T\\PICT\\ms000001.bmp", 7, 42),
         Reached("C:\\T\\link.bmp", 7, 42), true},
        {"the same index on another volume", Reached("C:\\T\\PICT\\ms000001.bmp", 7, 42),
         Reached("D:\\T\\PICT\\ms000002.bmp", 8, 42), false},
        {"another file of the folder", Reached("C:\\T\\PICT\\ms000001.bmp", 7, 42),
         Reached("C:\\T\\PICT\\ms000002.bmp", 7, 43), false},
        {"one reached, one not, the same path", Reached("C:\\T\\PICT\\ms000001.bmp", 7, 42),
         Unreached("C:\\T\\PICT\\ms000001.bmp"), true},
        {"one reached, one not, another path", Reached("C:\\T\\PICT\\ms000001.bmp", 7, 42),
         Unreached("C:\\T\\PICT\\ms000009.bmp"), false},
        {"neither reached, paths in other case", Unreached("C:\\T\\PICT\\ms000001.bmp"),
         Unreached("c:\\t\\pict\\MS000001.BMP"), true},
        {"neither reached, nothing known", Unreached(""), Unreached(""), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSameFile(c.a, c.b), c.same) << c.what;
        // Swapping the arguments must not change the answer, which matters most where only one
        // side has an id.
        EXPECT_EQ(IsSameFile(c.b, c.a), c.same) << c.what << " (the other way)";
    }
}

// Case and the long-path prefix make no difference, and the UNC part of the prefix may be in lower
// case too. Case folding has to go by whole characters: 0x41 and 0x61 are "A" and "a" on their
// own, but as trail bytes they belong to two different characters.
TEST(FileIdentity, FullPathsCompareAsWindowsComparesNames) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"C:\\T\\PICT\\ms000001.bmp", "C:\\T\\PICT\\MS000001.BMP", true},
        {"\\\\?\\C:\\T\\PICT\\ms000001.bmp", "C:\\T\\PICT\\ms000001.bmp", true},
        {"\\\\?\\UNC\\server\\share\\a.bmp", "\\\\server\\share\\a.bmp", true},
        {"\\\\?\\unc\\server\\share\\a.bmp", "\\\\SERVER\\share\\A.bmp", true},
        {"\\\\?\\C:\\a.bmp", "\\\\?\\C:\\b.bmp", false},
        // Double-byte names: a trail byte is part of its character, not a
        // letter to fold ("ア" 83 41 and "ヂ" 83 61).
        {"C:\\メモ\\ア.bmp", "C:\\メモ\\ヂ.bmp", false},
        {"C:\\表\\a.bmp", "C:\\表\\A.BMP", true},
        {"", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSameFullPath(c.a, c.b), c.same) << c.a << " | " << c.b;
}

// For a network path the prefix is replaced by two backslashes, not just cut off, or the server
// name would lose its own.
TEST(FileIdentity, TheLongPathPrefixComesOff) {
    EXPECT_EQ(WithoutLongPathPrefix("\\\\?\\C:\\T\\a.bmp"), "C:\\T\\a.bmp");
    EXPECT_EQ(WithoutLongPathPrefix("\\\\?\\UNC\\srv\\share\\a.bmp"), "\\\\srv\\share\\a.bmp");
    // Two leading backslashes alone are no prefix, so a plain network path stays as it is.
    EXPECT_EQ(WithoutLongPathPrefix("\\\\srv\\share\\a.bmp"), "\\\\srv\\share\\a.bmp");
    // Text that is shorter than the prefix comes back unchanged.
    EXPECT_EQ(WithoutLongPathPrefix("\\\\?"), "\\\\?");
}

}  // namespace
