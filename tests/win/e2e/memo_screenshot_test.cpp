// Memos on the screen compared with reference images: frames, colours,
// text effects, wrapping, check boxes, icons, the pin mark and the active
// dot, as the program draws them.
#include "kit.h"
#include "memo_files.h"
#include "memo_windows.h"
#include "screenshots.h"

namespace {

using kit::CTacknoteTest;
using kit::PlainMemo;
using kit::ShownMemo;

// A little colour noise is allowed; a glyph or a ring out of place is not.
const int kTolerance = 24;
const int kMaxDiffering = 8;

class MemoScreenshotTest : public CTacknoteTest {
protected:
    void StartWith(const std::vector<CMemoData>& memos) {
        PutFile("Tacknote.tnd", kit::MemoFileBytes(memos));
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_TRUE(kit::WaitForMemosDrawn(Process().Id(), memos.size()));
    }

    void ExpectArea(const RECT& area, const std::string& name) {
        EXPECT_TRUE(kit::ScreenAreaMatches(area, name, kTolerance, kMaxDiffering));
    }
};

TEST_F(MemoScreenshotTest, FramesInTheirColours) {
    const int x = 320, y = 320;
    StartWith({
        ShownMemo(x, y, 130, 80, "枠 0\r\n標準の枠", 0x202020, 0xB0F6FF, 0),
        ShownMemo(x + 145, y, 130, 80, "枠 3\r\n浮き出し", 0x483A2A, 0xDCEEF5, 3),
        ShownMemo(x + 290, y, 130, 80, "枠 6\r\n背景色から", 0xFFFFFF, 0x46281E, 6),
        ShownMemo(x, y + 95, 130, 80, "枠 13\r\n角の四角", 0x3A4F1F, 0xE2F5D4, 13),
        ShownMemo(x + 145, y + 95, 130, 80, "枠 16\r\n太い枠", 0x000000, 0xE0E0E0, 16),
        ShownMemo(x + 290, y + 95, 130, 80, "枠 17\r\n明るい枠", 0x482E7A, 0xEAE1FF, 17),
    });
    ExpectArea(RECT{x - 10, y - 10, x + 430, y + 185}, "frames");
}

TEST_F(MemoScreenshotTest, TextEffectsWrappingCheckBoxesIconsAndMarks) {
    const int x = 320, y = 560;
    CMemoData raised =
        ShownMemo(x, y, 150, 110, "浮き文字の長い行は文字の切れ目で折り返します。\tタブ&アンド", 0x202020, 0xA0FFFF, 1);
    raised.textEffect = 1;
    CMemoData sunken = ShownMemo(x + 165, y, 150, 60, "沈み文字\r\n明るい色", 0xF2F2FF, 0x46281E, 11);
    sunken.textEffect = 2;
    CMemoData checks = ShownMemo(x + 330, y, 160, 110, "牛乳\r\nパン\r\nたまご\r\nりんご", 0x2A3B4A, 0xDCEEF5, 7);
    checks.checkMarks = "1211";
    checks.voiceFile = "%EXEDIR%SOUND\\ms000001.wav";
    checks.linkFile = "C:\\windows\\notepad.exe";
    checks.pinned = 1;
    // The last memo of the file is the one left active at start-up.
    CMemoData active = ShownMemo(x + 165, y + 70, 150, 40, "アクティブ", 0x000000, 0xFFFFFF, 5);
    StartWith({raised, sunken, checks, active});
    ExpectArea(RECT{x - 10, y - 10, x + 500, y + 120}, "text");
}

}  // namespace
