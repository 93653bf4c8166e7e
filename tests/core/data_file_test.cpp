/*
 * Saves and loads memo and style files through CDataFile in a temporary folder, then checks both
 * the returned result and what is left on disk. A CDataFile remembers how its load went, and a
 * later save through the same object depends on it: after an unreadable file the old bytes are
 * moved aside first, and after a file that could not be opened the save is refused. Tests that
 * load and then save therefore keep one object for both. Errors come from file permissions or from
 * CFlakyFileSystem, which fails at a chosen step or denies a chosen path.
 */
#include "store/data_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "records/record_list.h"
#include "store/record_files.h"
#include "tests/support/byte_builder.h"
#include "tests/support/flaky_file_system.h"
#include "tests/support/memo_texts.h"
#include "tests/support/temp_dir.h"

namespace {

// Each test gets its own temporary folder with an empty SAMPLE folder in it, so FolderNames()
// lists "SAMPLE" even when nothing was saved.
class DataFiles : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(dir.File("SAMPLE")); }

    static std::vector<const CMemoData*> Pointers(const std::vector<CMemoData>& memos) { return PointersTo(memos); }
    // The bytes a save of these memos writes.
    std::string FileOf(const std::vector<CMemoData>& memos) {
        // Saving elsewhere keeps the fixture's folder untouched. The bytes come from the writer
        // under test, so comparing with them shows which memos were saved, not that the format is
        // right.
        CTempDir other;
        CPosixFileSystem posix;
        CDataFile file(posix, other.File("f"), other.File("s"));
        EXPECT_FALSE(WriteMemoFile(file, Pointers(memos)).Failed());
        return ReadFileBytes(other.File("f"));
    }
    std::vector<std::string> FolderNames() {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(dir.Path())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    CTempDir dir;
    // Built from dir, so it has to stay declared after it: members are initialised in declaration
    // order.
    CDataFolder data{dir.Path()};
};

TEST_F(DataFiles, FirstRunReadsTheSamplesAndWritesNothingUntilTheFirstSave) {
    WriteFileBytes(dir.File("SAMPLE/Sample.tnd"), FileOf(Memos({"ようこそ", "二枚目"})));
    CStyleList sampleStyles({DefaultStyle()});
    {
        CPosixFileSystem posix;
        CDataFile file(posix, dir.File("SAMPLE/Sample.stl"), dir.File("none"));
        ASSERT_FALSE(WriteStyleFile(file, sampleStyles).Failed());
    }
    CPosixFileSystem fs;
    CDataFile memoFile = MemoFile(fs, data);
    CDataFile styleFile = StyleFile(fs, data);
    std::vector<CMemoData> memos;
    CStyleList styles;
    EXPECT_EQ(ReadMemoFile(memoFile, memos).outcome, CLoadResult::EOutcome::loadedSample);
    EXPECT_EQ(ReadStyleFile(styleFile, styles).outcome, CLoadResult::EOutcome::loadedSample);
    EXPECT_EQ(Texts(memos), "ようこそ;二枚目;");
    ASSERT_EQ(styles.Count(), 1u);
    EXPECT_EQ(styles.At(0), DefaultStyle());
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"SAMPLE"});

    memos.push_back(Memos({"new"})[0]);
    ASSERT_FALSE(WriteMemoFile(memoFile, Pointers(memos)).Failed());
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"SAMPLE", "Tacknote.tnd"}));
    EXPECT_EQ(ReadFileBytes(dir.File("Tacknote.tnd")), FileOf(memos));
    EXPECT_EQ(ReadFileBytes(dir.File("SAMPLE/Sample.tnd")), FileOf(Memos({"ようこそ", "二枚目"})));
}

TEST_F(DataFiles, NoFilesAtAllGiveEmptyLists) {
    CPosixFileSystem fs;
    CDataFile memoFile = MemoFile(fs, data);
    // The vector starts with a memo in it to show that a load clears old contents even when there
    // is no file.
    std::vector<CMemoData> memos = Memos({"stale"});
    CLoadResult result = ReadMemoFile(memoFile, memos);
    EXPECT_EQ(result.outcome, CLoadResult::EOutcome::noFile);
    EXPECT_FALSE(result.UnknownSchema());
    EXPECT_TRUE(memos.empty());
}

