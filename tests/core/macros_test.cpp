/*
 * Checks how text with {{...}} macros and a comment mark becomes the text to show. Most tests send
 * tables of cases through Check, which compares the output of ExpandText and requires
 * ContainsMacro to agree with its return value. The others call the expansion directly to watch
 * clock readings, length limits and repeated expansion. A fake clock set to kRef keeps dates and
 * countdowns the same on any day.
 */
#include "timekeeping/macros.h"

#include <gtest/gtest.h>

#include "base/cp932.h"
#include "settings/settings.h"
#include "tests/support/fake_clock.h"

namespace {

const CDateTime kRef = CDateTime::FromParts(2002, 12, 25, 9, 5, 7);  // a Wednesday
// Three backslashes once the C++ escapes are resolved.
const std::string kMark = "\\\\\\";                                  // the default comment mark

struct Case {
    std::string text;
    bool showComment;
    std::string expected;
    bool expanded;
};

// The preset "untouched" proves that the text is written out even when the return value is false.
// ContainsMacro needs the same showComment, because a macro behind the cut does not count.
void Check(const Case& c, const CSettings& settings, const CDateTime& alarm = CDateTime::NoAlarm()) {
    CFakeClock clock(kRef);
    std::string result = "untouched";
    EXPECT_EQ(ExpandText(c.text, c.showComment, alarm, clock, settings, result), c.expanded) << c.text;
    EXPECT_EQ(result, c.expected) << c.text;
    EXPECT_EQ(ContainsMacro(c.text, c.showComment, settings), c.expanded) << c.text;
}

// %e gives the Heisei year, 2002 - 1988 = 14. The unknown %Q and a lone % at the end vanish, and
// ALM must be the whole body. The 4 from %%e fits an order in which %e becomes 14 first and the %1
// this leaves is then dropped as unknown.
TEST(ExpandText, Examples) {
    const CSettings defaults;
    const Case cases[] = {
        {"作成：{{%y/%m/%d %v %H:%M}}", true, "作成：02/12/25 Wed 09:05", true},
        {"{{H%e.%m.%d}}", true, "H14.12.25", true},
        {"{{平成 %e年 %#m月 %#d日}}", true, "平成 14年 12月 25日", true},
        {"{{%t %#d}} / {{%T}}", true, "Dec 25 / December", true},
        {"{{%#m/%#d %V}}", true, "12/25 Wednesday", true},
        {"{{hello}}", true, "hello", true},
        {"a{{%Q}}b", true, "ab", true},
        {"{{abc%}}", true, "abc", true},
        {"{{abc%#}}", true, "abc", true},
        {"{{ALM}}", true, "アラーム未設定", true},
        {"{{ ALM}}", true, " ALM", true},
        {"{{%%e}}", true, "4", true},
        {"{{%Y}}{{%m}}", true, "200212", true},
        {"no macro here", true, "no macro here", false},
        {"", false, "", false},
    };
    for (const Case& c : cases) Check(c, defaults);
}

// A "}}" ahead of the next "{{", or an empty body, ends the expansion, but macros already replaced
// stay replaced. In {{{%Y}}} the body is {%Y, which gives {2002, and the third } is left behind
// it.
TEST(ExpandText, MisplacedDelimitersStopExpansion) {
    const CSettings defaults;
    const Case cases[] = {
        {"a}} {{%Y}}", true, "a}} {{%Y}}", false},
        {"{{}}{{%Y}}", true, "{{}}{{%Y}}", false},
        {"{{%Y}", true, "{{%Y}", false},
        {"{{%Y", true, "{{%Y", false},
        {"{{x}}}}", true, "x}}", true},
        {"{{a{{b}}", true, "a{{b", true},  // the replacement leaves "{{" without "}}"
        {"{{%Y}} a}} {{%m}}", true, "2002 a}} {{%m}}", true},
        // The replacement "}a" forms "}}" with the "}" before it, which ends expansion.
        {"x}{{}a}}{{%Y}}", true, "x}}a{{%Y}}", true},
        {"{{{%Y}}}", true, "{2002}", true},
    };
    for (const Case& c : cases) Check(c, defaults);
}

TEST(ExpandText, DoubleByteCharactersNeverMatch) {
    const CSettings defaults;
    const Case cases[] = {
        // "ボ" is 83 7B: its trail byte is not a "{".
        {"ボ{%Y}}", true, "ボ{%Y}}", false},
        {"ボ{{%Y}}", true, "ボ2002", true},
        {"{{ボ}}", true, "ボ", true},
        // "表" is 95 5C: the mark starts after it, not inside it.
        {"表" + kMark + "x", false, "表", false},
        {"表\\\\ B", false, "表\\\\ B", false},  // 95 5C 5C 5C: no mark
        {"{{%Y}}表" + kMark + "{{%m}}", false, "2002表", true},
    };
    for (const Case& c : cases) Check(c, defaults);
}

// The cut also takes the blanks and line breaks before the mark, and it happens without any macro,
// in which case the return value is still false.
TEST(ExpandText, CommentCut) {
    CSettings s;
    const std::string text = "A\r\n" + kMark + " B";
    const Case cases[] = {
        {text, false, "A", false},
        {text, true, text, false},
        {"A \r\n", false, "A \r\n", false},  // no mark: neither cut nor trimmed
        {"x" + kMark + "{{%Y}}", false, "x", false},
        {"x" + kMark + "{{%Y}}", true, "x" + kMark + "2002", true},
        {"{{%Y}} \t" + kMark, false, "2002", true},
    };
    for (const Case& c : cases) Check(c, s);
    // An emptied mark counts as the default one.
    s.comMark = "";
    Check({text, false, "A", false}, s);
    s.comMark = "//";
    Check({"a // b {{%Y}}", false, "a", false}, s);
    Check({text, false, text, false}, s);
}

TEST(ExpandText, ReadsTheClockForEachMacro) {
    const CSettings defaults;
    // The clock moves on 60 seconds per reading, so the macros see 09:05 and 09:06.
    CFakeClock clock(kRef, 60);
    std::string result;
    ASSERT_TRUE(ExpandText("{{%M}}-{{%M}}", true, CDateTime::NoAlarm(), clock, defaults, result));
    EXPECT_EQ(result, "05-06");
}

TEST(ExpandText, DateFormatResultIsCutOnACharacterBoundary) {
    const CSettings defaults;
    std::string body = "a";
    for (int i = 0; i < 30; ++i) body += "%A";
    CFakeClock clock(kRef);
    std::string result;
    ASSERT_TRUE(ExpandText("<{{" + body + "}}>", true, CDateTime::NoAlarm(), clock, defaults, result));
    std::string expected = "<a";
    // The "a" and 21 weekday names of six bytes make 127 bytes. One more two-byte character would
    // make 129, so the rest is dropped whole.
    for (int i = 0; i < 21; ++i) expected += "水曜日";
    EXPECT_EQ(result, expected + ">");
}

TEST(ExpandText, AlarmCountdown) {
    const CSettings defaults;
    // From 09:05 to 18:00 is 8 hours 55 minutes; the 7 seconds of kRef do not lower the count. The
    // next alarm has no time of day and reads as today, although midnight has passed.
    Check({"{{ALM}}", true, "あと 8時間 55分", true}, defaults, CDateTime::FromParts(2002, 12, 25, 18, 0));
    Check({"{{ALM}}", true, "当日", true}, defaults, CDateTime::FromParts(2002, 12, 25));
    Check({"{{ALM}}", true, "アラーム未設定", true}, defaults, CDateTime(0.0, CDateTime::EStatus::null));
}

// Countdown wordings that form macros again must not loop or grow without end.
TEST(ExpandText, ReexpansionIsBounded) {
    CSettings s;
    const CDateTime alarm = CDateTime::FromParts(2002, 12, 25, 9, 30);  // 25 minutes ahead
    CFakeClock clock(kRef);
    std::string result;

    s.restMinute = "{{ALM}}";
    EXPECT_TRUE(ExpandText("{{ALM}}{{ALM}}", true, alarm, clock, s, result));
    EXPECT_EQ(result, "{{ALM}}{{ALM}}");

    s.restMinute = "{{ALM}}{{ALM}}";
    EXPECT_TRUE(ExpandText("{{ALM}}", true, alarm, clock, s, result));
    // One pass for the macro written, then the extra passes, each adding one.
    std::string expected;
    // A pass turns one {{ALM}} into two, a net gain of one: the one written, plus one for the
    // first pass, plus kExtraPasses.
    for (int i = 0; i < 2 + macros::kExtraPasses; ++i) expected += "{{ALM}}";
    EXPECT_EQ(result, expected);

    s.restMinute = std::string(2000, 'x') + "{{ALM}}";
    EXPECT_TRUE(ExpandText("{{ALM}}", true, alarm, clock, s, result));
    // A replacement swaps 7 bytes for 2007. Expansion stops before growth passes kMaxGrowth, so
    // the result ends less than one replacement short of it.
    EXPECT_LE(result.size(), 7 + macros::kMaxGrowth);
    EXPECT_GT(result.size(), macros::kMaxGrowth - 2007);
    EXPECT_EQ(result.substr(result.size() - 7), "{{ALM}}");  // the rest stays as it is
}

// No clock is passed here: the date argument alone supplies the day and time.
TEST(ExpandMacro, CalendarClickUsesTheGivenDate) {
    const CSettings defaults;
    EXPECT_EQ(ExpandMacro(defaults.calendar, CDateTime::FromParts(2003, 1, 6), CDateTime::NoAlarm(), defaults),
              "1/6 Mon");
    EXPECT_EQ(ExpandMacro(defaults.timeStump, kRef, CDateTime::NoAlarm(), defaults), "2002/12/25 水 09:05");
}

}  // namespace
