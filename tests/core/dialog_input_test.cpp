/*
 * Checks the parsing of whole numbers typed into a dialog and the byte limit for text, along with
 * the Japanese messages given for refused input.
 */
#include "base/dialog_input.h"

#include <gtest/gtest.h>

namespace {

const char kNotAnInteger[] = "整数を入力してください。";

// Blanks around the number and one sign are accepted; full-width digits and values outside 32 bits
// are not. The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int.
TEST(DialogInput, WholeNumbersAndWhatIsNotOne) {
    struct {
        const char* text;
        bool ok;
        int32_t value;
    } rows[] = {
        {"0", true, 0},
        {"20", true, 20},
        {" 7 ", true, 7},
        {"-5", true, -5},
        {"+3", true, 3},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"", false, 0},
        {"-", false, 0},
        {"1.5", false, 0},
        {"12a", false, 0},
        {"2147483648", false, 0},
        {"99999999999999999999", false, 0},
        {"１２", false, 0},
        {"1 2", false, 0},
    };
    for (const auto& row : rows) {
        const CIntInput input = ParseIntInput(row.text);
        EXPECT_EQ(input.ok, row.ok) << row.text;
        // The 0 in refused rows is a filler, so value is compared for accepted input only.
        if (row.ok) {
            EXPECT_EQ(input.value, row.value) << row.text;
        } else {
            EXPECT_EQ(input.message, kNotAnInteger) << row.text;
        }
    }
}

// Both limits belong to the range.
TEST(DialogInput, RangeMessageNamesTheLimits) {
    EXPECT_TRUE(ParseIntInput("1", 1, 20).ok);
    EXPECT_TRUE(ParseIntInput("20", 1, 20).ok);
    EXPECT_EQ(ParseIntInput("0", 1, 20).message, "1 から 20 までの整数を入力してください。");
    EXPECT_EQ(ParseIntInput("21", 1, 20).message, "1 から 20 までの整数を入力してください。");
    EXPECT_EQ(ParseIntInput("1440", 1, 1439).message, "1 から 1439 までの整数を入力してください。");
    // Not a number at all is the other message, even with limits.
    EXPECT_EQ(ParseIntInput("x", 1, 20).message, kNotAnInteger);
}

// An empty message means that the text fits. The limit is in bytes, although the message speaks of
// characters.
TEST(DialogInput, LengthCountsBytes) {
    EXPECT_EQ(TextLengthMessage(std::string(20, 'a'), 20), "");
    EXPECT_EQ(TextLengthMessage(std::string(21, 'a'), 20), "20 文字以内で入力してください。");
    // Ten double-byte characters are twenty bytes; eleven are too many.
    EXPECT_EQ(TextLengthMessage("グループ名称ですよね", 20), "");
    EXPECT_EQ(TextLengthMessage("グループ名称ですよねえ", 20), "20 文字以内で入力してください。");
}

}  // namespace