TEST_F(DataFiles, AnEmptyListSavesAsTwoZeroBytesAndLoadsBackQuietly) {
    CPosixFileSystem fs;
    CDataFile memoFile = MemoFile(fs, data);
    ASSERT_FALSE(WriteMemoFile(memoFile, {}).Failed());
    // The two bytes are the record count, 0. Such a file is a real, empty list, so loading it
    // gives loaded and not noFile, and an emptied list is not mistaken for a first run.
    EXPECT_EQ(Hex(ReadFileBytes(dir.File("Tacknote.tnd"))), "00 00");
    CDataFile again = MemoFile(fs, data);
    std::vector<CMemoData> memos;
    CLoadResult result = ReadMemoFile(again, memos);
    EXPECT_EQ(result.outcome, CLoadResult::EOutcome::loaded);
    EXPECT_FALSE(result.UnknownSchema());
    EXPECT_TRUE(memos.empty());
}

// One save without a fault counts the steps, then the save is repeated with the fault moved along:
// failAt 0 fails the first step, steps - 1 the last. Both parts must save the same memos, or the
// count would not match.
TEST_F(DataFiles, AFailureAtAnyStepLeavesThePreviousFileByteIdentical) {
    const std::string previous = FileOf(Memos({"old one", "old two"}));
    // Long enough that the archive hands the stream three blocks.
    std::vector<CMemoData> next = Memos({std::string(2 * CArchive::kBufferSize + 808, 'n').c_str(), "x"});
    int steps = 0;
    {
        WriteFileBytes(dir.File("Tacknote.tnd"), previous);
        CFlakyFileSystem counting;
        CDataFile file = MemoFile(counting, data);
        ASSERT_FALSE(WriteMemoFile(file, Pointers(next)).Failed());
        steps = counting.StepsTaken();
        ASSERT_GT(steps, 5);  // create, three buffer writes, flush, close, replace
    }
    for (int failAt = 0; failAt < steps; ++failAt) {
        // Put back before each pass, so that no pass inherits damage from the one before.
        WriteFileBytes(dir.File("Tacknote.tnd"), previous);
        CFlakyFileSystem flaky(failAt);
        CDataFile file = MemoFile(flaky, data);
        CFsError e = WriteMemoFile(file, Pointers(next));
        EXPECT_TRUE(e.Failed()) << failAt;
        EXPECT_EQ(e.code, 28u) << failAt;
        EXPECT_EQ(ReadFileBytes(dir.File("Tacknote.tnd")), previous) << failAt;
        // No half-written temporary file may stay behind, even when closing or replacing is the
        // step that failed.
        EXPECT_EQ(FolderNames(), (std::vector<std::string>{"SAMPLE", "Tacknote.tnd"})) << failAt;
    }
}

// On POSIX a rename over a file needs write permission on the folder, not on the file, so
// replacing by rename alone would succeed here. The save has to notice the read-only file itself
// and report EACCES.
TEST_F(DataFiles, AReadOnlyDataFileIsNeverReplaced) {
    const std::string previous = FileOf(Memos({"kept"}));
    WriteFileBytes(dir.File("Tacknote.tnd"), previous);
    std::filesystem::permissions(dir.File("Tacknote.tnd"), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::group_read |
                                                               std::filesystem::perms::others_read);
    CPosixFileSystem fs;
    CDataFile file = MemoFile(fs, data);
    std::vector<CMemoData> memos;
    ASSERT_EQ(ReadMemoFile(file, memos).outcome, CLoadResult::EOutcome::loaded);
    memos.push_back(Memos({"new"})[0]);
    const CFsError e = WriteMemoFile(file, Pointers(memos));
    EXPECT_TRUE(e.Failed());
    EXPECT_EQ(e.code, static_cast<uint32_t>(EACCES));
    EXPECT_EQ(ReadFileBytes(dir.File("Tacknote.tnd")), previous);
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"SAMPLE", "Tacknote.tnd"}));
}

// The load ignores the leftover temporary file and still gives the old memo. The leftover does not
// block the next save either, and is gone after it.
TEST_F(DataFiles, ASaveCutOffLeavesTheOldFileAndTheNextSaveCleansUp) {
    const std::string previous = FileOf(Memos({"old"}));
    WriteFileBytes(dir.File("Tacknote.tnd"), previous);
    WriteFileBytes(dir.File("Tacknote.tnd.tmp"), "half a save");  // the process died here
    CPosixFileSystem fs;
    CDataFile file = MemoFile(fs, data);
    std::vector<CMemoData> memos;
    EXPECT_EQ(ReadMemoFile(file, memos).outcome, CLoadResult::EOutcome::loaded);
    EXPECT_EQ(Texts(memos), "old;");
    ASSERT_FALSE(WriteMemoFile(file, Pointers(memos)).Failed());
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"SAMPLE", "Tacknote.tnd"}));
}

