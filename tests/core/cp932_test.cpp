#include "base/cp932.h"

#include <gtest/gtest.h>

#include "tests/support/byte_builder.h"

namespace {

TEST(Cp932Literals, SourceLiteralsAreCp932Bytes) {
    EXPECT_EQ(Hex("日"), "93 FA");
    EXPECT_EQ(Hex("表"), "95 5C");
    EXPECT_EQ(Hex("ソ"), "83 5C");
    EXPECT_EQ(Hex("ﾃﾞﾌｫﾙﾄ"), "C3 DE CC AB D9 C4");
    EXPECT_EQ(Hex("表示"), "95 5C 8E A6");
}

TEST(Cp932Find, TrailByteNeverMatches) {
    // "表" ends in 0x5C and "ソ" too: neither holds a backslash.
    EXPECT_EQ(cp932::Find("表", "\\"), std::string::npos);
    EXPECT_EQ(cp932::Find("ソ\\", "\\"), 2u);
    // "ボ" is 83 7B: its trail byte is '{'.
    EXPECT_EQ(cp932::Find("ボ{%Y}}", "{{"), std::string::npos);
    EXPECT_EQ(cp932::Find("ボ{{%Y}}", "{{"), 2u);
    EXPECT_EQ(cp932::Find("a@b", "@", 2), std::string::npos);
    EXPECT_EQ(cp932::Find("a@b@", "@", 2), 3u);
}

TEST(Cp932Replace, EveryOccurrenceOnACharacterBoundary) {
    const struct {
        const char *text, *needle, *replacement, *result;
    } cases[] = {
        {"a@b@@", "@", "[]", "a[]b[][]"},
        {"ア@", "@", "!", "ア!"},  // 83 40: the trail byte is no '@'
        {"表n\\n", "\\n", "\r\n", "表n\r\n"},
        {"aaa", "aa", "b", "ba"},  // from the left, never overlapping
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(cp932::ReplaceAll(c.text, c.needle, c.replacement), c.result) << c.text;
}

TEST(Cp932Cut, NeverSplitsACharacter) {
    const std::string s = "a表示";  // 61 95 5C 8E A6
    EXPECT_EQ(cp932::CutAtBoundary(s, 2), "a");
    EXPECT_EQ(cp932::CutAtBoundary(s, 3), "a表");
    EXPECT_EQ(cp932::CutAtBoundary(s, 4), "a表");
    EXPECT_EQ(cp932::CutAtBoundary(s, 10), s);
    // A lead byte at the very end is a character of its own.
    EXPECT_EQ(cp932::CutAtBoundary(std::string("ab\x95"), 3), std::string("ab\x95"));
}

TEST(Cp932Trim, WhiteSpaceOnly) {
    EXPECT_EQ(cp932::TrimRight("abc\r\n\r\n   "), "abc");
    EXPECT_EQ(cp932::TrimLeft(" \t x "), "x ");
    EXPECT_EQ(cp932::Trim("   "), "");
    // The ideographic space (81 40) is not white space here.
    EXPECT_EQ(cp932::TrimRight("a　"), "a　");
}

}  // namespace

namespace {

TEST(Cp932Path, SplitsLikeTheRunTimeButLeadByteAware) {
    struct Case {
        const char* path;
        const char* drive;
        const char* dir;
        const char* name;
        const char* ext;
    } cases[] = {
        {"C:\\Tools\\tacknote.exe", "C:", "\\Tools\\", "tacknote", ".exe"},
        {"C:\\A B\\tacknote.exe", "C:", "\\A B\\", "tacknote", ".exe"},
        {"tacknote.exe", "", "", "tacknote", ".exe"},
        {"D:\\表\\ソ", "D:", "\\表\\", "ソ", ""},  // 95 5C and 83 5C are no backslashes
        {"C:\\表示\\a.b.txt", "C:", "\\表示\\", "a.b", ".txt"},
        {"\\\\srv\\share\\x", "", "\\\\srv\\share\\", "x", ""},
        {"a/b\\c.", "", "a/b\\", "c", "."},
        {"C:", "C:", "", "", ""},
    };
    for (const Case& c : cases) {
        cp932::CPathParts p = cp932::SplitPath(c.path);
        EXPECT_EQ(p.drive, c.drive) << c.path;
        EXPECT_EQ(p.dir, c.dir) << c.path;
        EXPECT_EQ(p.name, c.name) << c.path;
        EXPECT_EQ(p.ext, c.ext) << c.path;
    }
    EXPECT_EQ(cp932::FolderOf("C:\\メモ表\\old.txt"), "C:\\メモ表\\");
    EXPECT_EQ(cp932::FileNameOf("C:\\メモ\\表"), "表");
}

TEST(Cp932Path, FindLastOfSkipsTrailBytes) {
    EXPECT_EQ(cp932::FindLastOf("a\\表", "\\"), 1u);
    EXPECT_EQ(cp932::FindLastOf("表", "\\"), std::string::npos);
    EXPECT_EQ(cp932::FindLastOf("x.y/z", "\\/"), 3u);
}

TEST(Cp932Compare, CaseFoldsOnlySingleByteLetters) {
    EXPECT_TRUE(cp932::EqualNoCase("C:\\Pict\\MS000001.BMP", "c:\\PICT\\ms000001.bmp"));
    // "ア" is 83 41 and "ヂ" 83 61: the trail bytes differ only in ASCII case.
    EXPECT_FALSE(cp932::EqualNoCase("ア", "ヂ"));
    EXPECT_FALSE(cp932::EqualNoCase("ab", "abc"));
}

TEST(Cp932Convert, Utf16ToCp932) {
    EXPECT_EQ(cp932::FromUtf16(u"メモ表A\\~"), "メモ表A\\~");
    EXPECT_EQ(cp932::FromUtf16(u"ﾃﾞﾌｫﾙﾄ"), "ﾃﾞﾌｫﾙﾄ");
    EXPECT_EQ(cp932::FromUtf16(u"①～"), "\x87\x40\x81\x60");
    // No CP932 character: one '?' each, a surrogate pair counting once.
    EXPECT_EQ(cp932::FromUtf16(u"a\u00E9b"), "a?b");
    EXPECT_EQ(cp932::FromUtf16(u"\U0001F600x"), "?x");
    EXPECT_EQ(cp932::FromUtf16(std::u16string(1, u'\xDC00')), "?");
}

// Where the makers' tables disagree, text from other systems keeps its
// characters as Japanese software maps them.
TEST(Cp932Convert, CharactersTheTablesDisagreeOn) {
    const struct {
        char16_t unit;
        const char* bytes;
    } cases[] = {
        {u'\u301C', "\x81\x60"},                           // WAVE DASH, as FULLWIDTH TILDE
        {u'\uFF5E', "\x81\x60"}, {u'\u2212', "\x81\x7C"},  // MINUS SIGN, as FULLWIDTH HYPHEN-MINUS
        {u'\uFF0D', "\x81\x7C"}, {u'\u2016', "\x81\x61"},  // DOUBLE VERTICAL LINE, as PARALLEL TO
        {u'\u2225', "\x81\x61"}, {u'\u2014', "\x81\x5C"},  // EM DASH, as HORIZONTAL BAR
        {u'\u2015', "\x81\x5C"}, {u'\u00A2', "\x81\x91"},  // CENT, POUND and NOT SIGN, as their full widths
        {u'\uFFE0', "\x81\x91"}, {u'\u00A3', "\x81\x92"}, {u'\uFFE1', "\x81\x92"},
        {u'\u00AC', "\x81\xCA"}, {u'\uFFE2', "\x81\xCA"},
    };
    for (const auto& c : cases) EXPECT_EQ(cp932::FromUtf16(std::u16string(1, c.unit)), c.bytes) << std::hex << c.unit;
    EXPECT_EQ(cp932::FromUtf16(u"10\u301C20\u2212"),
              "10\x81\x60"
              "20\x81\x7C");
}

// A character with several CP932 codes takes the one Windows writes: the
// JIS rows, then the NEC row 13, then the IBM extensions, never their
// NEC-selected copies (lead bytes ED and EE), so that an unchanged text
// keeps its bytes when it comes back from a Unicode control.
TEST(Cp932Convert, CharactersWithSeveralCodesTakeTheOneWindowsWrites) {
    const struct {
        char16_t unit;
        const char* bytes;
    } cases[] = {
        {u'\uFF02', "\xFA\x57"},  // FULLWIDTH QUOTATION MARK, not EE FC
        {u'\uFF07', "\xFA\x56"},  // FULLWIDTH APOSTROPHE, not EE FB
        {u'\u7E8A', "\xFA\x5C"},  // an IBM extension kanji, not ED 40
        {u'\u2170', "\xFA\x40"},  // SMALL ROMAN NUMERAL ONE, not EE EF
        {u'\u2160', "\x87\x54"},  // ROMAN NUMERAL ONE, NEC row 13 before FA 4A
        {u'\u2252', "\x81\xE0"},  // APPROXIMATELY EQUAL, JIS before 87 90
        {u'\u2235', "\x81\xE6"},  // BECAUSE, JIS before 87 9A and FA 5B
    };
    for (const auto& c : cases) EXPECT_EQ(cp932::FromUtf16(std::u16string(1, c.unit)), c.bytes) << std::hex << c.unit;
}

// One '?' for each character CP932 cannot hold: a pair of surrogates is
// one character, a surrogate without its partner one too.
TEST(Cp932Convert, SurrogatesAndUnmappedCharacters) {
    const std::u16string high(1, u'\xD83D'), low(1, u'\xDE00');
    const struct {
        std::u16string text;
        const char* bytes;
    } cases[] = {
        {u"\U0001F600", "?"},
        {u"a\U0001F600\U0001F44Db", "a??b"},
        {u"x" + high, "x?"},             // a high surrogate at the end
        {high + u"x", "?x"},             // followed by no low one
        {high + high + low, "??"},       // the second high pairs with the low
        {low + u"x", "?x"},              // a low surrogate alone
        {low + high, "??"},              // the wrong way round
        {u"\u00E9\u4E02\uFFFD", "???"},  // no CP932 character
        {u"\u3042\U00020B9F\u3044", "\x82\xA0?\x82\xA2"},
    };
    for (const auto& c : cases) EXPECT_EQ(cp932::FromUtf16(c.text), c.bytes);
}

TEST(Cp932Convert, Utf8ToUtf16) {
    // u8 literals stay UTF-8 whatever the execution character set.
    EXPECT_EQ(cp932::Utf8ToUtf16(u8"aメ\U0001F600"), u"aメ\U0001F600");
    EXPECT_EQ(cp932::Utf8ToUtf16("a\xE3\x83"), u"a\xFFFD\xFFFD");
    EXPECT_EQ(cp932::Utf8ToUtf16("\xC0"), u"\xFFFD");
}

}  // namespace
