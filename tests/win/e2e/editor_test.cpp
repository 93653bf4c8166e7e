// The memo editor on the real program: opened by notetrigger, the tray and
// a memo's keys and clicks, written through real key presses and the
// clipboard, saved into the memo file, closed with its question; continuous
// creation, the style selector, the timestamp and the width conversions;
// the dialog-open flag while it is open, after it closed and after it
// could not be made.
#include <algorithm>

#include "base/cp932.h"
#include "data_fixtures.h"
#include "editor_kit.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_input.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "refused_windows.h"
#include "records/style_list.h"
#include "resource.h"
#include "wide_strings.h"
#include "window_order.h"

namespace {

using kit::PlainMemo;

// What a control of the program answers WM_GETTEXT with: a status bar its
// first part, a tooltip the tip it shows.
std::string AnsweredText(HWND window) {
    // Zeroed, so when the message times out or gets no answer the function returns an empty
    // string, which the callers' polling takes as "not yet". At most 256 bytes with the closing
    // NUL are asked for.
    char text[256] = {};
    DWORD_PTR length = 0;
    ::SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, kit::kTimeoutMs,
                          &length);
    return std::string(text);
}

// Starts the program with given settings, drives its editor by real input or messages, and reads
// the result back from the view and from the memo file. Input is handled in another process, so
// the helpers poll until a state is reached instead of looking once; a test waits for the text
// after one input before it sends the next.
class EditorTest : public kit::CMemoTest {
protected:
    // A head style with a template, and a second style.
    void PutStyles() {
        // The order in the file counts: the head style comes first and is the one a new memo
        // takes, and the second is row 1 of the style selector.
        CStyle head = DefaultStyle();
        head.name = "標準";
        // The "@" marks where the caret goes and is taken out of the text: the editor shows "表題："
        // with the caret after it.
        head.templateText = "表題：@\r\n内容：";
        CStyle red = DefaultStyle();
        red.name = "赤";
        // Colours are 0x00BBGGRR, so this is pure red. Each look value here is checked again in
        // the saved memo, in the test of the style selector.
        red.backColor = 0x0000FF;
        red.textColor = 0xFFFFFF;
        red.frameKind = 5;
        red.font.height = -20;
        red.templateText = "至急：@";
        PutFile("Tacknote.stl", kit::EncodeStyles({head, red}));
    }
    HWND OpenByTrigger() {
        // EXPECT and not ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void. The callers check the returned window for null themselves.
        EXPECT_EQ(RunTrigger("/1"), 0);
        return kit::WaitForEditor(Process().Id());
    }
    ::testing::AssertionResult ViewShows(HWND editor, const std::wstring& text) {
        // Both sides are compared as hex, so a failure message shows the exact codes, line breaks
        // included, whatever the console can print.
        return kit::WaitForValue(
            "the editor's text", [&] { return kit::HexOf(kit::ViewText(kit::EditorView(editor))); }, kit::HexOf(text));
    }
    bool Gone(HWND editor) {
        return kit::WaitFor([&] { return !::IsWindow(editor); });
    }
    bool WaitForMemoFile(size_t count) { return kit::WaitForMemos(DataPath("Tacknote.tnd"), count); }
    size_t VisibleMemos() { return kit::CountVisible(MemoWindows()); }
    // Ctrl with a key, into the focused editor.
    static void Ctrl(WORD key) { kit::PressKeys({VK_CONTROL}, key); }
    // Closes the editor by its close box's command; the question, when one
    // comes, is the next box.
    void RequestClose(HWND editor) { ::PostMessageA(editor, WM_CLOSE, 0, 0); }
};

