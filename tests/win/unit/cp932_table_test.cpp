// The program's own UTF-16 to CP932 table against the system's code page
// 932: every character either converts exactly as the system converts it
// or is one that Japanese software maps on purpose.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/cp932.h"

namespace {

// WAVE DASH, MINUS SIGN, DOUBLE VERTICAL LINE, EM DASH, CENT, POUND, NOT.
const std::set<char16_t> kMappedOnPurpose = {0x301C, 0x2212, 0x2016, 0x2014, 0x00A2, 0x00A3, 0x00AC};

std::string SystemBytes(char16_t unit, bool& exact) {
    wchar_t wide[1] = {static_cast<wchar_t>(unit)};
    char bytes[4] = {};
    BOOL usedDefault = FALSE;
    const int n = ::WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide, 1, bytes, sizeof bytes, nullptr, &usedDefault);
    exact = n > 0 && !usedDefault;
    return std::string(bytes, n > 0 ? n : 0);
}

TEST(Cp932Table, EveryCharacterConvertsAsTheSystemsCodePage) {
    ASSERT_EQ(::GetACP(), 932u);
    int compared = 0;
    for (unsigned u = 1; u < 0x10000; ++u) {
        const char16_t unit = static_cast<char16_t>(u);
        if (u >= 0xD800 && u < 0xE000) continue;
        if (kMappedOnPurpose.count(unit)) continue;
        bool exact = false;
        const std::string system = SystemBytes(unit, exact);
        const std::string ours = cp932::FromUtf16(std::u16string(1, unit));
        if (exact) {
            EXPECT_EQ(ours, system) << "U+" << std::hex << u;
            ++compared;
        } else {
            EXPECT_EQ(ours, "?") << "U+" << std::hex << u << " has no code of its own";
        }
    }
    EXPECT_GT(compared, 7000);
}

}  // namespace
