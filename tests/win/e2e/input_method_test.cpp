// Japanese typed through a real input method, as a Japanese Linux user
// types it into the program under Wine: romaji on the X display, turned
// into kana and converted by Mozc (ibus, reached through Wine's XIM
// support) and committed with Enter; what arrives is the composition's
// result, whole, and is stored as the kanji's CP932 bytes. The "IME"
// setting is on, as such a user sets it, so that the editor opens the
// input method. (Under Wine the X input method converts whatever the
// program asks of the input context, so the setting's own effect is
// checked in the unit tests.)
//
#include <string>
#include <vector>

#include "data_fixtures.h"
#include "dialog_kit.h"
#include "editor_kit.h"
#include "input_method.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "resource.h"
#include "style_files.h"
#include "typing.h"

namespace {

class InputMethodTest : public kit::CMemoTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(kit::CMemoTest::SetUp());
        ASSERT_TRUE(kit::CInputMethodSession::ReachesPrograms())
            << "XMODIFIERS=@im=ibus is not in the environment: CTest sets it for these tests";
        ASSERT_TRUE(ime_.Start());
        kit::WriteProfileInt("Common", "IME", 1);
    }
    void TearDown() override {
        // The program goes first: it holds a connection to the input method.
        kit::CMemoTest::TearDown();
        EXPECT_TRUE(ime_.Stop());
    }

    // The editor for a new memo, emptied, with the keys.
    HWND EmptyEditor() {
        EXPECT_EQ(RunTrigger("/1"), 0);
        HWND editor = kit::WaitForEditor(Process().Id());
        if (!editor || !kit::FocusEditor(editor)) return nullptr;
        kit::PressKeys({VK_CONTROL}, 'A');
        kit::PressKeys({}, VK_DELETE);
        return kit::WaitFor("the editor emptied", [&] { return kit::ViewText(kit::EditorView(editor)).empty(); })
                   ? editor
                   : nullptr;
    }
    // Types romaji on the display as the user types it, converts the
    // reading with Space and commits the conversion with Enter.
    static ::testing::AssertionResult TypeAndConvert(const std::string& romaji) {
        if (!kit::Xdotool("type --delay 30 " + romaji) || !kit::Xdotool("key --delay 30 space Return"))
            return ::testing::AssertionFailure() << "xdotool could not be run";
        return ::testing::AssertionSuccess();
    }
    // Waits until the edit control holds text, told in hex.
    static ::testing::AssertionResult Shows(HWND edit, const std::wstring& text) {
        return kit::WaitForValue(
            "the text", [&] { return kit::HexOf(kit::ViewText(edit)); }, kit::HexOf(text));
    }
    // romaji converted and committed in the editor of a new memo, which
    // then shows converted; the memo saved with Ctrl+S holds bytes.
    void ConvertsAndSaves(const std::string& romaji, const std::wstring& converted, const std::string& bytes) {
        ASSERT_NO_FATAL_FAILURE(Start());
        HWND editor = EmptyEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(TypeAndConvert(romaji));
        ASSERT_TRUE(Shows(kit::EditorView(editor), converted));
        kit::PressKeys({VK_CONTROL}, 'S');
        ASSERT_TRUE(kit::WaitForGone(editor));
        EXPECT_TRUE(WaitForLastSaved(bytes));
    }

    kit::CInputMethodSession ime_;
};

TEST_F(InputMethodTest, RomajiConvertedByMozcIsSavedAsTheKanjisCp932Bytes) {
    ConvertsAndSaves("nihongo", L"日本語", "\x93\xFA\x96\x7B\x8C\xEA");
}

TEST_F(InputMethodTest, ALongerPhraseConvertedByMozcIsSavedAsItsCp932Bytes) {
    ConvertsAndSaves("kyouhaiitenkidesune", L"今日はいい天気ですね",
                     "\x8D\xA1\x93\xFA\x82\xCD\x82\xA2\x82\xA2\x93\x56\x8B\x43\x82\xC5\x82\xB7\x82\xCB");
}