TEST_F(EditorTest, EveryWayToANewMemoOpensTheEditorWithTheHeadStylesTemplate) {
    struct Case {
        const char* name;
        int way;  // 0 notetrigger, 1 tray click, 2 hotkey, 3 tray menu, 4 a memo's common menu
    } const cases[] = {{"notetrigger /1", 0}, {"tray click", 1}, {"hotkey", 2}, {"tray menu", 3}, {"memo menu", 4}};
    for (const Case& c : cases) {
        // The framework has already run SetUp for the first case. Later cases close the last round
        // and set up a new one by hand, and the framework's own TearDown then ends the last round.
        // The wrapper is needed because a fatal failure inside a called function only leaves that
        // function.
        if (&c != cases) {
            ASSERT_NO_FATAL_FAILURE(TearDown());
            ASSERT_NO_FATAL_FAILURE(SetUp());
        }
        PutStyles();
        kit::WriteProfileInt("Common", "TaskIcon", 0);  // a click writes a new memo
        // Only the fifth way needs a memo on the screen, but all of them start from the same
        // state.
        ASSERT_NO_FATAL_FAILURE(StartWithMemo(PlainMemo(CRect{600, 500, 700, 540}, "memo")));
        switch (c.way) {
            case 0:
                EXPECT_EQ(RunTrigger("/1"), 0);
                break;
            case 1:
                ::PostMessageA(MainWindow(), TNM_TRAY_NOTIFY, 0, WM_LBUTTONDOWN);
                break;
            case 2:
                ::PostMessageA(MainWindow(), WM_HOTKEY, ID_ACTION_NEW_TEXT, 0);
                break;
            case 3:
                ::PostMessageA(MainWindow(), WM_COMMAND, ID_NEW_TEXT, 0);
                break;
            case 4:
                ::PostMessageA(memo_, WM_COMMAND, ID_NEW_TEXT, 0);
                break;
        }
        HWND editor = kit::WaitForEditor(Process().Id());
        ASSERT_NE(editor, nullptr) << c.name;
        // rfind with position 0 tests for a prefix. What follows it in the title is left open, as
        // the clock is not fixed in this test.
        EXPECT_EQ(kit::WindowText(editor).rfind("メモの編集 - 新規：", 0), 0u) << kit::WindowText(editor);
        HWND view = kit::EditorView(editor);
        EXPECT_EQ(kit::ViewText(view), kit::Wide("表題：\r\n内容：")) << c.name;
        // The selection is counted in characters of the wide text: 表, 題 and ： make 3, where the
        // same text in CP932 is 6 bytes. Equal start and end mean a bare caret.
        DWORD start = 0, end = 0;
        kit::ViewSelection(view, start, end);
        EXPECT_EQ(start, 3u) << c.name;  // where "@" stood, after "表題："
        EXPECT_EQ(end, 3u) << c.name;
        // The window can be found before it has the keyboard, so the focus is waited for on its
        // own.
        EXPECT_TRUE(kit::WaitFor([&] { return kit::HasKeys(editor); })) << c.name;
    }
}

TEST_F(EditorTest, PointingAtAButtonShowsItsPromptAndItsTooltip) {
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND editor = OpenByTrigger();
    ASSERT_NE(editor, nullptr);
    HWND status = ::GetDlgItem(editor, ID_EDITOR_STATUS_BAR);
    // The message pane, as the status bar answers for its first part.
    auto message = [status] { return AnsweredText(status); };
    EXPECT_TRUE(kit::WaitFor([&] { return message() == "レディ"; })) << message();
    HWND toolbar = ::FindWindowExA(::GetDlgItem(editor, ID_EDITOR_MAIN_BAR), nullptr, "ToolbarWindow32", nullptr);
    ASSERT_NE(toolbar, nullptr);
    RECT button{};
    ::GetWindowRect(toolbar, &button);
    // The third button, "閉じる", of three equal ones.
    const int width = (button.right - button.left) / 3;
    // The middle of the third button: with a toolbar from x = 100 to 190, width is 30 and the
    // pointer goes to 100 + 60 + 15 = 175.
    ASSERT_TRUE(kit::PlaceCursor(POINT{button.left + 2 * width + width / 2, (button.top + button.bottom) / 2}));
    EXPECT_TRUE(kit::WaitFor([&] { return message() == "ｳｲﾝﾄﾞｳを閉じる"; })) << message();
    // The process may own several tooltip windows, so any visible one with the right text will do.
    // It is polled because a tip appears only after the pointer has rested for a while.
    EXPECT_TRUE(kit::WaitFor([&] {
        for (HWND tip : kit::TopLevelWindows(Process().Id(), "tooltips_class32"))
            if (::IsWindowVisible(tip) && AnsweredText(tip) == "閉じる") return true;
        return false;
    }));
    // Off the button, the pane must fall back to its idle text.
    ASSERT_TRUE(kit::PlaceCursor(POINT{1200, 1000}));
    EXPECT_TRUE(kit::WaitFor([&] { return message() == "レディ"; })) << message();
}

