#include "base/cp932.h"

#include <gtest/gtest.h>

namespace {

std::string Hex(const std::string& s) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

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
