// The memo file shared by two PCs through a sync service: what this PC
// read or wrote is remembered, an outside change is read again, and a save
// never replaces a version it has not seen without keeping it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "records/record_list.h"
#include "store/data_file.h"
#include "store/record_files.h"
#include "tests/support/fake_clock.h"
#include "tests/support/flaky_file_system.h"
#include "tests/support/memo_texts.h"
#include "tests/support/temp_dir.h"

namespace {

// Each test starts with "ours" and "shared" on disk and already read through file, which makes
// that version the known one. The tests then change the file from outside and check three things
// against the known version: MayHaveChanged, the quick look that misses a change keeping size and
// time; Follow, which goes by the content; and the save, which must keep an unseen version as a
// conflict copy.
class SyncedDataFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(dir.File("SAMPLE"));
        WriteFileBytes(path, EncodeRecordList(Memos({"ours", "shared"})));
        file = std::make_unique<CDataFile>(fs, path, dir.File("SAMPLE/Sample.tnd"), nullptr, &clock);
        // The outcome loaded, as opposed to loadedSample, shows that the memos came from path.
        ASSERT_EQ(ReadMemoFile(*file, memos).outcome, CLoadResult::EOutcome::loaded);
    }
    // What the other PC's save leaves, as a sync service brings it: a new
    // file renamed over the old one.
    void OtherPcSaves(std::initializer_list<const char*> texts) {
        WriteFileBytes(path + ".sync", EncodeRecordList(Memos(texts)));
        // A failed ASSERT leaves only this helper, so the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(std::rename((path + ".sync").c_str(), path.c_str()), 0);
    }
    // Sets the file's modification time, to the nanosecond.
    void SetTime(const struct timespec& t) {
        // utimensat takes the access time first and the modification time second; both get the
        // same value.
        const struct timespec times[2] = {t, t};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    struct timespec TimeOf() {
        struct stat st;
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // return one.
        EXPECT_EQ(::stat(path.c_str(), &st), 0);
        return st.st_mtim;
    }
    // What Follow reads, or "-" when it reads nothing to show.
    std::string Followed() {
        std::vector<CMemoData> read;
        // The result of Follow decides, not whether read is empty, so a list without memos is not
        // mistaken for nothing to show.
        if (!file->Follow([&](IByteStream& in) { read = ReadRecordList<CMemoData>(in); })) return "-";
        return Texts(read);
    }
    CFsError SaveOurs(std::initializer_list<const char*> texts) {
        // The list is kept in the fixture, so the memos stay alive while the save works with
        // pointers to them.
        memos = Memos(texts);
        return WriteMemoFile(*file, PointersTo(memos));
    }
    std::vector<std::string> ConflictCopies() {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(dir.Path())) {
            const std::string name = e.path().filename().string();
            if (name.find(".conflict-") != std::string::npos) names.push_back(name);
        }
        // A directory is listed in no fixed order. Sorted, "-2.tnd" comes before ".tnd", since "-"
        // is lower than "." in ASCII.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The order of the members matters: path is built from dir, and file is destroyed before the
    // clock, the file system and the folder it works with.
    CTempDir dir;
    std::string path = dir.File("Tacknote.tnd");
    // This moment gives the conflict copies their name: 20270115-093005.
    CFakeClock clock{CDateTime::FromParts(2027, 1, 15, 9, 30, 5)};
    CPosixFileSystem fs;
    std::unique_ptr<CDataFile> file;
    std::vector<CMemoData> memos;
};