TEST_F(EditorTest, TypedTextBecomesANewMemoAtTheNewMemoPlace) {
    PutStyles();
    kit::WriteProfileInt("Common", "PosX", 150);
    kit::WriteProfileInt("Common", "PosY", 60);
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND editor = OpenByTrigger();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(kit::FocusEditor(editor));
    kit::TypeKeys("Memo 1");
    // Waiting here makes sure that the typed keys have arrived before the paste, so the two parts
    // cannot mix.
    ASSERT_TRUE(ViewShows(editor, kit::Wide("表題：Memo 1\r\n内容：")));
    // Japanese comes in through the clipboard.
    ASSERT_TRUE(kit::SetClipboardText("の日本語"));
    Ctrl('V');
    ASSERT_TRUE(ViewShows(editor, kit::Wide("表題：Memo 1の日本語\r\n内容：")));
    Ctrl('S');
    ASSERT_TRUE(Gone(editor));
    ASSERT_TRUE(WaitForMemoFile(1));
    const CMemoData memo = Saved().at(0);
    EXPECT_EQ(memo.text, "表題：Memo 1の日本語\r\n内容：");
    EXPECT_EQ(memo.windowRect.left, 150);
    EXPECT_EQ(memo.windowRect.top, 60);
    EXPECT_NE(MemoAt(150, 60), nullptr);
}

TEST_F(EditorTest, AMemosKeysAndClicksOpenItAndItIsSavedStampedAndTrimmed) {
    struct Case {
        const char* name;
        int way;  // 0 double-click, 1 Ctrl+Enter, 2 Enter, 3 the menu's command
    } const cases[] = {{"double-click", 0}, {"Ctrl+Enter", 1}, {"Enter", 2}, {"command", 3}};
    for (const Case& c : cases) {
        if (&c != cases) {
            ASSERT_NO_FATAL_FAILURE(TearDown());
            ASSERT_NO_FATAL_FAILURE(SetUp());
        }
        CMemoData record = PlainMemo(CRect{400, 300, 560, 360}, "買い物");
        // An old fixed date gives a title that is known in advance and a stamp that any save on
        // the real clock must exceed.
        record.updatedAt = CDateTime::FromParts(2002, 12, 25, 18, 0);
        ASSERT_NO_FATAL_FAILURE(StartWithMemo(record));
        switch (c.way) {
            case 0:
                kit::PostDoubleClick(memo_, POINT{450, 330}, false);
                break;
            case 1: {
                // Ctrl is down as long as this object lives. The wait inside the block keeps it
                // down until Enter has opened the editor; leaving the block releases it, so the
                // typing below is not taken as Ctrl shortcuts.
                kit::CHeldKeys ctrl({VK_CONTROL});
                kit::PressKey(memo_, VK_RETURN);
                ASSERT_NE(kit::WaitForEditor(Process().Id()), nullptr) << c.name;
                break;
            }
            case 2:
                kit::PressKey(memo_, VK_RETURN);
                break;
            case 3:
                ::PostMessageA(memo_, WM_COMMAND, ID_MEMO_EDIT, 0);
                break;
        }
        HWND editor = kit::WaitForEditor(Process().Id());
        ASSERT_NE(editor, nullptr) << c.name;
        EXPECT_EQ(kit::WindowText(editor), "メモの編集 - 更新：2002/12/25 水 18:00") << c.name;
        // An existing memo is shown with a line break added at its end, which the record does not
        // have; saving takes it off again.
        ASSERT_TRUE(ViewShows(editor, kit::Wide("買い物\r\n"))) << c.name;
        ASSERT_TRUE(kit::FocusEditor(editor));
        kit::TypeKeys("2 ");  // at the start, where the caret is
        Ctrl(VK_END);
        // Two spaces and two Enters after the added line break: "2 買い物\r\n" becomes "2 買い物\r\n
        // \r\n\r\n".
        kit::TypeKeys("  \r\r");
        ASSERT_TRUE(ViewShows(editor, kit::Wide("2 買い物\r\n  \r\n\r\n"))) << c.name;
        Ctrl('S');
        ASSERT_TRUE(Gone(editor)) << c.name;
        // Everything blank after the last visible character is trimmed, lines and spaces alike,
        // while the space inside "2 買い物" stays.
        ASSERT_TRUE(WaitForSaved([](const CMemoData& m) { return m.text == "2 買い物"; })) << c.name;
        EXPECT_GT(Saved().at(0).updatedAt, record.updatedAt) << c.name;
    }
}

