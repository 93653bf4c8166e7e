/*
 * Checks the small formatting helpers for messages: filling in %1 and %2, and writing whole
 * numbers in decimal.
 */
#include "base/text_format.h"

#include <climits>

#include <gtest/gtest.h>

namespace {

TEST(FormatPercent1, InsertsTheArgumentLiterally) {
    // The argument is data, so percent signs in a path must come out unchanged. Only the first %1
    // is replaced.
    struct Case {
        const char* pattern;
        const char* arg;
        const char* expected;
    } cases[] = {
        {"%1 をオープンできません", "C:\\a%s%n.txt", "C:\\a%s%n.txt をオープンできません"},
        {"指定したメモを%1します", "廃棄", "指定したメモを廃棄します"},
        {"no placeholder", "x", "no placeholder"},
        {"%1 and %1", "%1", "%1 and %1"},
        {"100%", "x", "100%"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatPercent1(c.pattern, c.arg), c.expected) << c.pattern;
}

TEST(FormatPercent2, InsertsBothArgumentsInOnePass) {
    // Each argument contains the other's placeholder. Two replacements in a row would expand the
    // %2 inside the first path.
    EXPECT_EQ(FormatPercent2("%1 を %2 として残しました", "C:\\T\\a%2.tnd", "C:\\T\\b%1.tnd"),
              "C:\\T\\a%2.tnd を C:\\T\\b%1.tnd として残しました");
    EXPECT_EQ(FormatPercent2("%2%1%3", "a", "b"), "ba%3");
    EXPECT_EQ(FormatPercent2("100%", "a", "b"), "100%");
}

TEST(ToDecimal, Extremes) {
    EXPECT_EQ(ToDecimal(0), "0");
    EXPECT_EQ(ToDecimal(-6), "-6");
    // The smallest value has no positive counterpart in long long, so negating it first would
    // overflow.
    EXPECT_EQ(ToDecimal(LLONG_MIN), "-9223372036854775808");
    EXPECT_EQ(ToDecimal(999999), "999999");
}

}  // namespace