TEST_F(DataFiles, AnUnreadableFileSurvivesTheNextSaveUnderItsAsideName) {
    // U16(1) announces one record, and three of the entries then go wrong at its class: the schema
    // number, the name, or an index that refers to no class read so far. The other is a valid file
    // stopped after 40 bytes.
    const std::string memoFiles[] = {
        CBytes().U16(1).NewClass(5, "CMemoWnd").Zeros(300),  // unknown schema
        FileOf(Memos({"cut short"})).substr(0, 40),          // truncated
        CBytes().U16(1).NewClass(4, "CNote").Zeros(300),     // bad class
        CBytes().U16(1).U16(7),                              // bad index
    };
    for (const std::string& bytes : memoFiles) {
        CTempDir folder;
        CDataFolder where(folder.Path());
        WriteFileBytes(folder.File("Tacknote.tnd"), bytes);
        // With the plain aside name taken, the save must pick "-2" and not overwrite what an
        // earlier failure left.
        WriteFileBytes(folder.File("Tacknote.unreadable.tnd"), "an earlier one");
        CPosixFileSystem fs;
        CDataFile file = MemoFile(fs, where);
        std::vector<CMemoData> memos;
        CLoadResult result = ReadMemoFile(file, memos);
        EXPECT_EQ(result.outcome, CLoadResult::EOutcome::unreadable);
        // bytes is a reference into memoFiles, so comparing addresses picks out the first entry,
        // the one with the unknown schema. Looping by value would make this false for all four.
        EXPECT_EQ(result.UnknownSchema(), &bytes == &memoFiles[0]);
        EXPECT_TRUE(memos.empty());
        EXPECT_EQ(ReadFileBytes(folder.File("Tacknote.tnd")), bytes);  // nothing written on load

        std::vector<CMemoData> fresh = Memos({"new memo"});
        ASSERT_FALSE(WriteMemoFile(file, Pointers(fresh)).Failed());
        EXPECT_EQ(file.SetAsidePath(), where.DataFolder() + "Tacknote.unreadable-2.tnd");
        EXPECT_EQ(ReadFileBytes(folder.File("Tacknote.unreadable-2.tnd")), bytes);
        EXPECT_EQ(ReadFileBytes(folder.File("Tacknote.unreadable.tnd")), "an earlier one");
        EXPECT_EQ(ReadFileBytes(folder.File("Tacknote.tnd")), FileOf(fresh));

        // Only the first save sets the file aside.
        ASSERT_FALSE(WriteMemoFile(file, Pointers(fresh)).Failed());
        EXPECT_FALSE(PathExists(folder.File("Tacknote.unreadable-3.tnd")));
    }
}

TEST_F(DataFiles, WhenTheAsideRenameFailsNothingIsWritten) {
    const std::string bytes = CBytes().U16(1).NewClass(9, "CMemoWnd").Zeros(300);
    WriteFileBytes(dir.File("Tacknote.tnd"), bytes);
    // Step 0 is the first one to fail, and the damaged file has to be moved away before anything
    // new takes its name. If the save went on after this failure, it would replace the only copy
    // of those bytes.
    CFlakyFileSystem flaky(0);
    CDataFile file = MemoFile(flaky, data);
    std::vector<CMemoData> memos;
    ReadMemoFile(file, memos);
    std::vector<CMemoData> fresh = Memos({"new"});
    EXPECT_TRUE(WriteMemoFile(file, Pointers(fresh)).Failed());
    EXPECT_EQ(ReadFileBytes(dir.File("Tacknote.tnd")), bytes);
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"SAMPLE", "Tacknote.tnd"}));
}

// The sample is present to show that a data file which exists but cannot be opened does not lead
// to the sample being loaded. The object stays Unread(), and that blocks later saves.
TEST_F(DataFiles, AFileThatStaysClosedIsNeitherAFirstRunNorReplaced) {
    const std::string mine = FileOf(Memos({"mine"}));
    WriteFileBytes(dir.File("Tacknote.tnd"), mine);
    WriteFileBytes(dir.File("SAMPLE/Sample.tnd"), FileOf(Memos({"sample"})));
    CFlakyFileSystem fs;
    fs.deniedPath = data.DataPath(EDataKind::memoFile);
    int attempts = 0;
    // Asked after a failed open whether to try again. It gets 1 to 4 and answers true, then 5 and
    // answers false, so attempts ends at 5.
    CDataFile file(fs, data.DataPath(EDataKind::memoFile), data.DataPath(EDataKind::sampleMemoFile), [&](int attempt) {
        attempts = attempt;
        return attempt < 5;
    });
    std::vector<CMemoData> memos;
    CLoadResult result = ReadMemoFile(file, memos);
    EXPECT_EQ(result.outcome, CLoadResult::EOutcome::notOpened);
    EXPECT_EQ(result.openError.code, CFlakyFileSystem::Fault().code);
    EXPECT_FALSE(result.UnknownSchema());
    EXPECT_EQ(attempts, 5);
    EXPECT_TRUE(memos.empty());
    EXPECT_TRUE(file.Unread());

    // Nothing is written over the file that was never read, nor beside it.
    fs.deniedPath.clear();
    // The path can be opened again by now, so it is the remembered failed load that refuses this
    // save.
    EXPECT_TRUE(WriteMemoFile(file, Pointers(Memos({"new"}))).Failed());
    // A refused save does not count as a failed one: the call returns an error, but this flag
    // stays false.
    EXPECT_FALSE(file.LastSaveFailed());
    EXPECT_EQ(ReadFileBytes(dir.File("Tacknote.tnd")), mine);
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"SAMPLE", "Tacknote.tnd"}));
}

