/*
 * Checks how lines of the assist file become entries, each with a text to show and a text to
 * insert, and which file they are read from. ParseAssistLine splits one line, ParseAssistStrings
 * applies it to a whole file, and ExpandLineBreaks turns the two characters \n into a CR LF pair.
 * The AssistFile tests run LoadAssistStrings and PrepareAssistFile on real files in a temporary
 * folder, where the user's own file takes precedence over the sample.
 */
#include "editor/assist_strings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "store/posix/posix_file_system.h"
#include "tests/support/temp_dir.h"

namespace {

// When entry is false, shown and insert are not compared.
struct LineCase {
    const char* line;
    bool entry;
    const char* shown;
    const char* insert;  // after the line breaks are put in
};

// The first <<< divides the line: what precedes it is inserted, what follows is shown after "* ",
// further marks included. Without a mark the line serves as both, and its \n stays visible in the
// shown text. Only // in the first column makes a comment, so " //x" is an entry.
TEST(AssistStrings, LinesOfTheFile) {
    const LineCase cases[] = {
        {"いつもお世話になっております。\\n<<<挨拶", true, "* 挨拶", "いつもお世話になっております。\r\n"},
        {"a<<<b<<<c", true, "* b<<<c", "a"},
        {"//メモ", false, "", ""},
        {"", false, "", ""},
        {" //x", true, " //x", " //x"},
        {"/x", true, "/x", "/x"},
        {"<<<", true, "* ", ""},
        {"<<<見出し", true, "* 見出し", ""},
        {"本文<<<", true, "* ", "本文"},
        {"よろしく\\nお願いします", true, "よろしく\\nお願いします", "よろしく\r\nお願いします"},
        // "表" ends in 0x5C: no escape, and the label mark is found after it.
        {"表n<<<表", true, "* 表", "表n"},
    };
    for (const LineCase& c : cases) {
        CAssistString entry;
        ASSERT_EQ(ParseAssistLine(c.line, entry), c.entry) << c.line;
        if (!c.entry) continue;
        EXPECT_EQ(entry.shown, c.shown) << c.line;
        EXPECT_EQ(ExpandLineBreaks(entry.insert), c.insert) << c.line;
    }
}

// The scan must step over two-byte CP932 characters whole, since their second byte can be 5C, the
// backslash. It must also know single-byte kana: taking ｱ for a lead byte would swallow the
// backslash of the escape after it.
TEST(AssistStrings, LineBreakEscapes) {
    const struct {
        const char* text;
        const char* expanded;
    } cases[] = {
        {"a\\nb\\nc", "a\r\nb\r\nc"},
        {"\\n\\n", "\r\n\r\n"},
        {"\\\\n", "\\\r\n"},       // the second backslash and the n
        {"\\t\\r\\", "\\t\\r\\"},  // no other escapes, and a final backslash stays
        {"表n", "表n"},            // 95 5C 6E: the backslash is a trail byte
        {"ソ\\n", "ソ\r\n"},       // 83 5C, then a real escape
        {"ｱ\\n", "ｱ\r\n"},         // a single-byte kana before the escape
        {"N\\N", "N\\N"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExpandLineBreaks(c.text), c.expanded) << c.text;
}

TEST(AssistStrings, FileKeepsItsOrderAndItsLineEnds) {
    const std::string file =
        "// 定型文\r\n"
        "\r\n"
        "拝啓\r\n"
        "敬具<<<結び\r\n"
        "unix line\n"
        "cr\rinside\r\n"
        "last line without an end";
    // Seven lines give five entries, as the comment and the blank line drop out. LF ends a line
    // and takes a CR before it along; a CR elsewhere stays in the text.
    const std::vector<CAssistString> entries = ParseAssistStrings(file);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].shown, "拝啓");
    EXPECT_EQ(entries[1].shown, "* 結び");
    EXPECT_EQ(entries[1].insert, "敬具");
    EXPECT_EQ(entries[2].shown, "unix line");
    EXPECT_EQ(entries[3].shown, "cr\rinside");
    EXPECT_EQ(entries[4].shown, "last line without an end");
    EXPECT_TRUE(ParseAssistStrings("").empty());
    EXPECT_TRUE(ParseAssistStrings("\r\n\r\n//\r\n").empty());
}

class AssistFile : public ::testing::Test {
protected:
    // Only the folder is made, so each test starts with neither a sample nor a user's file.
    void SetUp() override { std::filesystem::create_directory(dir.File("SAMPLE")); }
    // Loads from disk on every call, so a test can change the files between calls.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const CAssistString& e : LoadAssistStrings(fs, data)) shown.push_back(e.shown);
        return shown;
    }

    // Must stay above data, which is initialised from its path; members are built in order of
    // declaration.
    CTempDir dir;
    CDataFolder data{dir.Path()};
    CPosixFileSystem fs;
};

TEST_F(AssistFile, TheUsersFileWinsOverTheSample) {
    EXPECT_TRUE(Shown().empty());
    WriteFileBytes(dir.File("SAMPLE/Sample.txt"), "見本\r\n");
    EXPECT_EQ(Shown(), std::vector<std::string>{"見本"});
    WriteFileBytes(dir.File("Tacknote.txt"), "自分の\r\n");
    EXPECT_EQ(Shown(), std::vector<std::string>{"自分の"});
    // An empty file of one's own is still one's own.
    WriteFileBytes(dir.File("Tacknote.txt"), "");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(AssistFile, EditingCopiesTheSampleOnceAndNeverOverwrites) {
    WriteFileBytes(dir.File("SAMPLE/Sample.txt"), "見本\r\n");
    const std::string path = PrepareAssistFile(fs, data);
    EXPECT_EQ(path, data.DataPath(EDataKind::assistFile));
    EXPECT_EQ(ReadFileBytes(dir.File("Tacknote.txt")), "見本\r\n");

    WriteFileBytes(dir.File("Tacknote.txt"), "書き換えた\r\n");
    WriteFileBytes(dir.File("SAMPLE/Sample.txt"), "新しい見本\r\n");
    // Both files have changed since the first call; the user's text must survive and the new
    // sample must not be copied over it.
    EXPECT_EQ(PrepareAssistFile(fs, data), path);
    EXPECT_EQ(ReadFileBytes(dir.File("Tacknote.txt")), "書き換えた\r\n");
}

TEST_F(AssistFile, EditingWithoutASampleMakesNoFile) {
    // The path comes back even though no file was made, so a returned path does not mean the file
    // exists.
    EXPECT_EQ(PrepareAssistFile(fs, data), data.DataPath(EDataKind::assistFile));
    EXPECT_FALSE(PathExists(dir.File("Tacknote.txt")));
}

}  // namespace
