#include "editor/editor_text.h"

#include <gtest/gtest.h>

namespace {

TEST(EditorText, TheFirstCaretMarkerIsTakenOutAndTheCaretStandsThere) {
    struct {
        const char* name;
        std::string text;
        std::string shown;
        size_t caret;
    } const cases[] = {
        {"template", "表題：@\r\n内容：", "表題：\r\n内容：", 6},
        {"no marker", "表題：\r\n", "表題：\r\n", 0},
        {"at the start", "@abc", "abc", 0},
        {"at the end", "abc@", "abc", 3},
        {"only the first", "a@b@c", "ab@c", 1},
        // "ア" is 83 41 and "＠" 81 97: a trail byte that happens to be 0x40
        // is no marker, nor is the full-width at sign.
        {"trail byte 0x40", "\x83\x40@x", "\x83\x40x", 2},
        {"full-width at sign", "＠x@", "＠x", 3},
        {"lead byte at the end", "ab\x83", "ab\x83", 0},
        {"empty", "", "", 0},
    };
    for (const auto& c : cases) {
        const CEditorText t = TakeCaretMarker(c.text);
        EXPECT_EQ(t.text, c.shown) << c.name;
        EXPECT_EQ(t.caret, c.caret) << c.name;
    }
}

TEST(EditorText, AnExistingMemoIsShownWithALineEndAfterItAndTheCaretAtTheStart) {
    const CEditorText t = ExistingMemoText("メモ@です");
    EXPECT_EQ(t.text, "メモ@です\r\n");  // a memo's own text keeps its at signs
    EXPECT_EQ(t.caret, 0u);
}

TEST(EditorText, HalfWidthQuotesReplaceOnlyWholeCharacters) {
    struct {
        std::string in;
        std::string out;
    } const cases[] = {
        {"\xFA\x57x\xFA\x56", "\"x'"},
        {"\xEE\xFC\xEE\xFB", "\"'"},  // the same characters in the NEC rows
        // 0xFA as a trail byte (E0 FA) followed by 57 is no quotation mark.
        {"\xE0\xFA\x57", "\xE0\xFA\x57"},
        {"\xFA\x55", "\xFA\x55"},  // another character of the same row
        {"abc", "abc"},
        {"\xFA", "\xFA"},  // a lone lead byte at the end
    };
    for (const auto& c : cases) EXPECT_EQ(HalfWidthQuotes(c.in), c.out);
}

}  // namespace
