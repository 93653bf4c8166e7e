// The data folder shared with another PC through a sync service: what the
// other PC saves shows here without a restart, a save here merges a version
// it has not seen with ours (or keeps it aside when it cannot be read), and
// a file being replaced never empties the desktop. The other PC's saves are written into the folder as a sync
// service brings them: a whole new file renamed over the old one.
#include <algorithm>
#include <cctype>

#include "data_fixtures.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_menu.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "peer_pc.h"
#include "resource.h"
#include "style_files.h"
#include "tray_kit.h"

namespace {

const char kConflictPrefix[] = "Tacknote.conflict-";

class SyncedFolderTest : public kit::CMemoTest {
protected:
    void TearDown() override {
        kit::CloseMenus(Process().Id());
        kit::CTacknoteTest::TearDown();
    }

    // The other PC's save arrives; its bytes are returned.
    std::string OtherPcSaves(const std::vector<CMemoData>& memos) {
        const std::string bytes = kit::MemoFileBytes(memos);
        const std::string arriving = DataPath("Tacknote.tnd.sync-part");
        EXPECT_TRUE(kit::WriteFileBytes(arriving, bytes));
        EXPECT_TRUE(::MoveFileExA(arriving.c_str(), DataPath("Tacknote.tnd").c_str(), MOVEFILE_REPLACE_EXISTING));
        return bytes;
    }
    // The texts of the memos in the data folder's file name.
    std::vector<std::string> TextsIn(const std::string& name) {
        std::vector<std::string> texts;
        for (const CMemoData& memo : kit::MemosIn(DataPath(name))) texts.push_back(memo.text);
        std::sort(texts.begin(), texts.end());
        return texts;
    }
    // The names of the conflict copies in the data folder.
    std::vector<std::string> ConflictCopies() {
        std::vector<std::string> names;
        for (const std::string& name : kit::FileNamesIn(dataFolder_))
            if (name.compare(0, sizeof kConflictPrefix - 1, kConflictPrefix) == 0) names.push_back(name);
        return names;
    }
    // Marks the file as not read since its last write: its last access goes
    // back before it. The system marks the next read (the program's) with
    // a later access time.
    void MarkUnread(const std::string& name) {
        CFileTimes times = TimesOf(name);
        ULARGE_INTEGER earlier;
        earlier.LowPart = times.written.dwLowDateTime;
        earlier.HighPart = times.written.dwHighDateTime;
        earlier.QuadPart -= 10ull * 10000000ull;  // ten seconds
        FILETIME accessed{earlier.LowPart, earlier.HighPart};
        HANDLE file = ::CreateFileA(DataPath(name).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        EXPECT_TRUE(::SetFileTime(file, nullptr, &accessed, &times.written));
        ::CloseHandle(file);
        ASSERT_FALSE(ReadSinceWritten(name));
    }
    // Whether the data folder's file system marks a read after a write with
    // a later access time (Linux does unless mounted noatime).
    bool ReadsAreSeen() {
        const std::string probe = "access-probe.bin";
        if (!kit::WriteFileBytes(DataPath(probe), "probe")) return false;
        MarkUnread(probe);
        kit::ReadFileBytes(DataPath(probe));
        const bool seen = ReadSinceWritten(probe);
        ::DeleteFileA(DataPath(probe).c_str());
        return seen;
    }
    bool ReadSinceWritten(const std::string& name) {
        const CFileTimes times = TimesOf(name);
        return ::CompareFileTime(&times.accessed, &times.written) > 0;
    }
    // The file's index: a save, which replaces the file, changes it.
    uint64_t FileIndexOf(const std::string& name) {
        HANDLE file =
            ::CreateFileA(DataPath(name).c_str(), FILE_READ_ATTRIBUTES,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
        BY_HANDLE_FILE_INFORMATION info{};
        const bool known = file != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle(file, &info);
        if (file != INVALID_HANDLE_VALUE) ::CloseHandle(file);
        EXPECT_TRUE(known) << name;
        return (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    }
    // The fewest memo windows seen so far: counted whenever a wait asks.
    size_t CountShown() {
        const size_t shown = MemoWindows().size();
        fewestShown_ = std::min(fewestShown_, shown);
        return shown;
    }

    struct CFileTimes {
        FILETIME accessed{}, written{};
    };
    CFileTimes TimesOf(const std::string& name) {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        EXPECT_TRUE(::GetFileAttributesExA(DataPath(name).c_str(), GetFileExInfoStandard, &data));
        return CFileTimes{data.ftLastAccessTime, data.ftLastWriteTime};
    }

    size_t fewestShown_ = SIZE_MAX;
    kit::CMenuProbe probe_;
};

TEST_F(SyncedFolderTest, WhatTheOtherPcSavedShowsAndUnchangedMemosKeepTheirWindows) {
    ASSERT_NO_FATAL_FAILURE(
        StartWith({kit::Memo("そのまま", 0, {200, 200, 300, 250}), kit::Memo("動かす", 0, {400, 200, 500, 250}),
                   kit::Memo("消す", 0, {600, 200, 700, 250})}));
    HWND kept = MemoAt(200, 200);
    HWND moved = MemoAt(400, 200);
    HWND removed = MemoAt(600, 200);
    ASSERT_TRUE(kept && moved && removed);

    const std::string theirs =
        OtherPcSaves({kit::Memo("新しい", 0, {200, 400, 300, 450}), kit::Memo("そのまま", 0, {200, 200, 300, 250}),
                      kit::Memo("動かす", 0, {400, 400, 500, 450})});
    const uint64_t arrived = FileIndexOf("Tacknote.tnd");
    ASSERT_TRUE(kit::WaitFor([&] { return MemoAt(200, 400) && !::IsWindow(removed); }));
    EXPECT_EQ(MemoAt(200, 200), kept);
    EXPECT_EQ(MemoAt(400, 400), moved);
    EXPECT_TRUE(kit::WaitForMemosDrawn(Process().Id(), 3));
    // Nothing was saved in return: the file is still the one that came.
    ::SendMessageA(MainWindow(), WM_NULL, 0, 0);
    EXPECT_EQ(FileIndexOf("Tacknote.tnd"), arrived);
    EXPECT_EQ(kit::ReadFileBytes(DataPath("Tacknote.tnd")), theirs);

    // A change made here now is saved over what was read, with no copy.
    ::PostMessageA(MemoAt(200, 400), WM_COMMAND, ID_MEMO_PIN, 0);
    ASSERT_TRUE(kit::WaitFor([&] {
        const std::vector<CMemoData> saved = Saved();
        return saved.size() == 3 && saved[0].text == "新しい" && saved[0].pinned == 1;
    }));
    EXPECT_EQ(Saved()[1].text, "そのまま");
    EXPECT_EQ(Saved()[2].windowRect, (CRect{400, 400, 500, 450}));
    EXPECT_EQ(ConflictCopies(), std::vector<std::string>{});

    // A memo removed on the other PC goes here too.
    OtherPcSaves({kit::Memo("そのまま", 0, {200, 200, 300, 250})});
    ASSERT_TRUE(kit::WaitFor([&] { return MemoWindows().size() == 1; }));
    EXPECT_EQ(MemoAt(200, 200), kept);
}

TEST_F(SyncedFolderTest, AChangeOnBothSidesIsMergedWithoutAConflictCopy) {
    ASSERT_NO_FATAL_FAILURE(StartWith({kit::Memo("こちらで", 0, {200, 200, 360, 280})}));
    // The menu is open while the other PC's save arrives: the program
    // cannot read it before the change made here is saved.
    HWND memo = MemoAt(200, 200);
    ASSERT_TRUE(kit::OpenMemoMenu(probe_, Process().Id(), memo, POINT{210, 210}, false, {"pg"}));
    OtherPcSaves({kit::Memo("こちらで", 0, {200, 200, 360, 280}), kit::Memo("あちらで", 0, {400, 200, 500, 250})});
    ASSERT_TRUE(kit::ChooseMenuItem(probe_, Process().Id(), ID_MEMO_GROUP_SECRET));

    // Saved once with both changes, and shown at once.
    ASSERT_TRUE(kit::WaitFor([&] { return Saved().size() == 2 && Saved()[0].group == 1; }));
    const std::vector<CMemoData> saved = Saved();
    EXPECT_EQ(saved[0].text, "こちらで");
    EXPECT_EQ(saved[0].group, 1);
    EXPECT_EQ(saved[1].text, "あちらで");
    EXPECT_EQ(saved[1].windowRect, (CRect{400, 200, 500, 250}));
    ASSERT_TRUE(kit::WaitFor([&] { return MemoWindows().size() == 2; }));
    EXPECT_EQ(MemoAt(200, 200), memo);
    EXPECT_NE(MemoAt(400, 200), nullptr);
    EXPECT_TRUE(kit::WaitForShellTip("他の PC の変更を取り込みました: 追加 1、変更 0、削除 0、両方で変更 0"));
    EXPECT_EQ(ConflictCopies(), std::vector<std::string>{});
}

TEST_F(SyncedFolderTest, TheSameMemoChangedOnBothSidesIsKeptInBothVersions) {
    ASSERT_NO_FATAL_FAILURE(StartWith({kit::Memo("元の文", 0, {200, 200, 360, 280})}));
    HWND memo = MemoAt(200, 200);
    ASSERT_TRUE(kit::OpenMemoMenu(probe_, Process().Id(), memo, POINT{210, 210}, false, {"pg"}));
    OtherPcSaves({kit::Memo("あちらで書き換えた文", 0, {200, 200, 360, 280})});
    ASSERT_TRUE(kit::ChooseMenuItem(probe_, Process().Id(), ID_MEMO_GROUP_SECRET));

    // Ours where it was, theirs beside it: a duplicate, never a lost word.
    ASSERT_TRUE(kit::WaitFor([&] { return Saved().size() == 2; }));
    const std::vector<CMemoData> saved = Saved();
    EXPECT_EQ(saved[0].text, "元の文");
    EXPECT_EQ(saved[0].group, 1);
    EXPECT_EQ(saved[0].windowRect, (CRect{200, 200, 360, 280}));
    EXPECT_EQ(saved[1].text, "あちらで書き換えた文");
    EXPECT_EQ(saved[1].group, 0);
    EXPECT_EQ(saved[1].windowRect, (CRect{224, 224, 384, 304}));
    ASSERT_TRUE(kit::WaitFor([&] { return MemoWindows().size() == 2; }));
    EXPECT_EQ(MemoAt(200, 200), memo);
    EXPECT_TRUE(kit::WaitForShellTip("他の PC の変更を取り込みました: 追加 0、変更 0、削除 0、両方で変更 1"));
    EXPECT_EQ(ConflictCopies(), std::vector<std::string>{});
}

TEST_F(SyncedFolderTest, ADamagedFileFromOutsideIsKeptAsAConflictCopy) {
    ASSERT_NO_FATAL_FAILURE(StartWith({kit::Memo("こちらで", 0, {200, 200, 360, 280})}));
    // A file that is not a memo file cannot be merged: it is kept aside,
    // whole, and ours is saved.
    HWND memo = MemoAt(200, 200);
    ASSERT_TRUE(kit::OpenMemoMenu(probe_, Process().Id(), memo, POINT{210, 210}, false, {"pg"}));
    const std::string whole = kit::MemoFileBytes(
        {kit::Memo("こちらで", 0, {200, 200, 360, 280}), kit::Memo("あちらで", 0, {400, 200, 500, 250})});
    const std::string theirs = whole.substr(0, whole.size() - 7);
    const std::string arriving = DataPath("Tacknote.tnd.sync-part");
    ASSERT_TRUE(kit::WriteFileBytes(arriving, theirs));
    ASSERT_TRUE(::MoveFileExA(arriving.c_str(), DataPath("Tacknote.tnd").c_str(), MOVEFILE_REPLACE_EXISTING));
    ASSERT_TRUE(kit::ChooseMenuItem(probe_, Process().Id(), ID_MEMO_GROUP_SECRET));

    ASSERT_TRUE(kit::WaitFor([&] { return Saved().size() == 1 && Saved()[0].group == 1; }));
    ASSERT_EQ(ConflictCopies().size(), 1u);
    const std::string copy = ConflictCopies()[0];
    // "Tacknote.conflict-YYYYMMDD-HHMMSS.tnd"
    ASSERT_EQ(copy.size(), std::string("Tacknote.conflict-20270101-120000.tnd").size()) << copy;
    for (size_t i : {18u, 19u, 20u, 21u, 22u, 23u, 24u, 25u, 27u, 28u, 29u, 30u, 31u, 32u})
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(copy[i]))) << copy;
    EXPECT_EQ(copy[26], '-');
    EXPECT_EQ(copy.substr(33), ".tnd");
    EXPECT_EQ(kit::ReadFileBytes(DataPath(copy)), theirs);
    EXPECT_EQ(Saved()[0].text, "こちらで");
    // The user is told once, naming the kept file.
    EXPECT_TRUE(kit::WaitForShellTip("Tacknote.tnd がほかの場所で変更されていたため、その内容を " + copy +
                                     " として残しました"));
    EXPECT_EQ(MemoWindows().size(), 1u);
    EXPECT_EQ(ConflictCopies().size(), 1u);
}

TEST_F(SyncedFolderTest, APictureNotBroughtYetIsToldOnceEveryMemoStandsAndStaysInItsMemo) {
    // The sync service brings the memo file before the picture it names.
    const CMemoData first = kit::Memo("一枚目", 0, {100, 100, 200, 150});
    ASSERT_NO_FATAL_FAILURE(StartWith({first}));
    CMemoData picture = kit::Memo("二枚目", 0, {300, 300, 400, 400});
    picture.imageFile = "%EXEDIR%PICT\\ms000007.bmp";
    picture.sizeMode = size_mode::kFitPicture;
    const CMemoData third = kit::Memo("三枚目", 0, {500, 100, 600, 150});
    const std::string theirs = OtherPcSaves({first, picture, third});

    HWND box = kit::FindMessageBox(Process().Id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(kit::MessageBoxText(box), DataPath("PICT\\ms000007.bmp") + " をオープンできません");
    // Every memo read stands before the message takes input...
    EXPECT_EQ(MemoWindows().size(), 3u);
    EXPECT_EQ(kit::ReadFileBytes(DataPath("Tacknote.tnd")), theirs);
    // ...so a memo the user moves meanwhile saves the whole list read, the
    // picture memo with its picture.
    HWND window = MemoAt(100, 100);
    ASSERT_NE(window, nullptr);
    ::SendMessageA(window, WM_ENTERSIZEMOVE, 0, 0);
    ::SetWindowPos(window, nullptr, 120, 110, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::SendMessageA(window, WM_EXITSIZEMOVE, 0, 0);
    ASSERT_TRUE(kit::WaitForValue(
        "the first memo's place in the memo file",
        [&] {
            const std::vector<CMemoData> memos = Saved();
            return memos.size() == 3 ? memos[0].windowRect : CRect{};
        },
        CRect{120, 110, 220, 160}));
    const std::vector<CMemoData> saved = Saved();
    EXPECT_EQ(saved[1].text, "二枚目");
    EXPECT_EQ(saved[1].imageFile, picture.imageFile);
    EXPECT_EQ(saved[1].sizeMode, size_mode::kFitPicture);
    EXPECT_EQ(saved[1].showComment, 0);
    EXPECT_EQ(saved[2].text, "三枚目");
    EXPECT_EQ(ConflictCopies(), std::vector<std::string>{});

    kit::PressButton(box, IDOK);
    ASSERT_TRUE(kit::WaitForGone(box));
    EXPECT_EQ(MemoWindows().size(), 3u);
}

TEST_F(SyncedFolderTest, AFileBeingReplacedNeverEmptiesTheDesktop) {
    if (!ReadsAreSeen()) GTEST_SKIP() << "the file system of the data folder keeps no access times";
    std::vector<CMemoData> memos = {kit::Memo("一", 0, {200, 200, 300, 250}), kit::Memo("二", 0, {400, 200, 500, 250})};
    ASSERT_NO_FATAL_FAILURE(StartWith(memos));
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        memos.push_back(kit::Memo("追加" + std::to_string(round), 0, {200 * round, 400, 200 * round + 100, 450}));
        const std::string next = kit::MemoFileBytes(memos);
        // Gone for a while, then there but only half written, as a sync
        // service writing in place leaves it; the program reads that.
        ASSERT_TRUE(::DeleteFileA(DataPath("Tacknote.tnd").c_str()));
        ASSERT_TRUE(kit::WaitFor([&] { return CountShown() == memos.size() - 1; }));
        ASSERT_TRUE(kit::WriteFileBytes(DataPath("Tacknote.tnd"), next.substr(0, next.size() / 2)));
        ASSERT_NO_FATAL_FAILURE(MarkUnread("Tacknote.tnd"));
        ASSERT_TRUE(kit::WaitFor([&] {
            CountShown();
            return ReadSinceWritten("Tacknote.tnd");
        })) << "the program never read the half-written file";
        EXPECT_EQ(CountShown(), memos.size() - 1);
        // Then whole.
        ASSERT_TRUE(kit::WriteFileBytes(DataPath("Tacknote.tnd"), next));
        ASSERT_TRUE(kit::WaitFor([&] { return CountShown() == memos.size(); }));
    }
    EXPECT_EQ(fewestShown_, 2u);
    EXPECT_EQ(ConflictCopies(), std::vector<std::string>{});
}

TEST_F(SyncedFolderTest, AStyleSavedOnTheOtherPcIsKeptWhenOneIsSavedHere) {
    if (!ReadsAreSeen()) GTEST_SKIP() << "the file system of the data folder keeps no access times";
    CStyle first, second;
    first.name = "はじめの";
    second.name = "あちらの";
    PutFile("Tacknote.stl", kit::EncodeStyles({first}));
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo("メモ", 0, {200, 200, 300, 250})));

