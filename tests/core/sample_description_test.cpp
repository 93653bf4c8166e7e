/*
 * Checks the parser that turns a UTF-8 description into sample styles, memos and assist text. The
 * first test reads the description kept in the source tree and asks that certain features occur
 * somewhere in it, so samples may be reworded or reordered. The second uses small inline
 * descriptions for exact values and for errors.
 */
#include "sample/sample_description.h"

#include <gtest/gtest.h>

#include "base/cp932.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(SampleDescription, TheShippedSamplesParse) {
    CSampleSet samples;
    std::string error;
    ASSERT_TRUE(ParseSampleDescription(ReadFileBytes(TN_SOURCE_DIR "/sample/samples.txt"), samples, error)) << error;
    ASSERT_GE(samples.styles.size(), 4u);
    ASSERT_LE(samples.styles.size(), 5u);
    EXPECT_EQ(samples.styles[0].name, "ﾃﾞﾌｫﾙﾄ");
    ASSERT_GE(samples.memos.size(), 4u);

    // True when at least one memo satisfies the test, whichever its place in the list.
    auto anyMemo = [&](auto pred) {
        for (const CMemoData& m : samples.memos)
            if (pred(m)) return true;
        return false;
    };
    EXPECT_TRUE(anyMemo([](const CMemoData& m) { return cp932::Contains(m.text, "{{%H:%M}}"); }));
    EXPECT_TRUE(anyMemo([](const CMemoData& m) { return cp932::Contains(m.text, "{{2027/01/01}}"); }));
    EXPECT_TRUE(anyMemo([](const CMemoData& m) { return !m.alarmTime.IsNoAlarm() && m.alarmTime.IsValid(); }));
    // Check marks, one per line of the memo.
    EXPECT_TRUE(anyMemo([](const CMemoData& m) {
        // Counting starts at 1 because the last line has no break after it: a text with two CRLF
        // pairs needs three marks.
        size_t lines = 1;
        for (size_t p = cp932::Find(m.text, "\r\n"); p != std::string::npos; p = cp932::Find(m.text, "\r\n", p + 2))
            ++lines;
        return !m.checkMarks.empty() && m.checkMarks.size() == lines;
    }));
    EXPECT_TRUE(anyMemo([](const CMemoData& m) { return m.frameKind != 11 && m.backColor != 0x808080; }));
    for (const CMemoData& m : samples.memos) EXPECT_FALSE(m.windowRect.IsEmpty());
    EXPECT_TRUE(cp932::Contains(samples.assistText, "<<<"));
    EXPECT_EQ(samples.assistText.substr(samples.assistText.size() - 2), "\r\n");
}

TEST(SampleDescription, MultiLineValuesAndErrors) {
    CSampleSet samples;
    std::string error;
    // The description is UTF-8, whatever the execution character set.
    ASSERT_TRUE(ParseSampleDescription(
        u8"[memo]\nrect: 1 2 3 4\ncolors: #FF0000 on #0000FF\nfont: ＭＳ Ｐゴシック -15 400\nmargins: 1 2\n"
        u8"text:\n| 一\n|\n|三\n",
        samples, error))
        << error;
    ASSERT_EQ(samples.memos.size(), 1u);
    // A bar starts each line of the value, one blank after it is dropped, and a bar alone is an
    // empty line. Lines are joined with CRLF, with none after the last.
    EXPECT_EQ(samples.memos[0].text, "一\r\n\r\n三");
    // A ColorRef holds red in its lowest byte, so #FF0000 is read as 0x0000FF and #0000FF as
    // 0xFF0000.
    EXPECT_EQ(samples.memos[0].textColor, 0x0000FFu);
    EXPECT_EQ(samples.memos[0].backColor, 0xFF0000u);
    EXPECT_STREQ(samples.memos[0].font.faceName, "ＭＳ Ｐゴシック");

    // In turn: a rectangle one number short, a key before any section, an unknown section and a
    // colour value of the wrong form.
    const char* bad[] = {"[memo]\nrect: 1 2 3\n", "key: outside\n", "[note]\n", "[style]\ncolors: red\n"};
    for (const char* text : bad) {
        CSampleSet s;
        std::string e;
        EXPECT_FALSE(ParseSampleDescription(text, s, e)) << text;
        EXPECT_FALSE(e.empty());
    }
}

}  // namespace
