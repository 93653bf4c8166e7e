/*
 * Runs the new-file probe on temporary folders and on a file system that refuses, and compares the
 * names in the folder with what was there before. A probe that succeeds must leave the folder as
 * it found it, and one that fails must hand back the system's error.
 */
#include "store/folder_probe.h"

#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "tests/support/flaky_file_system.h"
#include "tests/support/temp_dir.h"

namespace {

std::set<std::string> NamesIn(const CTempDir& dir) {
    std::set<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir.Path())) names.insert(e.path().filename().string());
    return names;
}

TEST(FolderProbe, AFileIsMadeAndDeletedAndOthersFilesAreLeftAlone) {
    struct Case {
        const char* name;
        std::set<std::string> before;
    } cases[] = {
        {"empty folder", {}},
        {"the probe's name taken", {"probe.tmp", "probe-2.tmp"}},
        {"memos there", {"Tacknote.tnd"}},
    };
    for (const Case& c : cases) {
        CTempDir dir;
        // Each file's content carries its own name, so a file that was overwritten shows up even
        // when the set of names is unchanged.
        for (const std::string& name : c.before) WriteFileBytes(dir.File(name), "theirs " + name);
        CPosixFileSystem fs;
        EXPECT_FALSE(ProbeNewFile(fs, dir.Path(), "probe").Failed()) << c.name;
        // Equal sets rule out both a probe file left behind and a file of others deleted.
        EXPECT_EQ(NamesIn(dir), c.before) << c.name;
        for (const std::string& name : c.before) EXPECT_EQ(ReadFileBytes(dir.File(name)), "theirs " + name) << c.name;
    }
}

TEST(FolderProbe, AFolderThatRefusesFilesGivesTheSystemsError) {
    CTempDir dir;
    CFlakyFileSystem refusing(0);
    const CFsError e = ProbeNewFile(refusing, dir.Path(), "probe");
    EXPECT_EQ(e.kind, CFsError::EKind::other);
    EXPECT_EQ(e.code, CFlakyFileSystem::Fault().code);
    EXPECT_TRUE(NamesIn(dir).empty());

    CPosixFileSystem fs;
    EXPECT_TRUE(ProbeNewFile(fs, dir.Path() + "missing/", "probe").Failed());
}

}  // namespace