TEST_F(EditorTest, TheCloseQuestionsThreeAnswers) {
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(PlainMemo(CRect{400, 300, 560, 360}, "元の文")));
    kit::PostDoubleClick(memo_, POINT{450, 330}, false);
    HWND editor = kit::WaitForEditor(Process().Id());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(kit::FocusEditor(editor));
    // The question comes only for unsaved changes, so one character is typed first.
    kit::TypeKeys("x");
    ASSERT_TRUE(ViewShows(editor, kit::Wide("x元の文\r\n")));

    // Cancel: the editor stays with its text.
    kit::PressKeys({VK_MENU}, VK_F4);
    HWND box = NextBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(kit::WindowText(box), "タックノート");
    EXPECT_EQ(kit::MessageBoxText(box), "内容が変更されています。\n変更を保存しますか？");
    kit::PressButton(box, IDCANCEL);
    ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(box); }));
    EXPECT_TRUE(::IsWindowVisible(editor));
    EXPECT_EQ(kit::ViewText(kit::EditorView(editor)), kit::Wide("x元の文\r\n"));

    // No: closed, nothing saved.
    RequestClose(editor);
    box = NextBox(box);
    ASSERT_NE(box, nullptr);
    kit::PressButton(box, IDNO);
    ASSERT_TRUE(Gone(editor));
    EXPECT_FALSE(kit::FileExists(DataPath("Tacknote.tnd.new")));
    // The record must still be the one the test started with, without the typed "x".
    EXPECT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved().at(0).text, "元の文");

    // Yes: saved, then closed.
    kit::PostDoubleClick(memo_, POINT{450, 330}, false);
    editor = kit::WaitForEditor(Process().Id());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(kit::FocusEditor(editor));
    kit::TypeKeys("y");
    // The "x" dropped with No is not in the reopened editor, so the text was read from the memo
    // again.
    ASSERT_TRUE(ViewShows(editor, kit::Wide("y元の文\r\n")));
    ::PostMessageA(editor, WM_COMMAND, ID_EDITOR_CLOSE, 0);
    // The third way of closing in this test: Alt+F4, WM_CLOSE and the editor's own command all
    // lead to the same question.
    box = NextBox();
    ASSERT_NE(box, nullptr);
    kit::PressButton(box, IDYES);
    ASSERT_TRUE(Gone(editor));
    ASSERT_TRUE(WaitForSaved([](const CMemoData& m) { return m.text == "y元の文"; }));
}

