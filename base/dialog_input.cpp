/*
 * Turns the text of an edit into either a number or the message that refuses it. The version with
 * limits runs the plain one first and passes its refusal on, so only text that is a number can be
 * reported as out of range.
 */
#include "base/dialog_input.h"

#include <limits>

#include "base/text_format.h"

namespace {

const char kNotAnInteger[] = "整数を入力してください。";
const char kOutOfRange[] = "%1 から %2 までの整数を入力してください。";
const char kTooLong[] = "%1 文字以内で入力してください。";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

CIntInput Refused(std::string message) {
    CIntInput input;
    input.message = std::move(message);
    return input;
}

}  // namespace

CIntInput ParseIntInput(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int64_t value = 0;
    size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        value = value * 10 + (text[i] - '0');
        // Checked after every digit, so a long digit string cannot overflow the 64-bit value. One
        // more than the int32_t maximum is let through because -2147483648 needs that magnitude.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return Refused(kNotAnInteger);
    }
    while (i < text.size() && IsBlank(text[i])) ++i;
    // No digits refuses an empty text or a lone "-"; unread text refuses "12a" and "1 2".
    if (digits == 0 || i != text.size()) return Refused(kNotAnInteger);
    if (negative) value = -value;
    // Catches 2147483648 without a minus sign, which the loop let through.
    if (value > std::numeric_limits<int32_t>::max()) return Refused(kNotAnInteger);
    CIntInput input;
    input.ok = true;
    input.value = static_cast<int32_t>(value);
    return input;
}

CIntInput ParseIntInput(const std::string& text, int32_t minValue, int32_t maxValue) {
    CIntInput input = ParseIntInput(text);
    if (input.ok && (input.value < minValue || input.value > maxValue))
        return Refused(FormatPercent2(kOutOfRange, ToDecimal(minValue), ToDecimal(maxValue)));
    return input;
}

std::string TextLengthMessage(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string();
    return FormatPercent1(kTooLong, ToDecimal(static_cast<long long>(maxBytes)));
}
