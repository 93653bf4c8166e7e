#include "base/text_format.h"

#include "base/cp932.h"

std::string FormatPercent1(const std::string& pattern, const std::string& arg) {
    return cp932::ReplaceAll(pattern, "%1", arg);
}

std::string ToDecimal(long long value) {
    // Built by hand: no printf-family call anywhere near user text.
    bool negative = value < 0;
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    return negative ? "-" + digits : digits;
}