TEST_F(EditorTest, ContinuousCreationSpacesTheMemosAndClosingStartsOverAtTheStoredPlace) {
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND editor = OpenByTrigger();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(kit::FocusEditor(editor));
    kit::TypeKeys("same");
    ASSERT_TRUE(ViewShows(editor, L"same"));
    for (size_t n = 1; n <= 3; ++n) {
        // Ctrl+N saves a memo and leaves the editor open with its text, so three presses make
        // three memos that say the same.
        Ctrl('N');
        ASSERT_TRUE(WaitForMemoFile(n)) << n;
        // The memo just made came up; the editor takes the keys again.
        ASSERT_TRUE(kit::WaitFor([&] { return kit::HasKeys(editor); })) << n;
    }
    EXPECT_TRUE(::IsWindowVisible(editor));
    std::vector<CMemoData> memos = Saved();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(memos.at(i).text, "same");
        // No place is set in the profile, so the first memo goes to the default 80, 80 and each
        // further one 5 pixels on: 80, 85, 90.
        EXPECT_EQ(memos.at(i).windowRect.left, 80 + 5 * i) << i;
        EXPECT_EQ(memos.at(i).windowRect.top, 80 + 5 * i) << i;
    }
    RequestClose(editor);  // saved: no question
    ASSERT_TRUE(Gone(editor));

    editor = OpenByTrigger();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(kit::FocusEditor(editor));
    kit::TypeKeys("next");
    ASSERT_TRUE(ViewShows(editor, L"next"));
    Ctrl('S');
    ASSERT_TRUE(WaitForMemoFile(4));
    memos = Saved();
    EXPECT_EQ(memos.at(3).text, "next");
    // Back at 80 and not at 95: the spacing ended with the editor that made the first three.
    EXPECT_EQ(memos.at(3).windowRect.left, 80);
    EXPECT_EQ(memos.at(3).windowRect.top, 80);
}

TEST_F(EditorTest, TheStyleSelectorGivesTheMemoTheChosenLook) {
    PutStyles();
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND editor = OpenByTrigger();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(kit::FocusEditor(editor));
    // The head style's template has to go first, because this test wants the chosen style's
    // template to fill an empty text.
    Ctrl('A');
    kit::TypeKeys("\b");
    ASSERT_TRUE(ViewShows(editor, L""));

    // Chosen with the mouse and the keys, as the user chooses it.
    HWND styles =
        ::FindWindowExA(::FindWindowExA(::GetDlgItem(editor, ID_EDITOR_STYLE_BAR), nullptr, "ToolbarWindow32", nullptr),
                        nullptr, "COMBOBOX", nullptr);
    ASSERT_NE(styles, nullptr);
    RECT r{};
    ::GetWindowRect(styles, &r);
    ASSERT_TRUE(kit::PlaceCursor(POINT{r.left + 20, (r.top + r.bottom) / 2}));
    ASSERT_TRUE(kit::Xdotool("click 1"));
    // The dropped list of a combo box is a top-level window of its own class, not a child of the
    // editor, so it is looked for among the windows of the process.
    HWND list = nullptr;
    ASSERT_TRUE(kit::WaitFor([&] {
        for (HWND w : kit::TopLevelWindows(Process().Id(), "ComboLBox"))
            if (::IsWindowVisible(w)) list = w;
        return list != nullptr;
    }));
    RECT items{};
    ::GetWindowRect(list, &items);
    const int itemHeight = static_cast<int>(::SendMessageA(styles, CB_GETITEMHEIGHT, 0, 0));
    // The middle of the second row: at a height of 16 that is 16 + 8 = 24 pixels below the list's
    // top, while the first row ends at 16.
    ASSERT_TRUE(kit::PlaceCursor(POINT{items.left + 20, items.top + itemHeight + itemHeight / 2}));
    ASSERT_TRUE(kit::Xdotool("click 1"));
    ASSERT_TRUE(kit::WaitFor([&] { return ::SendMessageA(styles, CB_GETCURSEL, 0, 0) == 1; }));
    // The empty text takes the style's template, the caret at its marker.
    ASSERT_TRUE(ViewShows(editor, kit::Wide("至急：")));
    // The click left the keyboard with the selector, so the text needs it back before typing.
    ASSERT_TRUE(kit::FocusEditor(editor));
    kit::TypeKeys("call");
    ASSERT_TRUE(ViewShows(editor, kit::Wide("至急：call")));
    Ctrl('S');
    ASSERT_TRUE(WaitForMemoFile(1));
    const CMemoData memo = Saved().at(0);
    EXPECT_EQ(memo.text, "至急：call");
    EXPECT_EQ(memo.backColor, 0x0000FFu);
    EXPECT_EQ(memo.textColor, 0xFFFFFFu);
    EXPECT_EQ(memo.frameKind, 5);
    EXPECT_EQ(memo.font.height, -20);
}