// Words converted one after another stand in the order they were typed,
// in the editor and in a dialog's box: the input method's late clearing
// of a composition it has committed does not take the caret back to where
// that composition began.
const struct {
    const char* romaji;
    const wchar_t* word;
} kWords[] = {{"nihongo", L"日本語"}, {"watashi", L"私"}, {"gakkou", L"学校"},
              {"nihongo", L"日本語"}, {"watashi", L"私"}, {"gakkou", L"学校"}};

TEST_F(InputMethodTest, WordsConvertedOneAfterAnotherStandInTheirOrder) {
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND editor = EmptyEditor();
    ASSERT_NE(editor, nullptr);
    std::wstring expected;
    for (const auto& w : kWords) {
        ASSERT_TRUE(TypeAndConvert(w.romaji));
        expected += w.word;
        ASSERT_TRUE(Shows(kit::EditorView(editor), expected)) << w.romaji;
    }
}

TEST_F(InputMethodTest, WordsConvertedIntoADialogsBoxStandInTheirOrder) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ::PostMessageA(MainWindow(), WM_COMMAND, ID_SEARCH, 0);
    HWND dialog = kit::WaitForDialog(Process().Id(), "検索");
    ASSERT_NE(dialog, nullptr);
    HWND field = ::GetDlgItem(dialog, IDC_SEARCH_TEXT);
    ASSERT_TRUE(kit::ClickIntoField(dialog, field));
    std::wstring expected;
    for (const auto& w : kWords) {
        ASSERT_TRUE(TypeAndConvert(w.romaji));
        expected += w.word;
        ASSERT_TRUE(Shows(field, expected)) << w.romaji;
    }
    ASSERT_TRUE(::IsWindowVisible(dialog)) << "Enter went to the input method";
    kit::PressButton(dialog, IDCANCEL);
    EXPECT_TRUE(kit::WaitForGone(dialog));
}

TEST_F(InputMethodTest, AConversionPastTheStyleNamesTwentyBytesKeepsWhatFits) {
    // The name takes 20 bytes. あいうえおかき, typed before, takes 14; of
    // the conversion 今日はいい天気ですね (20) the 6 left keep 今日は. Its
    // reading, 24 bytes of kana, passes the limit all the while it is
    // composed and is left alone until Enter commits it.
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo("様式", 0, CRect{200, 200, 400, 300})));
    ::PostMessageA(memo_, WM_COMMAND, ID_STYLE_SAVE, 0);
    HWND dialog = kit::WaitForDialog(Process().Id(), "スタイルの保存");
    ASSERT_NE(dialog, nullptr);
    HWND field = ::GetDlgItem(dialog, IDC_STYLE_NAME);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(kit::ClickIntoField(dialog, field));
    kit::TypeUnicode(L"あいうえおかき");
    ASSERT_TRUE(Shows(field, L"あいうえおかき"));
    ASSERT_TRUE(TypeAndConvert("kyouhaiitenkidesune"));
    ASSERT_TRUE(Shows(field, L"あいうえおかき今日は"));
    // Enter went to the input method, not to the dialog's default button.
    ASSERT_TRUE(::IsWindowVisible(dialog));
    kit::PressButton(dialog, IDOK);
    ASSERT_TRUE(kit::WaitForGone(dialog));
    EXPECT_TRUE(kit::WaitForValue(
        "the style file's first name",
        [&] {
            const std::vector<CStyle> styles = kit::StylesIn(DataPath("Tacknote.stl"));
            return styles.empty() ? std::string("no style") : kit::HexOf(styles[0].name);
        },
        kit::HexOf(std::string("\x82\xA0\x82\xA2\x82\xA4\x82\xA6\x82\xA8\x82\xA9\x82\xAB\x8D\xA1\x93\xFA\x82\xCD"))));
}

}  // namespace
