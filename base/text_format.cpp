#include "base/text_format.h"

#include "base/cp932.h"

std::string FormatPercent1(const std::string& pattern, const std::string& arg) {
    return cp932::ReplaceAll(pattern, "%1", arg);
}

std::string FormatPercent2(const std::string& pattern, const std::string& arg1, const std::string& arg2) {
    // Each stretch between two "%2" takes arg1 on its own, so neither
    // argument is searched for the other's placeholder.
    std::string out;
    size_t from = 0;
    for (size_t at = cp932::Find(pattern, "%2", from); at != std::string::npos; at = cp932::Find(pattern, "%2", from)) {
        out += FormatPercent1(pattern.substr(from, at - from), arg1) + arg2;
        from = at + 2;
    }
    return out + FormatPercent1(pattern.substr(from), arg1);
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
