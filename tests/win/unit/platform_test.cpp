// What the program relies on from the platform it runs on: the Japanese
// ANSI code page and C run-time locale.
#include <windows.h>

#include <clocale>
#include <cstring>
#include <ctime>

#include <gtest/gtest.h>

namespace {

TEST(Platform, AnsiCodePageIs932) {
    EXPECT_EQ(::GetACP(), 932u);
}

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

namespace {

// Size of the font file behind a face, as the rasteriser uses it: tells
// the four IPA fonts apart where text widths cannot.
DWORD FontFileSize(const char* face) {
    HDC dc = ::CreateCompatibleDC(nullptr);
    HFONT font = ::CreateFontA(-15, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, face);
    HGDIOBJ old = ::SelectObject(dc, font);
    DWORD size = ::GetFontData(dc, 0, 0, nullptr, 0);
    ::SelectObject(dc, old);
    ::DeleteObject(font);
    ::DeleteDC(dc);
    return size;
}

TEST(Platform, ProgramFontsAreMappedToTheIpaFonts) {
    struct Case {
        const char* programFace;
        const char* ipaFace;
    } cases[] = {
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ 明朝", "IPAMincho"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},
    };
    for (const Case& c : cases) {
        DWORD mapped = FontFileSize(c.programFace);
        EXPECT_NE(mapped, GDI_ERROR) << c.programFace;
        EXPECT_EQ(mapped, FontFileSize(c.ipaFace)) << c.programFace;
    }
    // The four fonts differ, so equal sizes above mean the right mapping.
    EXPECT_NE(FontFileSize("IPAPGothic"), FontFileSize("IPAGothic"));
    EXPECT_NE(FontFileSize("IPAGothic"), FontFileSize("IPAMincho"));
    EXPECT_NE(FontFileSize("IPAMincho"), FontFileSize("IPAPMincho"));
}

TEST(Platform, ScreenIs96Dpi) {
    HDC screen = ::GetDC(nullptr);
    EXPECT_EQ(::GetDeviceCaps(screen, LOGPIXELSY), 96);
    ::ReleaseDC(nullptr, screen);
}

}  // namespace
