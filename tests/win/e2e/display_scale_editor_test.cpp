// The memo editor at 96, 144 and 192 DPI compared with reference images:
// its bars, their buttons, the style selector, the calendar's cells and
// the memo's font in the text, all at the display's scale.
#include "display_density.h"
#include "editor_kit.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_input.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "screenshots.h"
#include "wide_strings.h"

namespace {

using kit::PlainMemo;

// A little colour noise and the blinking caret are allowed; a glyph or a
// button out of place is not.
const int kTolerance = 24;
const int kMaxDiffering = 60;

class DisplayScaleEditorTest : public kit::CMemoTest {
protected:
    void SetUp() override {
        kit::CMemoTest::SetUp();
        // The title's time and the calendar's month and day.
        ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", "2026/05/08 10:00:00");
    }
    void TearDown() override {
        ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", nullptr);
        kit::CMemoTest::TearDown();
    }

    // A memo opened in the editor, a line added, the editor compared.
    void ExpectEditor(DWORD dpi, const std::string& name) {
        kit::CDisplayDensity density(dpi);
        // Away from where the editor opens at any of the scales.
        CMemoData memo = PlainMemo(CRect{900, 800, 1060, 880}, "牛乳\r\nパン\r\nたまご");
        memo.backColor = 0xD0FFD0;
        memo.frameKind = 3;
        memo.marginX = 6;
        memo.marginY = 4;
        memo.updatedAt = CDateTime::FromParts(2026, 5, 7, 18, 30);
        ASSERT_NO_FATAL_FAILURE(StartWithMemo(memo));
        kit::PostDoubleClick(memo_, POINT{940, 830}, false);
        HWND editor = kit::WaitForEditor(Process().Id());
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(kit::FocusEditor(editor));
        kit::PlaceCursor(POINT{1270, 1010});
        kit::PressKeys({VK_CONTROL}, VK_END);
        ASSERT_TRUE(kit::SetClipboardText("りんご"));
        kit::PressKeys({VK_CONTROL}, 'V');
        ASSERT_TRUE(kit::WaitFor(
            [&] { return kit::ViewText(kit::EditorView(editor)) == kit::Wide("牛乳\r\nパン\r\nたまご\r\nりんご"); }));
        RECT area{};
        ::GetWindowRect(editor, &area);
        EXPECT_TRUE(kit::ScreenAreaMatches(area, name, kTolerance, kMaxDiffering));
    }
};

TEST_F(DisplayScaleEditorTest, TheEditorAt96Dpi) {
    ExpectEditor(96, "editor-96dpi");
}

TEST_F(DisplayScaleEditorTest, TheEditorAt144Dpi) {
    ExpectEditor(144, "editor-144dpi");
}

TEST_F(DisplayScaleEditorTest, TheEditorAt192Dpi) {
    ExpectEditor(192, "editor-192dpi");
}

}  // namespace
