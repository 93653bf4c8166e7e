// Two PCs that change their memos at the same time: two Tacknotes, each in
// a Wine prefix of its own, on two data folders that a sync service of the
// test's own keeps in step with a delay, or on one folder both use. Whatever
// the order the saves meet in, both desktops and the memo file end with
// every change of both sides, each memo once, and no conflict copy.
#include <algorithm>

#include "data_fixtures.h"
#include "folder_sync.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "peer_pc.h"
#include "resource.h"

namespace {

// Longer than a step of the other PC takes: both sides have saved before
// either save is carried, as when two users act within the same moment.
constexpr DWORD kSyncDelayMs = 1500;

// The other PC is given its texts on a command line: plain ASCII.

const char kConflictPrefix[] = "Tacknote.conflict-";

CMemoData Shared(int n) {
    const int left = 100 + 200 * (n - 1);
    return kit::Memo("共有" + std::to_string(n), 0, {left, 100, left + 100, 150});
}

class TwoPcsTest : public kit::CMemoTest {
protected:
    void TearDown() override {
        other_.Stop();
        sync_.reset();
        kit::CMemoTest::TearDown();
    }

    // This PC on the test's folder, the other on a folder of its own that
    // starts as a copy of it, the sync service between them.
    void StartOnTwoFolders(const std::vector<CMemoData>& memos) {
        ASSERT_NO_FATAL_FAILURE(StartWith(memos));
        second_ = dataFolder_.substr(0, dataFolder_.size() - 1) + "-pc2\\";
        kit::RemoveTree(second_);
        ASSERT_TRUE(::CreateDirectoryA(second_.c_str(), nullptr)) << second_;
        for (const char* name : {"tacknote.exe", "Tacknote.tnd"})
            ASSERT_TRUE(::CopyFileA(DataPath(name).c_str(), (second_ + name).c_str(), FALSE)) << name;
        sync_ = std::make_unique<kit::CFolderSync>(dataFolder_, second_, kSyncDelayMs);
        ASSERT_TRUE(other_.Start(second_, true)) << "the other PC did not start";
        ASSERT_TRUE(other_.Run("memos " + std::to_string(memos.size())));
    }