TEST_F(SyncedDataFile, OurOwnReadsAndSavesAreNoChange) {
    EXPECT_FALSE(file->MayHaveChanged());
    EXPECT_EQ(Followed(), "-");
    ASSERT_FALSE(SaveOurs({"ours", "shared", "new"}).Failed());
    EXPECT_FALSE(file->MayHaveChanged());
    EXPECT_EQ(Followed(), "-");
    ASSERT_FALSE(SaveOurs({"ours"}).Failed());
    EXPECT_EQ(file->TakeConflictCopy(), "");
    EXPECT_EQ(ConflictCopies(), std::vector<std::string>{});
    // The write time is taken from Known itself, so this compares only what the stamp derives from
    // the bytes.
    EXPECT_EQ(file->Known(), StampOf(ReadFileBytes(path), file->Known().writeTime));
}

TEST_F(SyncedDataFile, AFileReplacedByRenameIsReadAgain) {
    ASSERT_NO_FATAL_FAILURE(OtherPcSaves({"ours", "shared", "theirs"}));
    EXPECT_TRUE(file->MayHaveChanged());
    EXPECT_EQ(Followed(), "ours;shared;theirs;");
    // Read once: the next look finds nothing new, and our next save keeps
    // no conflict copy.
    EXPECT_FALSE(file->MayHaveChanged());
    EXPECT_EQ(Followed(), "-");
    ASSERT_FALSE(SaveOurs({"ours", "shared", "theirs", "more"}).Failed());
    EXPECT_EQ(ConflictCopies(), std::vector<std::string>{});
}

TEST_F(SyncedDataFile, SameSizeAndTimeButOtherContentIsAChange) {
    const std::string before = ReadFileBytes(path);
    const struct timespec time = TimeOf();
    // Upper case changes the bytes but not the length, and SetTime then puts the old time back.
    WriteFileBytes(path, EncodeRecordList(Memos({"OURS", "SHARED"})));
    ASSERT_NO_FATAL_FAILURE(SetTime(time));
    ASSERT_EQ(ReadFileBytes(path).size(), before.size());
    // Only reading the file tells.
    EXPECT_FALSE(file->MayHaveChanged());
    EXPECT_EQ(Followed(), "OURS;SHARED;");
}

TEST_F(SyncedDataFile, SameSizeAndTimeButOtherContentIsKeptBeforeASave) {
    const struct timespec time = TimeOf();
    const std::string theirs = EncodeRecordList(Memos({"OURS", "SHARED"}));
    WriteFileBytes(path, theirs);
    ASSERT_NO_FATAL_FAILURE(SetTime(time));
    // No Follow has run, and size and time match the known version. The save has to compare the
    // content, or it would replace their list without a copy.
    ASSERT_FALSE(SaveOurs({"ours", "shared", "new"}).Failed());
    EXPECT_EQ(ConflictCopies(), std::vector<std::string>{"Tacknote.conflict-20270115-093005.tnd"});
    EXPECT_EQ(ReadFileBytes(dir.File("Tacknote.conflict-20270115-093005.tnd")), theirs);
    EXPECT_EQ(ReadFileBytes(path), EncodeRecordList(Memos({"ours", "shared", "new"})));
}

TEST_F(SyncedDataFile, AFileDeletedAndWrittenAgainUnchangedIsNoChange) {
    const std::string before = ReadFileBytes(path);
    std::filesystem::remove(path);
    // Gone for a moment, as a sync service replaces a file: the list shown
    // stays.
    EXPECT_TRUE(file->MayHaveChanged());
    EXPECT_EQ(Followed(), "-");
    WriteFileBytes(path, before);
    // A time unlike the known one makes the quick look report a change; Follow then finds the same
    // content and has nothing to show.
    ASSERT_NO_FATAL_FAILURE(SetTime(timespec{1700000000, 0}));
    EXPECT_TRUE(file->MayHaveChanged());
    EXPECT_EQ(Followed(), "-");
    // Its new time is remembered: the quick look is quiet again.
    EXPECT_FALSE(file->MayHaveChanged());
    ASSERT_FALSE(SaveOurs({"ours"}).Failed());
    EXPECT_EQ(ConflictCopies(), std::vector<std::string>{});
}

