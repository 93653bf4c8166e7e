// Text read from the real clipboard: Unicode made CP932 by the program's
// own table, CP932 text kept as it is, and which form wins.
#include "store/win/clipboard_text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "kit.h"
#include "wide_strings.h"

namespace {

class ClipboardText : public ::testing::Test {
protected:
    void SetUp() override {
        owner_ = ::CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override { ::DestroyWindow(owner_); }
    std::string Read() {
        std::string text = "unread";
        EXPECT_TRUE(ReadClipboardText(owner_, text));
        return text;
    }
    HWND owner_ = nullptr;
};

TEST_F(ClipboardText, UnicodeTextTakesTheProgramsOwnConversion) {
    ASSERT_TRUE(kit::SetClipboardUnicodeText(u"〜 \u2212 \u2016 \u2014 \u00A2\u00A3\u00AC \U0001F600."));
    EXPECT_TRUE(ClipboardHasText());
    EXPECT_EQ(Read(), "\x81\x60 \x81\x7C \x81\x61 \x81\x5C \x81\x91\x81\x92\x81\xCA ?.");
}

TEST_F(ClipboardText, Cp932TextKeepsItsBytes) {
    // "≒" coded twice, and a wave dash: the system's Unicode form of it says the same.
    ASSERT_TRUE(kit::SetClipboardText("\x87\x90\x81\xE0\x81\x60表"));
    EXPECT_EQ(Read(), "\x87\x90\x81\xE0\x81\x60表");
}

TEST_F(ClipboardText, UnicodeWinsOverCp932ThatLostCharacters) {
    ASSERT_TRUE(kit::SetClipboardBlocks({{CF_TEXT, std::string("1?2", 4)}, {CF_UNICODETEXT, kit::WideBytes(u"1〜2")}}));
    EXPECT_EQ(Read(),
              "1\x81\x60"
              "2");
    ASSERT_TRUE(
        kit::SetClipboardBlocks({{CF_UNICODETEXT, kit::WideBytes(u"1\u22122")}, {CF_TEXT, std::string("1?2", 4)}}));
    EXPECT_EQ(Read(),
              "1\x81\x7C"
              "2");
}

TEST_F(ClipboardText, NoTextReadsNothing) {
    ASSERT_TRUE(kit::EmptyClipboard());
    EXPECT_FALSE(ClipboardHasText());
    std::string text = "kept";
    EXPECT_FALSE(ReadClipboardText(owner_, text));
    EXPECT_EQ(text, "kept");
}

}  // namespace
