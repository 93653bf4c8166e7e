#include "editor/shown_text.h"

#include <gtest/gtest.h>

namespace {

// "＂" as its NEC code EE FC and the view's U+FF02, "a" and "b" as they are.
const CShownChar kQuoteNec{"\xEE\xFC", u"\uFF02"};
const CShownChar kA{"a", u"a"};
const CShownChar kB{"b", u"b"};

TEST(ShownText, AnUnchangedTextKeepsEveryByte) {
    EXPECT_EQ(KeepShownBytes({kA, kQuoteNec, kB}, u"a\uFF02b"),
              "a\xEE\xFC"
              "b");
    EXPECT_EQ(KeepShownBytes({}, u""), "");
}

TEST(ShownText, TheUnchangedStartAndEndKeepTheirBytesAndTheRestIsConverted) {
    struct {
        const char* name;
        std::u16string now;
        std::string expected;
    } const cases[] = {
        {"typed in the middle", u"\uFF02xy\uFF02", "\xEE\xFCxy\xEE\xFC"},
        {"typed at the end", u"\uFF02\uFF02z", "\xEE\xFC\xEE\xFCz"},
        {"typed at the start", u"z\uFF02\uFF02", "z\xEE\xFC\xEE\xFC"},
        {"all gone", u"", ""},
        // The added quote is converted afresh, to the code Windows writes for it.
        {"a new quote after the kept ones", u"\uFF02\uFF02\uFF02", "\xEE\xFC\xEE\xFC\xFA\x57"},
        {"replaced", u"\u301C", "\x81\x60"},
    };
    for (const auto& c : cases) EXPECT_EQ(KeepShownBytes({kQuoteNec, kQuoteNec}, c.now), c.expected) << c.name;
}

TEST(ShownText, AShortenedTextDoesNotUseACharacterTwice) {
    // "aa" cut to "a": the start takes it, the end has nothing left.
    EXPECT_EQ(KeepShownBytes({kA, kA}, u"a"), "a");
    EXPECT_EQ(KeepShownBytes({kA, kB, kA}, u"aa"), "aa");
}

TEST(ShownText, AnEmojiBetweenKeptPartsIsOneQuestionMark) {
    EXPECT_EQ(KeepShownBytes({kA, kB}, u"a\U0001F600b"), "a?b");
}

}  // namespace