TEST_F(SyncedDataFile, AFileDeletedAndWrittenAgainChangedIsReadAgain) {
    std::filesystem::remove(path);
    // Finding the file missing does not use up the change: whatever appears next is still compared
    // and read.
    EXPECT_EQ(Followed(), "-");
    WriteFileBytes(path, EncodeRecordList(Memos({"theirs"})));
    EXPECT_EQ(Followed(), "theirs;");
}

TEST_F(SyncedDataFile, AFileThatStaysDeletedIsWrittenWithoutACopy) {
    // With no file at path there is no unseen version to keep.
    std::filesystem::remove(path);
    ASSERT_FALSE(SaveOurs({"ours"}).Failed());
    EXPECT_EQ(ConflictCopies(), std::vector<std::string>{});
    EXPECT_EQ(ReadFileBytes(path), EncodeRecordList(Memos({"ours"})));
}

TEST_F(SyncedDataFile, ASaveOverAnUnseenVersionKeepsItAsAConflictCopyOnce) {
    ASSERT_NO_FATAL_FAILURE(OtherPcSaves({"ours", "shared", "theirs"}));
    const std::string theirs = ReadFileBytes(path);
    ASSERT_FALSE(SaveOurs({"ours", "shared", "mine"}).Failed());
    EXPECT_EQ(file->TakeConflictCopy(), dir.File("Tacknote.conflict-20270115-093005.tnd"));
    // Taking the name clears it, so each copy is reported once.
    EXPECT_EQ(file->TakeConflictCopy(), "");
    EXPECT_EQ(ReadFileBytes(dir.File("Tacknote.conflict-20270115-093005.tnd")), theirs);
    EXPECT_EQ(ReadFileBytes(path), EncodeRecordList(Memos({"ours", "shared", "mine"})));

    // A second conflict within the same second gets a name of its own.
    ASSERT_NO_FATAL_FAILURE(OtherPcSaves({"theirs again"}));
    ASSERT_FALSE(SaveOurs({"mine again"}).Failed());
    EXPECT_EQ(ConflictCopies(), (std::vector<std::string>{"Tacknote.conflict-20270115-093005-2.tnd",
                                                          "Tacknote.conflict-20270115-093005.tnd"}));
    EXPECT_EQ(ReadFileBytes(dir.File("Tacknote.conflict-20270115-093005-2.tnd")),
              EncodeRecordList(Memos({"theirs again"})));
    // And the next save of ours finds its own file.
    ASSERT_FALSE(SaveOurs({"mine at last"}).Failed());
    // The count stays at two because a save that kept a copy also makes its own file the known
    // version.
    EXPECT_EQ(ConflictCopies().size(), 2u);
}

TEST_F(SyncedDataFile, AFileCreatedWhileWeShowedTheSampleIsRead) {
    WriteFileBytes(dir.File("SAMPLE/Sample.tnd"), EncodeRecordList(Memos({"welcome"})));
    std::filesystem::remove(path);
    // A second CDataFile is needed, since file has already loaded the main file and would not fall
    // back to the sample.
    CDataFile fresh(fs, path, dir.File("SAMPLE/Sample.tnd"), nullptr, &clock);
    ASSERT_EQ(ReadMemoFile(fresh, memos).outcome, CLoadResult::EOutcome::loadedSample);
    // The missing main file is the known state here, so its absence is no change but its arrival
    // is.
    EXPECT_FALSE(fresh.MayHaveChanged());
    ASSERT_NO_FATAL_FAILURE(OtherPcSaves({"theirs"}));
    EXPECT_TRUE(fresh.MayHaveChanged());
    std::vector<CMemoData> read;
    EXPECT_TRUE(fresh.Follow([&](IByteStream& in) { read = ReadRecordList<CMemoData>(in); }));
    EXPECT_EQ(Texts(read), "theirs;");
}

