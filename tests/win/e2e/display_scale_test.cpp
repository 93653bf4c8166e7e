// Tacknote started on a display of 144 and 192 DPI (150 % and 200 %): the
// memos, their fonts and the grid are the stored lengths scaled, and a
// memo file that went through a move and back is byte for byte the file
// the same moves save at 96 DPI.
#include "display_density.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_windows.h"
#include "screenshots.h"

namespace {

using kit::CTacknoteTest;
using kit::PlainMemo;
using kit::ShownMemo;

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
        // Its text is not exactly as wide at every scale: the file keeps
        // the size it fits at 100 %.
        CMemoData fit = PlainMemo(CRect{240, 480, 250, 490}, "文字に合わせた大きさ\r\n二行目");
        fit.sizeMode = size_mode::kFitText;
        fit.frameKind = 0;
        fit.marginX = 3;
        return {framed, checks, fit};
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
            if (m.sizeMode != size_mode::kManual) continue;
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
        EXPECT_TRUE(kit::WaitForValue(
            "the moved corner", [&] { return kit::WindowRectOf(memo).left; }, snapped));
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

namespace {

// A little colour noise is allowed; a glyph or a ring out of place is not.
const int kTolerance = 24;
const int kMaxDiffering = 8;

// Below Wine's own tray window at the top left.
const int kDesktopLeft = 40, kDesktopTop = 80;

// A memo desktop of frames, text effects, check boxes and icons at 96 DPI,
// its places (not its sizes, which are the program's to scale) moved apart
// by the scale so that the memos stay side by side.
std::vector<CMemoData> ScaledDesktop(int times, int per) {
    const auto x = [&](int v) { return kDesktopLeft + v * times / per; };
    const auto y = [&](int v) { return kDesktopTop + v * times / per; };
    CMemoData raised =
        ShownMemo(x(0), y(95), 150, 110, "浮き文字の長い行は文字の切れ目で折り返します。", 0x202020, 0xA0FFFF, 1);
    raised.textEffect = 1;
    CMemoData sunken = ShownMemo(x(165), y(95), 130, 60, "沈み文字\r\n明るい色", 0xF2F2FF, 0x46281E, 11);
    sunken.textEffect = 2;
    CMemoData checks = ShownMemo(x(310), y(95), 120, 110, "牛乳\r\nパン\r\nたまご", 0x2A3B4A, 0xDCEEF5, 7);
    checks.checkMarks = "121";
    checks.voiceFile = "%EXEDIR%SOUND\\ms000001.wav";
    checks.linkFile = "C:\\windows\\notepad.exe";
    checks.pinned = 1;
    return {
        ShownMemo(x(0), y(0), 130, 80, "枠 0\r\n標準の枠", 0x202020, 0xB0F6FF, 0),
        ShownMemo(x(145), y(0), 130, 80, "枠 13\r\n角の四角", 0x3A4F1F, 0xE2F5D4, 13),
        ShownMemo(x(290), y(0), 140, 80, "枠 16\r\n太い枠", 0x000000, 0xE0E0E0, 16),
        raised,
        sunken,
        checks,
    };
}

class DisplayScaleScreenshotTest : public CTacknoteTest {
protected:
    void ExpectDesktop(DWORD dpi, int times, int per, const std::string& name) {
        kit::CDisplayDensity density(dpi);
        const std::vector<CMemoData> memos = ScaledDesktop(times, per);
        PutFile("Tacknote.tnd", kit::MemoFileBytes(memos));
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_TRUE(kit::WaitForMemosDrawn(Process().Id(), memos.size()));
        const RECT area{kDesktopLeft - 10, kDesktopTop - 10, kDesktopLeft + 430 * times / per + 20,
                        kDesktopTop + 205 * times / per + 20};
        EXPECT_TRUE(kit::ScreenAreaMatches(area, name, kTolerance, kMaxDiffering));
    }
};

TEST_F(DisplayScaleScreenshotTest, TheMemoDesktopAt96Dpi) {
    ExpectDesktop(96, 1, 1, "memos-96dpi");
}

TEST_F(DisplayScaleScreenshotTest, TheMemoDesktopAt144Dpi) {
    ExpectDesktop(144, 3, 2, "memos-144dpi");
}

TEST_F(DisplayScaleScreenshotTest, TheMemoDesktopAt192Dpi) {
    ExpectDesktop(192, 2, 1, "memos-192dpi");
}

}  // namespace
