#include "editor/shown_text.h"

#include <gtest/gtest.h>

namespace {

using shown_text::kBadStandIn;
using shown_text::kNulStandIn;

// The system's reading of a few characters: ASCII, "あ" (82 A0), and "＂"
// both as its NEC code EE FC and as FA 57, the code Windows writes.
char16_t Read(const std::string& c) {
    if (c.size() == 1 && static_cast<unsigned char>(c[0]) < 0x80) return static_cast<char16_t>(c[0]);
    if (c == "\x82\xA0") return u'\u3042';
    if (c == "\xEE\xFC" || c == "\xFA\x57") return u'\uFF02';
    return 0;
}

std::vector<CShownChar> Shown(const std::string& text) {
    return ShownCharacters(text, Read);
}

// A memo's bytes shown and taken back untouched.
std::string RoundTrip(const std::string& text) {
    const std::vector<CShownChar> shown = Shown(text);
    return KeepShownBytes(shown, ShownUnits(shown));
}

TEST(ShownText, EveryCharacterIsOneUnitAndBadBytesShowAsStandIns) {
    const std::vector<CShownChar> shown = Shown(std::string("a\0b\x82\xA0\x81 \xEE\xFCz\x82", 11));
    EXPECT_EQ(ShownUnits(shown),
              std::u16string(u"a") + kNulStandIn + u"b\u3042" + kBadStandIn + u" \uFF02z" + kBadStandIn);
    ASSERT_EQ(shown.size(), 9u);
    EXPECT_EQ(shown[4].bytes, "\x81");  // a lead byte before a space stands alone
    EXPECT_EQ(shown[5].bytes, " ");     // and the space stays a space
    EXPECT_EQ(shown[8].bytes, "\x82");  // a lead byte at the end
}

TEST(ShownText, AnUntouchedTextKeepsEveryByteWhateverItIs) {
    const std::string cases[] = {
        std::string("NUL-A\0hidden-after-nul", 22),
        "trail \x81 bad \x82",
        "a\xEE\xFC"
        "b",
        "\xFA\x57\xEE\xFC",
        std::string("\0\0", 2),
        "",
    };
    for (const std::string& text : cases) EXPECT_EQ(RoundTrip(text), text);
    // Every byte from 0x80 up, alone, before an ASCII letter, after one, and
    // paired with every other such byte.
    for (int high = 0x80; high <= 0xFF; ++high) {
        const std::string b(1, static_cast<char>(high));
        for (const std::string& text : {b, b + "x", "x" + b, b + b}) EXPECT_EQ(RoundTrip(text), text) << high;
        for (int other = 0x80; other <= 0xFF; ++other) {
            const std::string pair = b + static_cast<char>(other);
            EXPECT_EQ(RoundTrip(pair), pair) << high << " " << other;
        }
    }
}

TEST(ShownText, WhatWasTypedIsConvertedAndEverythingElseKeepsItsBytes) {
    const std::string nul(1, '\0');
    // ＂ ␀ (81) " " m i d (82 EE) (FC): a lead byte takes the next byte it
    // can be a character with, whatever that makes of the rest.
    const std::string text = "\xEE\xFC" + nul + "\x81 mid\x82\xEE\xFC";
    const std::u16string was = ShownUnits(Shown(text));
    ASSERT_EQ(was.size(), 9u);
    struct {
        const char* name;
        std::u16string now;
        std::string expected;
    } const cases[] = {
        {"one character typed in the middle", was.substr(0, 5) + u"\uFF02" + was.substr(5),
         "\xEE\xFC" + nul + "\x81 m\xFA\x57id\x82\xEE\xFC"},
        {"one typed at each end", u"<" + was + u">", "<" + text + ">"},
        {"a character taken out", was.substr(0, 4) + was.substr(5), "\xEE\xFC" + nul + "\x81 id\x82\xEE\xFC"},
        {"two places changed, what lies between them kept", u"\uFF02X" + was.substr(2, 4) + u"Y" + was.substr(7),
         "\xEE\xFCX\x81 miY\x82\xEE\xFC"},
        {"a bad character replaced by a wave dash", was.substr(0, 2) + u"\u301C" + was.substr(3),
         "\xEE\xFC" + nul + "\x81\x60 mid\x82\xEE\xFC"},
        {"all gone", u"", ""},
        {"an emoji between kept parts", was.substr(0, 4) + u"\U0001F600" + was.substr(4),
         "\xEE\xFC" + nul + "\x81 ?mid\x82\xEE\xFC"},
    };
    for (const auto& c : cases) EXPECT_EQ(KeepShownBytes(Shown(text), c.now), c.expected) << c.name;
}

TEST(ShownText, AStandInTypedOrPastedIsNotTheByteItStandsFor) {
    // A pasted U+FFFD where no character was has no CP932 code: "?".
    EXPECT_EQ(KeepShownBytes(Shown("ab"), std::u16string(u"a") + kBadStandIn + u"b"), "a?b");
    EXPECT_EQ(KeepShownBytes(Shown("ab"), std::u16string(u"a") + kNulStandIn + u"b"), "a?b");
}

TEST(ShownText, CharactersBetweenManyChangesKeepTheirBytesUpToALimit) {
    // A letter typed before each of count NEC quotes: below the limit every
    // quote keeps its code, far beyond it the quotes in between go through
    // the conversion (the first and the last are the unchanged ends).
    for (const int count : {1000, 3000}) {
        std::string text;
        std::u16string now;
        for (int i = 0; i < count; ++i) {
            text += "\xEE\xFC";
            now += u"x\uFF02";
        }
        std::string expected;
        for (int i = 0; i < count; ++i) expected += count < 2048 || i == count - 1 ? "x\xEE\xFC" : "x\xFA\x57";
        EXPECT_EQ(KeepShownBytes(Shown(text), now), expected) << count;
    }
}

}  // namespace
