// The release zip unpacked into a fresh folder, started from there as a
// user starts it: no installer, the samples on the first start, and the
// memos saved beside the program. Run by tests/release/run_unzipped.sh,
// which unpacks the zip and names the folder in TN_RELEASE_FOLDER.
#include <cstdlib>
#include <set>
#include <utility>

#include "kit.h"
#include "memo_files.h"
#include "memo_windows.h"
#include "resource.h"

namespace {

using Corner = std::pair<int, int>;

std::set<Corner> CornersOf(const std::vector<CMemoData>& memos) {
    std::set<Corner> corners;
    for (const CMemoData& memo : memos) corners.insert({memo.windowRect.left, memo.windowRect.top});
    return corners;
}

class UnzippedRelease : public kit::CTacknoteTest {
protected:
    void SetUp() override {
        CTacknoteTest::SetUp();
        const char* folder = std::getenv("TN_RELEASE_FOLDER");
        ASSERT_NE(folder, nullptr) << "TN_RELEASE_FOLDER names the unpacked release";
        std::string path = folder;
        if (path.back() != '\\') path += '\\';
        UseDataFolder(path);
    }
};

TEST_F(UnzippedRelease, StartsFromItsFolderWithTheSampleMemosAndSavesBesideItself) {
    ASSERT_TRUE(kit::FileExists(DataPath("はじめにお読みください.txt")));
    ASSERT_TRUE(kit::FileExists(DataPath("Tacknote.chm")));
    ASSERT_FALSE(kit::FileExists(DataPath("Tacknote.tnd"))) << "a fresh folder";
    std::vector<CMemoData> sample;
    ASSERT_TRUE(kit::ParseMemoFile(kit::ReadFileBytes(DataPath("SAMPLE\\Sample.tnd")), sample));
    ASSERT_FALSE(sample.empty());

    Start();
    ASSERT_TRUE(kit::WaitForMemosDrawn(Process().Id(), sample.size()));
    std::set<Corner> shown;
    for (HWND memo : MemoWindows()) {
        EXPECT_TRUE(::IsWindowVisible(memo));
        const CRect r = kit::WindowRectOf(memo);
        shown.insert({r.left, r.top});
    }
    EXPECT_EQ(shown, CornersOf(sample));

    // A new memo is written into the memo file beside the program, after
    // the sample's.
    ASSERT_TRUE(kit::SetClipboardText("展開したフォルダのメモ"));
    SendCommand(ID_NEW_CLIPBOARD);
    std::vector<CMemoData> saved;
    ASSERT_TRUE(kit::WaitFor([&] {
        return kit::ParseMemoFile(kit::ReadFileBytes(DataPath("Tacknote.tnd")), saved) &&
               saved.size() == sample.size() + 1;
    }));
    EXPECT_EQ(saved.back().text, "展開したフォルダのメモ");
    Exit();
}

}  // namespace
