/*
 * Checks the text written when memos are exported or appended to a log, and the file access
 * beneath it. The Format functions build the whole block as a string, and AppendToTextFile then
 * adds such a string to the end of a file and reports the step that failed.
 */
#include "store/text_export.h"

#include <gtest/gtest.h>

#include "tests/support/flaky_file_system.h"
#include "tests/support/temp_dir.h"

namespace {

const std::string kRule30(30, '/');
const std::string kRule62(62, '/');

CMemoData MemoWithText(const std::string& text) {
    CMemoData m;
    m.text = text;
    return m;
}

TEST(TextExport, ExportSkipsEmptyMemosEntirely) {
    CMemoData a = MemoWithText("一行目\r\n二行目"), empty, b = MemoWithText("b");
    // The rule above a memo belongs to that memo, so the empty one leaves neither a rule nor a
    // blank line. This also holds for the rule below the header: without memos, the export ends
    // right after the header line.
    std::string out = FormatExport({&a, &empty, &b}, "2002/12/25 水 18:00");
    EXPECT_EQ(out, kRule30 + "\r\n// 保存:2002/12/25 水 18:00 //\r\n" + kRule30 + "\r\n一行目\r\n二行目\r\n\r\n" +
                       kRule30 + "\r\nb\r\n\r\n");
    EXPECT_EQ(FormatExport({}, "t"), kRule30 + "\r\n// 保存:t //\r\n");
}

TEST(TextExport, AppendBlockEndsWithABlankLine) {
    CMemoData memo = MemoWithText("no line break");
    EXPECT_EQ(FormatAppend(memo, "NOW", "THEN"),
              kRule62 + "\r\n// 追加:NOW  (最終更新:THEN) //\r\n" + kRule62 + "\r\nno line break\r\n\r\n");
}

TEST(TextExport, AppendsCreateTheFileAndNeverTruncate) {
    CTempDir dir;
    CPosixFileSystem fs;
    const std::string path = dir.File("AllMemo.txt");
    EXPECT_EQ(AppendToTextFile(fs, path, "first\r\n"), ETextWrite::ok);
    EXPECT_EQ(AppendToTextFile(fs, path, "second\r\n"), ETextWrite::ok);
    EXPECT_EQ(ReadFileBytes(path), "first\r\nsecond\r\n");
    // The file is created when missing, but its folders are not.
    EXPECT_EQ(AppendToTextFile(fs, dir.File("no/such/folder.txt"), "x"), ETextWrite::openFailed);
}

TEST(TextExport, FailedWritesAndClosesAreReported) {
    CTempDir dir;
    // Step 0 opens, 1 writes, 2 closes.
    struct Case {
        int failAt;
        ETextWrite result;
    } cases[] = {
        {0, ETextWrite::openFailed}, {1, ETextWrite::writeFailed}, {2, ETextWrite::writeFailed}, {-1, ETextWrite::ok}};
    // A failed close counts as a failed write, since buffered data may reach the disk only then.
    // With -1 no step fails.
    for (const Case& c : cases) {
        CFlakyFileSystem fs(c.failAt);
        EXPECT_EQ(AppendToTextFile(fs, dir.File("log.txt"), "block"), c.result) << c.failAt;
    }
}

}  // namespace