TEST_F(EditorTest, TheTimestampIsTypedWhereTheCaretIs) {
    ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", "2024/05/06 09:07:00");
    kit::WriteProfileString("Format", "TimeStump", "%Y/%m/%d %a [%H時]");
    // A process takes a copy of the environment when it is created. The clock must therefore be
    // set before this call, and can be cleared once it has returned.
    ASSERT_NO_FATAL_FAILURE(Start());
    ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", nullptr);
    HWND editor = OpenByTrigger();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(kit::FocusEditor(editor));
    kit::TypeKeys("at ");
    Ctrl('T');
    // 6 May 2024 is a Monday, hence 月. The hour keeps its leading zero, and the 7 minutes do not
    // show because the format has no field for them.
    ASSERT_TRUE(ViewShows(editor, kit::Wide("at 2024/05/06 月 [09時]")));
}

TEST_F(EditorTest, HalfAndFullWidthConvertAMixedSelection) {
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND editor = OpenByTrigger();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(kit::FocusEditor(editor));
    ASSERT_TRUE(kit::SetClipboardText("ＡＢＣ　１２３アイウ＂＇かな"));
    Ctrl('V');
    ASSERT_TRUE(ViewShows(editor, kit::Wide("ＡＢＣ　１２３アイウ＂＇かな")));
    Ctrl('A');
    Ctrl(VK_LEFT);
    // Letters, digits, the wide space, katakana and both quotes get their narrow forms. Hiragana
    // has none and stays as it is.
    ASSERT_TRUE(ViewShows(editor, kit::Wide("ABC 123ｱｲｳ\"'かな")));
    // Selected anew, so the way back does not depend on what the first conversion left selected.
    Ctrl('A');
    Ctrl(VK_RIGHT);
    ASSERT_TRUE(ViewShows(editor, kit::Wide("ＡＢＣ　１２３アイウ＂＇かな")));
    Ctrl('S');
    ASSERT_TRUE(WaitForMemoFile(1));
    // As the program's own conversion writes the characters.
    EXPECT_EQ(Saved().at(0).text, cp932::FromUtf16(u"ＡＢＣ　１２３アイウ＂＇かな"));
}

TEST_F(EditorTest, PastedUnicodeTextIsSavedWithTheJapaneseMappings) {
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND editor = OpenByTrigger();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(kit::FocusEditor(editor));
    // Put there by another program, as UTF-16 only.
    ASSERT_TRUE(kit::SetClipboardUnicodeText(u"\u301C1\u22122\U0001F600"));
    Ctrl('V');
    // The view keeps the characters as pasted; they are only mapped when the memo is saved.
    ASSERT_TRUE(ViewShows(editor, L"\u301C1\u22122\U0001F600"));
    Ctrl('S');
    ASSERT_TRUE(WaitForMemoFile(1));
    // Windows' own table pairs these two codes with U+FF5E and U+FF0D, yet the wave dash and the
    // minus sign must reach them too. The emoji is two UTF-16 units but becomes a single "?". The
    // literal is split because a hex escape would swallow the digit after it.
    EXPECT_EQ(Saved().at(0).text,
              "\x81\x60"
              "1"
              "\x81\x7C"
              "2?");
}

