// The memo editor on the screen compared with reference images: writing a
// new memo in the head style, editing a memo, and the input-assist bar at
// work, as the program draws them on a fixed day (the README shows them).
#include "data_fixtures.h"
#include "editor_kit.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_input.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "records/style_list.h"
#include "resource.h"
#include "screenshots.h"
#include "wide_strings.h"

namespace {

using kit::PlainMemo;

// A little colour noise and the blinking caret are allowed; a glyph or a
// button out of place is not.
const int kTolerance = 24;
const int kMaxDiffering = 40;

class EditorScreenshotTest : public kit::CMemoTest {
protected:
    void SetUp() override {
        kit::CMemoTest::SetUp();
        // The title's time and the calendar's month and day.
        ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", "2026/05/08 10:00:00");
        CStyle head = DefaultStyle();
        head.name = "標準";
        head.backColor = 0x99F0FF;
        head.templateText = "表題：@\r\n内容：";
        CStyle blue = DefaultStyle();
        blue.name = "連絡";
        blue.backColor = 0xF0D0A0;
        PutFile("Tacknote.stl", kit::EncodeStyles({head, blue}));
    }
    void TearDown() override {
        ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", nullptr);
        kit::CMemoTest::TearDown();
    }
    // The editor in front, the pointer away from it.
    HWND ReadyEditor() {
        HWND editor = kit::WaitForEditor(Process().Id());
        if (!editor || !kit::FocusEditor(editor)) return nullptr;
        kit::PlaceCursor(POINT{1200, 1000});
        return editor;
    }
    static RECT WindowArea(HWND window) {
        RECT r{};
        ::GetWindowRect(window, &r);
        return r;
    }
    bool ViewShows(HWND editor, const std::wstring& text) {
        return kit::WaitFor([&] { return kit::ViewText(kit::EditorView(editor)) == text; });
    }
};

TEST_F(EditorScreenshotTest, ANewMemoInTheHeadStyle) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(RunTrigger("/1"), 0);
    HWND editor = ReadyEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(kit::SetClipboardText("来週の打ち合わせ"));
    kit::PressKeys({VK_CONTROL}, 'V');
    kit::PressKeys({VK_CONTROL}, VK_END);
    ASSERT_TRUE(kit::SetClipboardText("会議室の予約と資料の準備"));
    kit::PressKeys({VK_CONTROL}, 'V');
    ASSERT_TRUE(ViewShows(editor, kit::Wide("表題：来週の打ち合わせ\r\n内容：会議室の予約と資料の準備")));
    EXPECT_TRUE(kit::ScreenAreaMatches(WindowArea(editor), "editor-new", kTolerance, kMaxDiffering));
}

TEST_F(EditorScreenshotTest, EditingAMemo) {
    CMemoData memo = PlainMemo(CRect{560, 80, 760, 160}, "牛乳\r\nパン\r\nたまご");
    memo.backColor = 0xD0FFD0;
    memo.frameKind = 3;
    memo.marginX = 6;
    memo.marginY = 4;
    memo.updatedAt = CDateTime::FromParts(2026, 5, 7, 18, 30);
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(memo));
    kit::PostDoubleClick(memo_, POINT{600, 120}, false);
    HWND editor = ReadyEditor();
    ASSERT_NE(editor, nullptr);
    kit::PressKeys({VK_CONTROL}, VK_END);
    ASSERT_TRUE(kit::SetClipboardText("りんご"));
    kit::PressKeys({VK_CONTROL}, 'V');
    ASSERT_TRUE(ViewShows(editor, kit::Wide("牛乳\r\nパン\r\nたまご\r\nりんご")));
    RECT area = WindowArea(editor);
    area.right = 770;  // the memo beside it
    EXPECT_TRUE(kit::ScreenAreaMatches(area, "editor-edit", kTolerance, kMaxDiffering));
}

TEST_F(EditorScreenshotTest, TheInputAssistBarAtWork) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(RunTrigger("/1"), 0);
    HWND editor = ReadyEditor();
    ASSERT_NE(editor, nullptr);
    // A click on the 25th puts in its date with a countdown; the pointer
    // stays there, so the status bar tells what a day click does.
    HWND day = nullptr;
    for (HWND w = ::FindWindowExA(editor, nullptr, nullptr, nullptr); w && !day; w = ::GetWindow(w, GW_HWNDNEXT))
        for (HWND c = ::GetWindow(w, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
            if (::GetDlgCtrlID(c) == IDC_CALENDAR_DAY && kit::WindowText(c) == "25") day = c;
    ASSERT_NE(day, nullptr);
    RECT cell = WindowArea(day);
    ASSERT_TRUE(kit::PlaceCursor(POINT{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2}));
    ASSERT_TRUE(kit::Xdotool("click 1"));
    ASSERT_TRUE(ViewShows(editor, kit::Wide("表題：5/25 Mon {{2026/05/25}}\r\n内容：")));
    EXPECT_TRUE(kit::ScreenAreaMatches(WindowArea(editor), "editor-input-assist", kTolerance, kMaxDiffering));
}

}  // namespace
