// What the program relies on from the platform it runs on: the Japanese
// ANSI code page and C run-time locale.
#include <windows.h>

#include <clocale>
#include <cstring>
#include <ctime>

#include <gtest/gtest.h>

namespace {

TEST(Platform, AnsiCodePageIs932) { EXPECT_EQ(::GetACP(), 932u); }

TEST(Platform, JapaneseRunTimeLocale) {
    const char* name = std::setlocale(LC_ALL, "Japanese");
    ASSERT_NE(name, nullptr);
    EXPECT_NE(std::strstr(name, "932"), nullptr) << name;
    std::setlocale(LC_ALL, "C");
}

TEST(Platform, CodePage932RoundTripsKanjiWithA5CTrailByte) {
    const char text[] = "表示ソ";
    wchar_t wide[8] = {};
    ASSERT_EQ(::MultiByteToWideChar(932, 0, text, -1, wide, 8), 4);
    EXPECT_EQ(wide[0], 0x8868);
    EXPECT_EQ(wide[2], 0x30BD);
}

}  // namespace