TEST_F(SyncedDataFile, AHalfWrittenFileIsReadOnceItIsWhole) {
    const std::string whole = EncodeRecordList(Memos({"ours", "shared", "theirs"}));
    WriteFileBytes(path, whole.substr(0, whole.size() / 2));
    EXPECT_EQ(Followed(), "-");
    // The half file must not become the known version, so the quick look keeps reporting a change
    // until a whole list has been read.
    EXPECT_TRUE(file->MayHaveChanged());
    WriteFileBytes(path, whole);
    EXPECT_EQ(Followed(), "ours;shared;theirs;");
}

TEST_F(SyncedDataFile, AfterAFailedSaveTheOutsideChangeWaitsForOurs) {
    // With 0 the first step of writing fails, while reading still works, as the load below shows.
    CFlakyFileSystem failing(0);
    CDataFile flaky(failing, path, dir.File("SAMPLE/Sample.tnd"), nullptr, &clock);
    ASSERT_EQ(ReadMemoFile(flaky, memos).outcome, CLoadResult::EOutcome::loaded);
    memos = Memos({"ours", "shared", "mine"});
    ASSERT_TRUE(WriteMemoFile(flaky, PointersTo(memos)).Failed());
    ASSERT_NO_FATAL_FAILURE(OtherPcSaves({"theirs"}));
    std::vector<CMemoData> read;
    // The unsaved "mine" exists only in memory, and showing "theirs" now would replace it.
    EXPECT_FALSE(flaky.Follow([&](IByteStream& in) { read = ReadRecordList<CMemoData>(in); }));
    EXPECT_TRUE(read.empty());
}

TEST_F(SyncedDataFile, AConflictCopyThatCannotBeWrittenStopsTheSave) {
    // Creating, writing, flushing and closing our temporary file succeed;
    // the conflict copy is the next file made, and fails.
    CFlakyFileSystem failing(4);
    CDataFile flaky(failing, path, dir.File("SAMPLE/Sample.tnd"), nullptr, &clock);
    ASSERT_EQ(ReadMemoFile(flaky, memos).outcome, CLoadResult::EOutcome::loaded);
    ASSERT_NO_FATAL_FAILURE(OtherPcSaves({"theirs"}));
    const std::string theirs = ReadFileBytes(path);
    memos = Memos({"mine"});
    // Our temporary file is complete by now, but it may not replace path while their version has
    // no copy. The save gives up, leaves path as it was and removes both temporary files.
    EXPECT_TRUE(WriteMemoFile(flaky, PointersTo(memos)).Failed());
    EXPECT_EQ(ReadFileBytes(path), theirs);
    EXPECT_EQ(ConflictCopies(), std::vector<std::string>{});
    EXPECT_FALSE(PathExists(path + ".tmp"));
    EXPECT_FALSE(PathExists(path + ".conflict.tmp"));
}

TEST_F(SyncedDataFile, ServicesOwnCopiesBesideTheFileAreLeftAlone) {
    const std::string copy1 = EncodeRecordList(Memos({"copy one"}));
    const std::string copy2 = EncodeRecordList(Memos({"copy two"}));
    WriteFileBytes(dir.File("Tacknote (1).tnd"), copy1);
    WriteFileBytes(dir.File("Tacknote-PC2.tnd"), copy2);
    ASSERT_NO_FATAL_FAILURE(OtherPcSaves({"theirs"}));
    ASSERT_FALSE(SaveOurs({"mine"}).Failed());
    // The file at path is our own save again, and the copies beside it do not count as a change.
    EXPECT_EQ(Followed(), "-");
    EXPECT_EQ(ReadFileBytes(dir.File("Tacknote (1).tnd")), copy1);
    EXPECT_EQ(ReadFileBytes(dir.File("Tacknote-PC2.tnd")), copy2);
    EXPECT_EQ(ConflictCopies(), std::vector<std::string>{"Tacknote.conflict-20270115-093005.tnd"});
}

}  // namespace