TEST_F(EditorTest, WhileTheEditorIsOpenClicksHotkeysAndTheTriggerDoNothing) {
    kit::WriteProfileInt("Common", "TaskIcon", 4);  // a left click shows or hides all
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(PlainMemo(CRect{400, 300, 560, 360}, "memo")));
    HWND editor = OpenByTrigger();
    ASSERT_NE(editor, nullptr);

    ::SendMessageA(MainWindow(), TNM_TRAY_NOTIFY, 0, WM_LBUTTONDOWN);
    SendHotkey(ID_ACTION_SHOW_HIDE);
    // Each of these three requests toggles the memos; if all took effect, the memo would go
    // hidden, shown, hidden.
    EXPECT_EQ(RunTrigger("/5"), 0);
    EXPECT_EQ(VisibleMemos(), 1u);
    // The trigger returns 0 although no second editor opens, so only the count of editors below
    // tells what happened.
    EXPECT_EQ(RunTrigger("/1"), 0);
    ASSERT_TRUE(kit::SendKeyPress(memo_, VK_RETURN));  // would open the memo's editor
    ::SendMessageA(memo_, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(450, 330));
    EXPECT_EQ(kit::EditorWindows(Process().Id()).size(), 1u);

    RequestClose(editor);
    ASSERT_TRUE(Gone(editor));
    ::SendMessageA(MainWindow(), TNM_TRAY_NOTIFY, 0, WM_LBUTTONDOWN);
    // The same click now works, and the "/5" after it brings the memo back: closing the editor has
    // lifted the block.
    EXPECT_EQ(VisibleMemos(), 0u);
    EXPECT_EQ(RunTrigger("/5"), 0);
    EXPECT_EQ(VisibleMemos(), 1u);
}

TEST_F(EditorTest, AnEditorThatCouldNotBeMadeLeavesTheProgramWorking) {
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(PlainMemo(CRect{400, 300, 560, 360}, "memo")));
    {
        // The refusal lasts for this block only; the editor opened at the end of the test needs it
        // gone.
        kit::CRefusedWindows refusal;
        // It is attached to the thread that owns the main window, the one that handles the
        // commands sent below.
        ASSERT_TRUE(refusal.Attach(::GetWindowThreadProcessId(MainWindow(), nullptr)));
        EXPECT_EQ(RunTrigger("/1"), 0);  // handled when it returns
        ::SendMessageA(MainWindow(), WM_COMMAND, ID_NEW_TEXT, 0);
        // No wait is needed, since both requests have been handled by the time they return.
        EXPECT_TRUE(kit::EditorWindows(Process().Id()).empty());
    }
    // Were the program still counting a dialog as open after the failed attempts, both toggles
    // would do nothing and the first check would fail.
    EXPECT_EQ(RunTrigger("/5"), 0);
    EXPECT_EQ(VisibleMemos(), 0u);
    EXPECT_EQ(RunTrigger("/5"), 0);
    EXPECT_EQ(VisibleMemos(), 1u);
    EXPECT_NE(OpenByTrigger(), nullptr);
}

TEST_F(EditorTest, TheEndOfTheSessionSavesWhatTheEditorHolds) {
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND editor = OpenByTrigger();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(kit::FocusEditor(editor));
    kit::TypeKeys("unsaved");
    ASSERT_TRUE(ViewShows(editor, L"unsaved"));
    // The call returns only when the program has answered, and TRUE agrees to the end of the
    // session. No question about the unsaved text is answered here.
    EXPECT_EQ(::SendMessageA(MainWindow(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    ASSERT_TRUE(Process().WaitExit());
    // Read once without polling: the process has ended, so nothing more can be written.
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved().at(0).text, "unsaved");
}

}  // namespace