    const std::string arriving = DataPath("Tacknote.stl.sync-part");
    ASSERT_TRUE(kit::WriteFileBytes(arriving, kit::EncodeStyles({first, second})));
    ASSERT_TRUE(::MoveFileExA(arriving.c_str(), DataPath("Tacknote.stl").c_str(), MOVEFILE_REPLACE_EXISTING));
    ASSERT_NO_FATAL_FAILURE(MarkUnread("Tacknote.stl"));
    ASSERT_TRUE(kit::WaitFor([&] { return ReadSinceWritten("Tacknote.stl"); }));

    ASSERT_NO_FATAL_FAILURE(SaveStyleOf(memo_, "こちらの"));
    ASSERT_TRUE(kit::WaitFor([&] { return kit::StylesIn(DataPath("Tacknote.stl")).size() == 3; }));
    const std::vector<CStyle> saved = kit::StylesIn(DataPath("Tacknote.stl"));
    EXPECT_EQ(saved[0].name, "はじめの");
    EXPECT_EQ(saved[1].name, "あちらの");
    EXPECT_EQ(saved[2].name, "こちらの");
    EXPECT_EQ(ConflictCopies(), std::vector<std::string>{});
}

// Two Tacknotes on one folder, each in a Wine prefix of its own, as two
// PCs whose folders a sync service keeps equal.
TEST_F(SyncedFolderTest, TwoPcsOnOneFolderSeeEachOthersMemosAndLoseNone) {
    ASSERT_NO_FATAL_FAILURE(StartWith({kit::Memo("共有", 0, {200, 200, 300, 250})}));
    kit::CPeerPc other;
    ASSERT_TRUE(other.Start(dataFolder_)) << "the other PC did not start";
    ASSERT_TRUE(other.Run("memos 1"));

    // A memo added there appears here, and one added here appears there.
    ASSERT_TRUE(other.Run("new-clip PC2-first"));
    ASSERT_TRUE(kit::WaitFor([&] { return MemoWindows().size() == 2; }));
    // From here on, this PC never shows fewer.
    ASSERT_EQ(CountShown(), 2u);
    ASSERT_TRUE(kit::SetClipboardText("PC1-first"));
    SendHotkey(ID_ACTION_NEW_CLIP);
    ASSERT_TRUE(other.Run("memos 3"));
    EXPECT_EQ(TextsIn("Tacknote.tnd"), (std::vector<std::string>{"PC1-first", "PC2-first", "共有"}));

    // Both change within the same moment: here a box is open, so the
    // other PC's save cannot be read before this one's change is saved.
    ::PostMessageA(MainWindow(), WM_COMMAND, ID_ABOUT, 0);
    HWND about = NextBox();
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(other.Run("new-clip PC2-second"));
    ::PostMessageA(MemoAt(200, 200), WM_COMMAND, ID_MEMO_PIN, 0);
    ASSERT_TRUE(kit::WaitFor([&] { return CountShown() && Saved().size() == 4 && Saved()[0].pinned == 1; }));
    ::PostMessageA(about, WM_CLOSE, 0, 0);

    // One memo file with every memo of both sides, and no conflict copy.
    EXPECT_EQ(ConflictCopies(), std::vector<std::string>{});
    EXPECT_EQ(TextsIn("Tacknote.tnd"), (std::vector<std::string>{"PC1-first", "PC2-first", "PC2-second", "共有"}));
    ASSERT_TRUE(kit::WaitFor([&] { return CountShown() == 4; }));
    // The other PC had nothing waiting: it shows this PC's save.
    ASSERT_TRUE(other.Run("memos 4"));
    ASSERT_TRUE(other.Stop());
    EXPECT_EQ(ConflictCopies(), std::vector<std::string>{});
    EXPECT_EQ(TextsIn("Tacknote.tnd"), (std::vector<std::string>{"PC1-first", "PC2-first", "PC2-second", "共有"}));
    EXPECT_EQ(kit::MemosIn(DataPath("Tacknote.tnd"))[0].pinned, 1);
    // Neither showed an empty list meanwhile.
    EXPECT_EQ(CountShown(), 4u);
    EXPECT_EQ(fewestShown_, 2u);
}

}  // namespace
