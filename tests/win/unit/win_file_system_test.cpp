// The Win32 file system under the data-file code: create-new, replace with
// write-through, rename that never replaces, folder listing, and a save
// that goes wrong leaving the old file.
#include "store/win/win_file_system.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

#include "framework/handles.h"
#include "store/file_identity.h"
#include "store/media_files.h"
#include "store/record_files.h"
#include "store/win/folder_watch.h"
#include "kit.h"
#include "memo_files.h"

namespace {

class WinFiles : public ::testing::Test {
protected:
    void SetUp() override {
        char temp[MAX_PATH];
        ::GetTempPathA(MAX_PATH, temp);
        // The process id and the test's name keep runs at the same time apart:
        // AppendNeverTruncates in process 1234 works in "tn-files-1234-AppendNeverTruncates\". The
        // final backslash lets names be appended directly.
        folder = std::string(temp) + "tn-files-" + std::to_string(::GetCurrentProcessId()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "\\";
        ASSERT_TRUE(::CreateDirectoryA(folder.c_str(), nullptr));
    }
    // Clears the folder and one level of folders below it, which is as deep as these tests go.
    // Handles a test holds are its locals, closed before this runs, so they do not stand in the
    // way of the deletes.
    void TearDown() override {
        std::vector<CFolderEntry> entries;
        fs.ListFolder(folder, entries);
        for (const CFolderEntry& e : entries) {
            if (e.isFolder) {
                std::vector<CFolderEntry> inner;
                fs.ListFolder(folder + e.name + "\\", inner);
                for (const CFolderEntry& i : inner) ::DeleteFileA((folder + e.name + "\\" + i.name).c_str());
                ::RemoveDirectoryA((folder + e.name).c_str());
            } else {
                ::DeleteFileA((folder + e.name).c_str());
            }
        }
        ::RemoveDirectoryA(folder.c_str());
    }
    // Writes through CreateNew, so a path already taken fails and the old bytes stay.
    CFsError Write(const std::string& path, const std::string& bytes) {
        std::unique_ptr<IWriteFile> file;
        CFsError e = fs.CreateNew(path, file);
        if (e.Failed()) return e;
        file->Write(bytes.data(), bytes.size());
        e = file->Flush();
        CFsError closed = file->Close();
        // The file is closed even when the flush failed, and the flush's error is reported first
        // because it came first.
        return e.Failed() ? e : closed;
    }
    std::string Read(const std::string& path) {
        std::unique_ptr<IByteStream> file;
        // A marker and not an empty string, so a missing file differs from an empty one.
        if (fs.OpenRead(path, file).Failed()) return "<none>";
        std::string bytes(static_cast<size_t>(file->Remaining()), '\0');
        // Cut to what was really read, so a short read shows up as a shorter text.
        bytes.resize(file->Read(&bytes[0], bytes.size()));
        return bytes;
    }

    CWinFileSystem fs;
    std::string folder;
};

TEST_F(WinFiles, CreateNewReplaceAndRenameNew) {
    ASSERT_FALSE(Write(folder + "a.txt", "one").Failed());
    EXPECT_EQ(Write(folder + "a.txt", "two").kind, CFsError::EKind::exists);
    ASSERT_FALSE(Write(folder + "b.txt", "bee").Failed());
    // The refused rename must leave b.txt where it is, since the replace below still needs it as
    // its source.
    EXPECT_EQ(fs.RenameNew(folder + "b.txt", folder + "a.txt").kind, CFsError::EKind::exists);
    EXPECT_FALSE(fs.Replace(folder + "b.txt", folder + "a.txt").Failed());
    EXPECT_EQ(Read(folder + "a.txt"), "bee");
    EXPECT_FALSE(fs.FileExists(folder + "b.txt"));
    std::unique_ptr<IByteStream> missing;
    EXPECT_EQ(fs.OpenRead(folder + "b.txt", missing).kind, CFsError::EKind::notFound);
    EXPECT_TRUE(fs.FolderExists(folder));
    // A folder does not count as a file, though the path exists.
    EXPECT_FALSE(fs.FileExists(folder));
}

// Another program holding the memo file open, as a backup or a virus
// scanner does for a moment.
CFileHandle HoldOpen(const std::string& path) {
    // Even with every kind of sharing allowed, delete included, the open handle keeps the file
    // from being replaced. The two tests that follow depend on that.
    return CFileHandle(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, 0, nullptr));
}

TEST_F(WinFiles, AReplaceWaitsForAReaderOfTheTargetToLetGo) {
    // Declared before the file system, whose pause function refers to it.
    CFileHandle reader;
    int pauses = 0;
    // The pause function is called between attempts, so letting go of the reader here makes the
    // next attempt the first that can work. No real time has to pass.
    CWinFileSystem patient([&](int) {
        ++pauses;
        reader.Reset();
    });
    ASSERT_FALSE(Write(folder + "memo.tnd", "old").Failed());
    ASSERT_FALSE(Write(folder + "memo.tnd.tmp", "new").Failed());
    reader = HoldOpen(folder + "memo.tnd");
    ASSERT_TRUE(reader);
    EXPECT_FALSE(patient.Replace(folder + "memo.tnd.tmp", folder + "memo.tnd").Failed());
    EXPECT_EQ(Read(folder + "memo.tnd"), "new");
    EXPECT_FALSE(fs.FileExists(folder + "memo.tnd.tmp"));
    // One failed attempt, one pause, then success.
    EXPECT_EQ(pauses, 1);
}

TEST_F(WinFiles, AReplaceGivesUpOnATargetHeldThroughout) {
    int pauses = 0;
    CWinFileSystem patient([&](int) { ++pauses; });
    ASSERT_FALSE(Write(folder + "memo.tnd", "old").Failed());
    ASSERT_FALSE(Write(folder + "memo.tnd.tmp", "new").Failed());
    CFileHandle reader = HoldOpen(folder + "memo.tnd");
    ASSERT_TRUE(reader);
    const CFsError e = patient.Replace(folder + "memo.tnd.tmp", folder + "memo.tnd");
    EXPECT_TRUE(e.Failed());
    EXPECT_NE(e.code, 0u);
    // There is a pause between attempts but none after the last: 5 attempts would give 4 pauses.
    EXPECT_EQ(pauses, CWinFileSystem::kReplaceAttempts - 1);
    reader.Reset();
    EXPECT_EQ(Read(folder + "memo.tnd"), "old");
}

TEST_F(WinFiles, AReplaceThatCannotWorkIsNotTriedAgain) {
    int pauses = 0;
    CWinFileSystem patient([&](int) { ++pauses; });
    // The source is missing, which waiting cannot change, so the error comes back at once.
    EXPECT_EQ(patient.Replace(folder + "missing.tmp", folder + "memo.tnd").kind, CFsError::EKind::notFound);
    EXPECT_EQ(pauses, 0);
}

TEST_F(WinFiles, AReadOnlyTargetIsNotReplaced) {
    ASSERT_FALSE(Write(folder + "memo.tnd", "old").Failed());
    ASSERT_FALSE(Write(folder + "memo.tnd.tmp", "new").Failed());
    // Taken off again at the end of the test, because DeleteFileA in TearDown refuses a read-only
    // file.
    ASSERT_TRUE(::SetFileAttributesA((folder + "memo.tnd").c_str(), FILE_ATTRIBUTE_READONLY));
    const CFsError e = fs.Replace(folder + "memo.tnd.tmp", folder + "memo.tnd");
    EXPECT_EQ(e.code, static_cast<uint32_t>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(Read(folder + "memo.tnd"), "old");
    // The new bytes survive in the temporary file when the replace fails, so neither version is
    // lost.
    EXPECT_EQ(Read(folder + "memo.tnd.tmp"), "new");
    ::SetFileAttributesA((folder + "memo.tnd").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WinFiles, EverySpellingOfAFileIsThatFile) {
    ASSERT_TRUE(::CreateDirectoryA((folder + "PICT").c_str(), nullptr));
    ASSERT_FALSE(Write(folder + "PICT\\ms000001.bmp", "one").Failed());
    ASSERT_FALSE(Write(folder + "PICT\\ms000002.bmp", "two").Failed());
    const CFileIdentity file = fs.Identify(folder + "PICT\\ms000001.bmp");
    // Makes sure that the comparisons below rest on the file's id and not on how its path is
    // written.
    ASSERT_TRUE(file.hasFileId);
    // In order: a trailing dot, which Win32 drops; a forward slash; a doubled backslash; the
    // prefix that turns path parsing off; a step through the current folder; and other letter
    // case. Comparing the strings would call each of them a different file.
    const std::string spellings[] = {
        folder + "PICT\\ms000001.bmp.",   folder + "PICT/ms000001.bmp",
        folder + "PICT\\\\ms000001.bmp",  "\\\\?\\" + folder + "PICT\\ms000001.bmp",
        folder + "PICT\\.\\ms000001.bmp", folder + "pict\\MS000001.BMP",
    };
    for (const std::string& name : spellings) EXPECT_TRUE(IsSameFile(file, fs.Identify(name))) << name;
    EXPECT_FALSE(IsSameFile(file, fs.Identify(folder + "PICT\\ms000002.bmp")));
    // This name has no file behind it, and must not match one that exists.
    EXPECT_FALSE(IsSameFile(file, fs.Identify(folder + "PICT\\ms000003.bmp")));
    // Another program's hold does not hide the file.
    CFileHandle held(
        ::CreateFileA((folder + "PICT\\ms000001.bmp").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    // Share mode 0 turns away any open that asks to read or write the data, so the id has to be
    // had without asking for either.
    ASSERT_TRUE(held);
    EXPECT_TRUE(fs.Identify(folder + "PICT/ms000001.bmp").hasFileId);
}

TEST_F(WinFiles, AppendNeverTruncates) {
    // The first round creates the file and the second finds it there, so both ways of opening are
    // covered.
    for (const char* part : {"first ", "second"}) {
        std::unique_ptr<IWriteFile> file;
        ASSERT_FALSE(fs.OpenAppend(folder + "log.txt", file).Failed());
        file->Write(part, std::strlen(part));
        ASSERT_FALSE(file->Close().Failed());
    }
    EXPECT_EQ(Read(folder + "log.txt"), "first second");
}

TEST_F(WinFiles, SaveLoadAndMediaNamesThroughWin32) {
    CDataFolder data(folder);
    CDataFile file = MemoFile(fs, data);
    CMemoData memo, other;
    memo.text = "表示テスト";
    ASSERT_FALSE(WriteMemoFile(file, {&memo}).Failed());
    ASSERT_FALSE(WriteMemoFile(file, {&other, &memo}).Failed());  // replaces the existing file
    std::vector<CMemoData> memos;
    // A second data file object, so that the memos are read back from disk and not from anything
    // the first one may hold.
    CDataFile again = MemoFile(fs, data);
    EXPECT_EQ(ReadMemoFile(again, memos).outcome, CLoadResult::EOutcome::loaded);
    ASSERT_EQ(memos.size(), 2u);
    // The memo was second in the list written, so this checks the order as well as the Japanese
    // text.
    EXPECT_EQ(memos[1].text, "表示テスト");

    std::string first, second;
    // The test makes no PICT folder itself, so the code under test has to provide it. The two
    // bytes are enough, as only names and content are compared.
    ASSERT_FALSE(WriteNewMediaFile(fs, data, EMediaKind::picture, "BM", first).Failed());
    ASSERT_FALSE(CopyToNewMediaFile(fs, data, EMediaKind::picture, first, second).Failed());
    EXPECT_TRUE(kit::IsNewMediaName(first, folder + "PICT\\", ".bmp")) << first;
    EXPECT_TRUE(kit::IsNewMediaName(second, folder + "PICT\\", ".bmp")) << second;
    EXPECT_NE(first, second);
    EXPECT_EQ(Read(second), "BM");
}

TEST_F(WinFiles, InfoTellsSizeAndLastWriteWithoutOpening) {
    ASSERT_FALSE(Write(folder + "a.tnd", "12345").Failed());
    // Both halves are set and differ, so a half that is lost or swapped shows. Together they make
    // 0x01D9ABCD01234567.
    FILETIME written{0x01234567, 0x01D9ABCD};
    {
        // In a block of its own, so that this handle is closed before the file is opened below
        // with no sharing, which would fail otherwise.
        CFileHandle file(
            ::CreateFileA((folder + "a.tnd").c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(file);
        ASSERT_TRUE(::SetFileTime(file.Get(), nullptr, nullptr, &written));
    }
    // Held with no sharing at all, as a sync service may hold it.
    CFileHandle held(::CreateFileA((folder + "a.tnd").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);
    CFileInfo info;
    ASSERT_FALSE(fs.Info(folder + "a.tnd", info).Failed());
    EXPECT_EQ(info.size, 5u);
    EXPECT_EQ(info.writeTime, (static_cast<uint64_t>(written.dwHighDateTime) << 32) | written.dwLowDateTime);
    EXPECT_EQ(fs.Info(folder + "none.tnd", info).kind, CFsError::EKind::notFound);
    ASSERT_TRUE(::CreateDirectoryA((folder + "PICT").c_str(), nullptr));
    // A folder is answered like a missing file, so a caller gets sizes and times of files only.
    EXPECT_EQ(fs.Info(folder + "PICT", info).kind, CFsError::EKind::notFound);
}

TEST_F(WinFiles, AFolderWatchSeesChangesAndIsArmedAgain) {
    CFolderWatch watch;
    ASSERT_TRUE(watch.Watch(folder));
    // Making the folder in SetUp came before the watch and must not be reported.
    EXPECT_FALSE(watch.Changed());
    ASSERT_FALSE(Write(folder + "Tacknote.tnd.tmp", "ours").Failed());
    ASSERT_FALSE(fs.Replace(folder + "Tacknote.tnd.tmp", folder + "Tacknote.tnd").Failed());
    // Polled, since the notification may arrive a little after the write itself.
    EXPECT_TRUE(kit::WaitFor([&] { return watch.Changed(); }));
    // Armed again: a later change is seen too.
    ASSERT_TRUE(kit::WriteFileBytes(folder + "Tacknote.tnd", "theirs"));
    EXPECT_TRUE(kit::WaitFor([&] { return watch.Changed(); }));

    CFolderWatch nowhere;
    EXPECT_FALSE(nowhere.Watch(folder + "missing\\"));
    // A watch that could not start can still be asked, and reports no change.
    EXPECT_FALSE(nowhere.Changed());
}

}  // namespace
