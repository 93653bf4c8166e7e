// Memos whose texts hold NUL bytes, bytes that are no CP932 character and
// codes with no Unicode character, opened in the editor: saved with no
// edit they keep every byte; a character typed in the middle changes only
// that place.
#include "data_fixtures.h"
#include "editor_kit.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "resource.h"
#include "typing.h"

namespace {

struct CBytesCase {
    const char* name;
    std::string text;
};

std::vector<CBytesCase> Cases() {
    const std::string nul(1, '\0');
    std::string afterLetter, beforeLetter, inARow, afterLead;
    for (int b = 0x80; b <= 0xFF; ++b) {
        afterLetter += "x" + std::string(1, static_cast<char>(b));
        beforeLetter += std::string(1, static_cast<char>(b)) + "x";
        inARow += static_cast<char>(b);
    }
    // A lead byte before every byte but the line breaks, which the view
    // keeps as line breaks of its own.
    for (int b = 0x00; b <= 0xFF; ++b)
        if (b != '\r' && b != '\n') afterLead += "\x81" + std::string(1, static_cast<char>(b)) + "|";
    return {
        {"NUL bytes", "NUL-A" + nul + "hidden-after-nul" + nul + nul + "end"},
        {"a lead byte before a space and one at the end", "trail \x81 bad \x82"},
        {"a lead byte before a line break", "a\x81\r\nb\x9F"},
        {"codes with no character", "\x85\x40\xEB\x40\xF0\x40\xA0\xFD\xFE\xFF\x80"},
        {"the NEC-selected IBM rows", "\xED\x40\xEE\xFC\xFA\x57"},
        {"every high byte after a letter", afterLetter},
        {"every high byte before a letter", beforeLetter},
        {"every high byte in a row", inARow},
        {"a lead byte before every byte", afterLead},
    };
}

CRect PlaceOf(size_t i) {
    const int left = 20 + 150 * static_cast<int>(i % 6), top = 120 + 90 * static_cast<int>(i / 6);
    return CRect{left, top, left + 140, top + 80};
}

class EditorBytesTest : public kit::CMemoTest {
protected:
    HWND OpenInEditor(HWND memo) {
        ::PostMessageA(memo, WM_COMMAND, ID_MEMO_EDIT, 0);
        return kit::WaitForEditor(Process().Id());
    }
    ::testing::AssertionResult WaitForText(size_t index, const std::string& text) {
        return kit::WaitForValue(
            "the memo's text in the memo file",
            [&] {
                const std::vector<CMemoData> memos = Saved();
                return index < memos.size() ? kit::HexOf(memos[index].text) : std::string("no memo");
            },
            kit::HexOf(text));
    }
};

TEST_F(EditorBytesTest, AMemoSavedWithNoEditKeepsEveryByte) {
    const std::vector<CBytesCase> cases = Cases();
    std::vector<CMemoData> memos;
    for (size_t i = 0; i < cases.size(); ++i) memos.push_back(kit::PlainMemo(PlaceOf(i), cases[i].text));
    ASSERT_NO_FATAL_FAILURE(StartWith(memos));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        HWND editor = OpenInEditor(MemoAt(PlaceOf(i).left, PlaceOf(i).top));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(kit::FocusEditor(editor));
        kit::PressKeys({VK_CONTROL}, 'S');
        ASSERT_TRUE(kit::WaitForGone(editor));
        EXPECT_TRUE(WaitForText(i, cases[i].text));
    }
}

TEST_F(EditorBytesTest, ACharacterTypedInTheMiddleChangesOnlyThatPlace) {
    const std::string nul(1, '\0');
    const std::string text = "A" + nul + "B\x81 C\xED\x40\x82";
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::PlainMemo(PlaceOf(0), text)));
    HWND editor = OpenInEditor(memo_);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(kit::FocusEditor(editor));
    // Past "A", the NUL's stand-in and "B": one key each.
    kit::PressKeys({VK_CONTROL}, VK_HOME);
    for (int i = 0; i < 3; ++i) kit::PressKeys({}, VK_RIGHT);
    HWND view = kit::EditorView(editor);
    ASSERT_TRUE(kit::TypeOnDisplay(L"Z", [view] { return kit::ViewText(view); }));
    kit::PressKeys({VK_CONTROL}, 'S');
    ASSERT_TRUE(kit::WaitForGone(editor));
    EXPECT_TRUE(WaitForText(0, "A" + nul + "BZ\x81 C\xED\x40\x82"));
}

}  // namespace
