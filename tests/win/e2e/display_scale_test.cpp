// Tacknote started on a display of 144 and 192 DPI (150 % and 200 %): the
// memos, their fonts and the grid are the stored lengths scaled, and a
// memo file that went through a move and back is byte for byte the file
// the same moves save at 96 DPI.
#include "display_density.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_windows.h"

namespace {

using kit::CTacknoteTest;
using kit::PlainMemo;

const DWORD kGrid = 8;

class DisplayScaleTest : public CTacknoteTest {
protected:
    // The memos, on grid lines at every scale (multiples of 8, 12 and 16).
    std::vector<CMemoData> Memos() const {
        CMemoData framed = PlainMemo(CRect{240, 240, 360, 320}, "移動して戻す");
        framed.frameKind = 3;
        framed.marginX = 6;
        framed.marginY = 4;
        framed.lineSpacing = 2;
        CMemoData checks = PlainMemo(CRect{480, 240, 640, 340}, "牛乳\r\nパン");
        checks.checkMarks = "12";
        checks.font.height = -12;
        return {framed, checks};
    }

    // Starts at dpi, checks the sizes, moves the first memo away and back
    // with the mouse and returns the memo file then saved.
    std::string MoveAndBack(DWORD dpi, int times, int per) {
        kit::CDisplayDensity density(dpi);
        kit::WriteProfileInt("Common", "GridSize", kGrid);
        const std::vector<CMemoData> memos = Memos();
        PutFile("Tacknote.tnd", kit::MemoFileBytes(memos));
        Start();
        if (HasFatalFailure()) return std::string();
        EXPECT_TRUE(kit::WaitForMemosDrawn(Process().Id(), memos.size()));
        for (const CMemoData& m : memos) {
            HWND memo = kit::FindMemoAt(Process().Id(), m.windowRect.left, m.windowRect.top);
            EXPECT_NE(memo, nullptr) << dpi;
            if (!memo) return std::string();
            const CRect r = kit::WindowRectOf(memo);
            EXPECT_EQ(r.Width(), m.windowRect.Width() * times / per) << dpi;
            EXPECT_EQ(r.Height(), m.windowRect.Height() * times / per) << dpi;
        }
        HWND memo = kit::FindMemoAt(Process().Id(), 240, 240);
        // 53 pixels to the right and down: the grid, scaled, takes the
        // corner to its nearest line (8 at 100 %, 12 at 150 %, 16 at 200 %).
        const int snapped = dpi == 96 ? 296 : 288;
        EXPECT_TRUE(kit::DragWithMouse(POINT{250, 250}, POINT{303, 303}, 4));
        EXPECT_TRUE(kit::WaitForValue("the moved corner", [&] { return kit::WindowRectOf(memo).left; }, snapped));
        EXPECT_TRUE(kit::WaitForMatch(
            "the saved move", [&] { return kit::ReadFileBytes(DataPath("Tacknote.tnd")); },
            [&](const std::string& bytes) {
                std::vector<CMemoData> saved;
                return kit::ParseMemoFile(bytes, saved) && !saved.empty() && saved[0].windowRect.left == snapped;
            }));
        const POINT grab{snapped + 10, snapped + 10};
        EXPECT_TRUE(kit::DragWithMouse(grab, POINT{grab.x - 53, grab.y - 53}, 4));
        std::string bytes;
        EXPECT_TRUE(kit::WaitForMatch(
            "the memo back at its place", [&] { return kit::ReadFileBytes(DataPath("Tacknote.tnd")); },
            [&](const std::string& read) {
                std::vector<CMemoData> saved;
                bytes = read;
                return kit::ParseMemoFile(read, saved) && !saved.empty() && saved[0].windowRect.left == 240;
            }));
        Exit();
        return bytes;
    }
};

TEST_F(DisplayScaleTest, AtOneAndAHalfAndTwiceTheDensityMemosScaleAndTheFileStaysTheSame) {
    const std::string at96 = MoveAndBack(96, 1, 1);
    ASSERT_FALSE(at96.empty());
    EXPECT_TRUE(MoveAndBack(144, 3, 2) == at96) << "the memo file saved at 144 DPI differs";
    EXPECT_TRUE(MoveAndBack(192, 2, 1) == at96) << "the memo file saved at 192 DPI differs";
}

}  // namespace