TEST_F(DataFiles, AFileHeldForAMomentIsReadOnceItIsLetGo) {
    WriteFileBytes(dir.File("Tacknote.stl"), "");
    {
        CPosixFileSystem posix;
        CDataFile writer = StyleFile(posix, data);
        ASSERT_FALSE(WriteStyleFile(writer, CStyleList({DefaultStyle()})).Failed());
    }
    CFlakyFileSystem fs;
    fs.deniedPath = data.DataPath(EDataKind::styleFile);
    std::vector<int> attempts;
    CDataFile file(fs, data.DataPath(EDataKind::styleFile), data.DataPath(EDataKind::sampleStyleFile),
                   [&](int attempt) {
                       attempts.push_back(attempt);
                       // Clearing the path during call 3 lets the next try succeed, so there is no
                       // call 4. It works because file uses this fs object and not a copy.
                       if (attempt == 3) fs.deniedPath.clear();  // the other program lets go
                       return true;
                   });
    CStyleList styles;
    EXPECT_EQ(ReadStyleFile(file, styles).outcome, CLoadResult::EOutcome::loaded);
    EXPECT_EQ(attempts, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(styles.Count(), 1u);
    EXPECT_FALSE(file.Unread());
    EXPECT_FALSE(WriteStyleFile(file, styles).Failed());
}

// Waiting is for a file that exists but is held. A missing one is reported at once, and the object
// is not left Unread(), which would block the first save.
TEST_F(DataFiles, AMissingFileIsNotWaitedFor) {
    CPosixFileSystem fs;
    int attempts = 0;
    CDataFile file(fs, data.DataPath(EDataKind::memoFile), data.DataPath(EDataKind::sampleMemoFile), [&](int) {
        ++attempts;
        return true;
    });
    std::vector<CMemoData> memos;
    EXPECT_EQ(ReadMemoFile(file, memos).outcome, CLoadResult::EOutcome::noFile);
    EXPECT_EQ(attempts, 0);
    EXPECT_FALSE(file.Unread());
}

// The flag follows the latest save: false before the first, true after a failure, false again
// after a success.
TEST_F(DataFiles, TheLastSaveSaysWhetherItFailed) {
    namespace fs = std::filesystem;
    CPosixFileSystem posix;
    CDataFile file = MemoFile(posix, data);
    EXPECT_FALSE(file.LastSaveFailed());
    ASSERT_FALSE(WriteMemoFile(file, Pointers(Memos({"a"}))).Failed());
    fs::permissions(dir.File("Tacknote.tnd"), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_TRUE(WriteMemoFile(file, Pointers(Memos({"b"}))).Failed());
    EXPECT_TRUE(file.LastSaveFailed());
    fs::permissions(dir.File("Tacknote.tnd"), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(WriteMemoFile(file, Pointers(Memos({"b"}))).Failed());
    EXPECT_FALSE(file.LastSaveFailed());
}

TEST_F(DataFiles, AnUnreadableSampleIsNeverSetAside) {
    WriteFileBytes(dir.File("SAMPLE/Sample.stl"), "\x01");
    CPosixFileSystem fs;
    CDataFile file = StyleFile(fs, data);
    CStyleList styles;
    EXPECT_EQ(ReadStyleFile(file, styles).outcome, CLoadResult::EOutcome::unreadable);
    // The sample is not the file being saved to, so its damage neither blocks the save nor calls
    // for a rename.
    ASSERT_FALSE(WriteStyleFile(file, CStyleList({DefaultStyle()})).Failed());
    EXPECT_EQ(ReadFileBytes(dir.File("SAMPLE/Sample.stl")), "\x01");
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"SAMPLE", "Tacknote.stl"}));
}

}  // namespace