    // Sorted, each as often as the file holds it.
    static std::vector<std::string> TextsIn(const std::string& path) {
        std::vector<std::string> texts;
        for (const CMemoData& memo : kit::MemosIn(path)) texts.push_back(memo.text);
        std::sort(texts.begin(), texts.end());
        return texts;
    }
    static std::vector<std::string> ConflictCopiesIn(const std::string& folder) {
        std::vector<std::string> names;
        for (const std::string& name : kit::FileNamesIn(folder))
            if (name.compare(0, sizeof kConflictPrefix - 1, kConflictPrefix) == 0) names.push_back(name);
        return names;
    }
    bool Holds(const std::string& path, const std::string& text) {
        const std::vector<std::string> texts = TextsIn(path);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    void NewMemoHere(const std::string& text) {
        ASSERT_TRUE(kit::SetClipboardText(text));
        SendHotkey(ID_ACTION_NEW_CLIP);
    }
    void PinHere(const CMemoData& memo) {
        HWND window = MemoAt(memo.windowRect.left, memo.windowRect.top);
        ASSERT_NE(window, nullptr) << memo.text;
        ::SendMessageA(window, WM_COMMAND, ID_MEMO_PIN, 0);
    }
    void DeleteHere(const CMemoData& memo) {
        HWND window = MemoAt(memo.windowRect.left, memo.windowRect.top);
        ASSERT_NE(window, nullptr) << memo.text;
        ::SendMessageA(window, WM_COMMAND, ID_MEMO_DELETE, 0);
        ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(window); }));
    }
    // Waits until this PC's memo file holds text, which the other PC made.
    ::testing::AssertionResult Arrived(const std::string& text) {
        if (kit::WaitFor([&] { return Holds(DataPath("Tacknote.tnd"), text); }, 60000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << text << " did not arrive; here " << ::testing::PrintToString(TextsIn(DataPath("Tacknote.tnd")))
               << ", there " << ::testing::PrintToString(TextsIn(second_ + "Tacknote.tnd")) << ", carried "
               << sync_->Carried() << ", over a save " << sync_->Overwritten();
    }
    static std::string At(const CMemoData& memo) {
        return std::to_string(memo.windowRect.left) + " " + std::to_string(memo.windowRect.top);
    }

    // Both folders the same, holding texts, and both desktops showing them.
    void ExpectUnion(const std::vector<std::string>& texts, const std::vector<std::string>& folders) {
        ASSERT_TRUE(kit::WaitFor(
            [&] {
                if (sync_ && !sync_->InStep()) return false;
                for (const std::string& folder : folders)
                    if (TextsIn(folder + "Tacknote.tnd") != texts) return false;
                return MemoWindows().size() == texts.size();
            },
            120000))
            << "this PC holds " << ::testing::PrintToString(TextsIn(DataPath("Tacknote.tnd")));
        ASSERT_TRUE(other_.Run("memos " + std::to_string(texts.size())));
        for (const std::string& folder : folders)
            EXPECT_EQ(ConflictCopiesIn(folder), std::vector<std::string>{}) << folder;
    }

    std::string second_;
    std::unique_ptr<kit::CFolderSync> sync_;
    kit::CPeerPc other_;
};

TEST_F(TwoPcsTest, ChangesMadeAtTheSameTimeOnTwoFoldersEndInTheirUnion) {
    ASSERT_NO_FATAL_FAILURE(StartOnTwoFolders({Shared(1), Shared(2), Shared(3), Shared(4), Shared(5)}));

    // Each round both PCs save before the service carries either save.
    ASSERT_NO_FATAL_FAILURE(NewMemoHere("PC1-1"));
    ASSERT_NO_FATAL_FAILURE(PinHere(Shared(1)));
    ASSERT_TRUE(other_.Run("new-clip PC2-1"));
    ASSERT_TRUE(other_.Run("delete " + At(Shared(2))));
    ASSERT_TRUE(Arrived("PC2-1"));

    ASSERT_TRUE(other_.Run("new-clip PC2-2"));
    ASSERT_TRUE(other_.Run("pin " + At(Shared(4))));
    ASSERT_NO_FATAL_FAILURE(NewMemoHere("PC1-2"));
    ASSERT_NO_FATAL_FAILURE(DeleteHere(Shared(3)));
    ASSERT_TRUE(Arrived("PC2-2"));

    // The other PC's save arrives while a memo is dragged here: it is read
    // once the drag is over, merged with the move.
    const POINT grip{Shared(5).windowRect.left + 40, Shared(5).windowRect.top + 20};
    ASSERT_TRUE(kit::Xdotool("mousemove " + std::to_string(grip.x) + " " + std::to_string(grip.y) +
                             " sleep 0.1 mousedown 1 sleep 0.1 mousemove " + std::to_string(grip.x + 10) + " " +
                             std::to_string(grip.y + 100) + " sleep 0.1"));
    ASSERT_TRUE(other_.Run("new-clip PC2-3"));
    ASSERT_TRUE(Arrived("PC2-3"));
    ASSERT_TRUE(kit::Xdotool("mousemove " + std::to_string(grip.x) + " " + std::to_string(grip.y + 300) +
                             " sleep 0.1 mouseup 1 sleep 0.1"));
    ASSERT_NO_FATAL_FAILURE(NewMemoHere("PC1-3"));

    ASSERT_NO_FATAL_FAILURE(ExpectUnion(
        {"PC1-1", "PC1-2", "PC1-3", "PC2-1", "PC2-2", "PC2-3", "共有1", "共有4", "共有5"}, {dataFolder_, second_}));
    const std::vector<CMemoData> saved = Saved();
    for (const CMemoData& memo : saved) {
        SCOPED_TRACE(memo.text);
        EXPECT_EQ(memo.pinned, memo.text == "共有1" || memo.text == "共有4" ? 1 : 0);
        if (memo.text != "共有5") continue;
        // Where the drag left it, give or take the pixels the mouse slips.
        EXPECT_NEAR(memo.windowRect.left, 900, 4);
        EXPECT_NEAR(memo.windowRect.top, 400, 4);
        EXPECT_NE(MemoAt(memo.windowRect.left, memo.windowRect.top), nullptr);
    }
    EXPECT_GT(sync_->Carried(), 0);
}

TEST_F(TwoPcsTest, PicturesAddedAtTheSameMomentOnBothSidesKeepTheirOwnFiles) {
    ASSERT_NO_FATAL_FAILURE(StartOnTwoFolders({Shared(1)}));
    const std::string here = kit::PackedDib(20, 10), there = kit::PackedDib(30, 15);
    ASSERT_TRUE(kit::SetClipboardDib(here));
    SendHotkey(ID_ACTION_NEW_CLIP);
    ASSERT_TRUE(other_.Run("new-picture 30 15"));
    ASSERT_NO_FATAL_FAILURE(ExpectUnion({"", "", "共有1"}, {dataFolder_, second_}));

    // Each picture memo names a file of its own that holds its picture, in
    // both folders.
    std::vector<std::string> names;
    for (const CMemoData& memo : Saved()) {
        if (memo.imageFile.empty()) continue;
        names.push_back(memo.imageFile.substr(memo.imageFile.rfind('\\') + 1));
    }
    ASSERT_EQ(names.size(), 2u);
    EXPECT_NE(names[0], names[1]);
    std::vector<std::string> pictures;
    for (const std::string& name : names) {
        const std::string bytes = kit::ReadFileBytes(DataPath("PICT\\" + name));
        EXPECT_EQ(kit::ReadFileBytes(second_ + "PICT\\" + name), bytes) << name;
        pictures.push_back(bytes);
    }
    std::sort(pictures.begin(), pictures.end());
    std::vector<std::string> expected = {kit::BmpFileOf(here), kit::BmpFileOf(there)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(pictures, expected);
}

TEST_F(TwoPcsTest, ChangesMadeAtTheSameTimeOnOneFolderEndInTheirUnion) {
    ASSERT_NO_FATAL_FAILURE(StartWith({Shared(1), Shared(2), Shared(3), Shared(4), Shared(5)}));
    ASSERT_TRUE(other_.Start(dataFolder_)) << "the other PC did not start";
    ASSERT_TRUE(other_.Run("memos 5"));

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        const std::string n = std::to_string(round);
        // Here a box is open meanwhile, so the other PC's saves are met by
        // the save of this PC's change, not read before it.
        ::PostMessageA(MainWindow(), WM_COMMAND, ID_ABOUT, 0);
        HWND about = NextBox();
        ASSERT_NE(about, nullptr);
        ASSERT_TRUE(other_.Run("new-clip PC2-" + n));
        if (round == 1) {
            ASSERT_TRUE(other_.Run("pin " + At(Shared(1))));
            ASSERT_NO_FATAL_FAILURE(DeleteHere(Shared(2)));
        } else if (round == 2) {
            ASSERT_TRUE(other_.Run("delete " + At(Shared(3))));
            ASSERT_NO_FATAL_FAILURE(PinHere(Shared(4)));
        } else {
            ASSERT_NO_FATAL_FAILURE(PinHere(Shared(5)));
        }
        ::PostMessageA(about, WM_CLOSE, 0, 0);
        ASSERT_TRUE(kit::WaitForGone(about));
        // And a memo made here while the other PC makes one.
        ASSERT_NO_FATAL_FAILURE(NewMemoHere("PC1-" + n));
        ASSERT_TRUE(other_.Run("new-clip PC2-" + n + "b"));
    }
    ASSERT_NO_FATAL_FAILURE(ExpectUnion(
        {"PC1-1", "PC1-2", "PC1-3", "PC2-1", "PC2-1b", "PC2-2", "PC2-2b", "PC2-3", "PC2-3b", "共有1", "共有4", "共有5"},
        {dataFolder_}));
    for (const CMemoData& memo : Saved())
        EXPECT_EQ(memo.pinned, memo.text == "共有1" || memo.text == "共有4" || memo.text == "共有5" ? 1 : 0)
            << memo.text;
}

}  // namespace
