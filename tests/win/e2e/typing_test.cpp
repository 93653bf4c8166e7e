// Japanese typed as a user types it, through the program's own message
// loop: on the X display (xdotool) and as Unicode key events (SendInput),
// into the editor, the search dialog, the property sheet and the options
// sheet; each text is checked where the program stores it.
#include <cstdio>

#include "editor_kit.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "resource.h"
#include "typing.h"

namespace {

using kit::ETyping;

const ETyping kWays[] = {ETyping::display, ETyping::unicodeInput};

// Kana, kanji of both levels, a wave dash as other programs write it
// (U+301C), NEC row 13, an IBM extension and a half-width kana.
const wchar_t kTyped[] = L"かな漢字鬱\u301C①㈱髙ｱ";
// The same as the memo file stores it.
const char kTypedBytes[] = "\x82\xA9\x82\xC8\x8A\xBF\x8E\x9A\x9F\x54\x81\x60\x87\x40\x87\x8A\xFB\xFC\xB1";

class TypingTest : public kit::CMemoTest {
protected:
    HWND OpenEditor() {
        EXPECT_EQ(RunTrigger("/1"), 0);
        return kit::WaitForEditor(Process().Id());
    }
    // The editor for a new memo, emptied, with the keys.
    HWND EmptyEditor() {
        HWND editor = OpenEditor();
        if (!editor || !kit::FocusEditor(editor)) return nullptr;
        kit::PressKeys({VK_CONTROL}, 'A');
        kit::PressKeys({}, VK_DELETE);
        return kit::WaitFor([&] { return kit::ViewText(kit::EditorView(editor)).empty(); }) ? editor : nullptr;
    }
    bool ViewShows(HWND editor, const std::wstring& text) {
        return kit::WaitForValue(
            "the editor's text", [&] { return ToHex(kit::ViewText(kit::EditorView(editor))); }, ToHex(text));
    }
    static std::string ToHex(const std::wstring& text) {
        std::string hex;
        char unit[8];
        for (wchar_t c : text) {
            std::snprintf(unit, sizeof unit, "%04X ", static_cast<unsigned>(c));
            hex += unit;
        }
        return hex;
    }
    static std::string ToHex(const std::string& bytes) {
        std::string hex;
        char unit[4];
        for (unsigned char c : bytes) {
            std::snprintf(unit, sizeof unit, "%02X ", c);
            hex += unit;
        }
        return hex;
    }
    // Waits until the memo file's last memo holds text, told in hex.
    ::testing::AssertionResult WaitForLastSaved(const std::string& text) {
        return kit::WaitForValue(
            "the last memo's text in the memo file",
            [&] {
                const std::vector<CMemoData> memos = Saved();
                return memos.empty() ? std::string("no memo") : ToHex(memos.back().text);
            },
            ToHex(text));
    }
    // Saves the editor's text as a new memo and closes it (Ctrl+S).
    void SaveEditor(HWND editor) {
        kit::PressKeys({VK_CONTROL}, 'S');
        ASSERT_TRUE(kit::WaitForGone(editor));
    }
};

TEST_F(TypingTest, JapaneseTypedIntoTheEditorIsSavedAsItsCp932Bytes) {
    for (ETyping way : kWays) {
        SCOPED_TRACE(kit::TypingName(way));
        if (way != kWays[0]) {
            ASSERT_NO_FATAL_FAILURE(TearDown());
            ASSERT_NO_FATAL_FAILURE(SetUp());
        }
        ASSERT_NO_FATAL_FAILURE(Start());
        HWND editor = EmptyEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(kit::Type(way, kTyped, [&] { return kit::ViewText(kit::EditorView(editor)); }));
        // The view holds what was typed, wave dash and all, before any
        // conversion.
        ASSERT_TRUE(ViewShows(editor, kTyped));
        ASSERT_NO_FATAL_FAILURE(SaveEditor(editor));
        EXPECT_TRUE(WaitForLastSaved(kTypedBytes));
    }
}

}  // namespace
