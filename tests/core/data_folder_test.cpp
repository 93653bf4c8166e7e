/*
 * Checks the paths that CDataFolder builds from its base folder, and how ExpandExeDir() puts that
 * folder in place of a placeholder.
 */
#include "store/data_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(DataFolder, PathsOfEachKind) {
    CDataFolder data("C:\\T\\");
    const char* expected[] = {
        "C:\\T\\Tacknote.tnd", "C:\\T\\Tacknote.stl",       "C:\\T\\Tacknote.txt",       "C:\\T\\PICT\\",
        "C:\\T\\SOUND\\",      "C:\\T\\SAMPLE\\Sample.tnd", "C:\\T\\SAMPLE\\Sample.stl", "C:\\T\\SAMPLE\\Sample.txt",
    };
    // The index is cast to a kind, so expected has to follow the numeric order of EDataKind.
    for (int kind = 0; kind < 8; ++kind) EXPECT_EQ(data.DataPath(static_cast<EDataKind>(kind)), expected[kind]);
    EXPECT_EQ(data.MediaFolder(EMediaKind::picture), "C:\\T\\PICT\\");
    EXPECT_EQ(data.MediaFolder(EMediaKind::sound), "C:\\T\\SOUND\\");
}

// The placeholder counts only at the very start and in capitals. Trailing blanks and tabs are
// dropped, leading ones kept. In CP932 the second byte of 表 is a backslash.
TEST(DataFolder, ExpandExeDir) {
    CDataFolder data("C:\\表\\");
    struct Case {
        const char* path;
        const char* expanded;
    } cases[] = {
        {"%EXEDIR%SOUND\\x.wav   ", "C:\\表\\SOUND\\x.wav"},
        {"%exedir%x", "%exedir%x"},
        {"    ", ""},
        {"", ""},
        {"%EXEDIR%", "C:\\表\\"},
        {"C:\\y.bmp\t", "C:\\y.bmp"},
        {" %EXEDIR%a", " %EXEDIR%a"},
    };
    for (const Case& c : cases) EXPECT_EQ(data.ExpandExeDir(c.path), c.expanded) << c.path;
}

}  // namespace
