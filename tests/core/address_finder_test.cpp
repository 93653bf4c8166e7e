/*
 * Checks the search for a web or mail address in memo text, together with its helpers for
 * full-width ASCII and for line breaks. The strings are Shift-JIS, where the second byte of a
 * kanji can equal an ASCII letter or "@", so several rows put such characters right beside an
 * address. The AddressItems tests then cover whole texts: one numbered item for a line that holds
 * an address.
 */
#include "memowindow/address_finder.h"

#include <gtest/gtest.h>

#include "base/halfwidth.h"
#include "memowindow/text_lines.h"

namespace {

TEST(FindAddress, Schemes) {
    struct Row {
        const char* text;
        const char* address;
    };
    const Row rows[] = {
        {"see http://example.com/a,b and more", "http://example.com/a"},
        {"https://example.com/x word", "https://example.com/x word"},  // spaces do not end it
        {"ftp://a.example then https://b.example/", "https://b.example/"},
        {"file://C:/x\tmore", "file://C:/x"},
        {"mailto:a@b.example\"x", "mailto:a@b.example"},
        {"  http://a.example/  \r\n", "http://a.example/"},
        {"taro@example.jp http://x.example", "http://x.example"},  // a scheme before a mail address
        {"サイトhttp://例.jp/パス", "http://例.jp/パス"},
        {"http://", "http://"},
    };
    for (const Row& row : rows) EXPECT_EQ(FindAddress(row.text), row.address) << row.text;
}

TEST(FindAddress, SchemeHiddenInATrailByteIsNoScheme) {
    // 89 68 is one character whose trail byte is 'h'.
    EXPECT_EQ(FindAddress("\x89\x68ttp://x"), "");
}

TEST(FindAddress, MailAddresses) {
    struct Row {
        const char* text;
        const char* address;
    };
    const Row rows[] = {
        {"連絡先: taro.yamada@example.co.jp まで", "mailto:taro.yamada@example.co.jp"},
        {"@example.com", ""},
        {"name@", ""},
        {"a.@b.example", ""},
        {"a@-b.example", "mailto:a@-b.example"},
        {"@x y@z.example", "mailto:y@z.example"},
        // 田 is 93 63: its trail byte 'c' must not join the name.
        {"山田taro@example.jp", "mailto:taro@example.jp"},
        // 院 is 89 40: its trail byte is no "@".
        {"a院b", ""},
        // A full-width "@" right after a kanji: the kanji's trail byte is
        // no neighbour.
        {"山田＠example.jp", ""},
        {"山田 ｔａｒｏ＠例.jp", ""},
        {"氏名:鈴木hanako-s@mail.example.ne.jp（自宅）", "mailto:hanako-s@mail.example.ne.jp"},
        {"ｔａｒｏ＠ｅｘａｍｐｌｅ．ｊｐ", "mailto:taro@example.jp"},
        {"\xFA\x57hana@example.jp\xFA\x56", "mailto:hana@example.jp"},
        {"user_name@example.jp", "mailto:name@example.jp"},
        {"no address here", ""},
        {"", ""},
    };
    for (const Row& row : rows) EXPECT_EQ(FindAddress(row.text), row.address) << row.text;
}

TEST(HalfWidth, FullWidthAsciiFormsOnly) {
    struct Row {
        const char* text;
        const char* half;
    };
    // FA 57 and EE FC both become the double quote and FA 56 the apostrophe.
    const Row rows[] = {
        {"ＡＢＣｘｙｚ０１９", "ABCxyz019"},
        {"＠．－＿＋！", "@.-_+!"},
        {"　", " "},
        {"\xFA\x57"
         "x"
         "\xFA\x56",
         "\"x'"},
        {"\xEE\xFC", "\""},
        {"～", "~"},
        {"漢字アｱ", "漢字アｱ"},  // kanji and kana stay
        {"ab\x82", "ab\x82"},    // a lead byte at the end stays
    };
    for (const Row& row : rows) EXPECT_EQ(ToHalfWidthAscii(row.text), row.half) << row.text;
}

TEST(TextLines, AnyBreakEndsALine) {
    EXPECT_EQ(SplitAtLineBreaks("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitAtLineBreaks("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    // CR LF is one break but LF CR is two, which leaves an empty line between them.
    EXPECT_EQ(SplitAtLineBreaks("a\n\r"), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(SplitAtLineBreaks("x\r"), (std::vector<std::string>{"x"}));
    EXPECT_TRUE(SplitAtLineBreaks("").empty());
}

TEST(AddressItems, OneItemPerLineWithAnAddress) {
    // Ids count the items and not the lines: the mail address stands on the fourth line and still
    // gets 35501.
    std::vector<CAddressItem> items =
        AddressItems("メモ\r\nsee http://a.example/,x\r\nnothing\rmail: b@c.example\nend\r");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, 35500);
    EXPECT_EQ(items[0].line, "see http://a.example/,x");
    EXPECT_EQ(items[0].address, "http://a.example/");
    EXPECT_EQ(items[1].id, 35501);
    EXPECT_EQ(items[1].line, "mail: b@c.example");
    EXPECT_EQ(items[1].address, "mailto:b@c.example");
}

TEST(AddressItems, NoneWithoutAnAddress) {
    EXPECT_TRUE(AddressItems("買い物\r\n牛乳").empty());
    EXPECT_TRUE(AddressItems("").empty());
}

// Of 600 lines the first 500 become items, ids 35500 to 35999, so the last item holds number 499.
TEST(AddressItems, AtMostFiveHundred) {
    std::string text;
    for (int i = 0; i < 600; ++i) text += "http://x.example/" + std::to_string(i) + "\r\n";
    std::vector<CAddressItem> items = AddressItems(text);
    ASSERT_EQ(items.size(), 500u);
    EXPECT_EQ(items.back().id, 35999);
    EXPECT_EQ(items.back().address, "http://x.example/499");
}

}  // namespace
