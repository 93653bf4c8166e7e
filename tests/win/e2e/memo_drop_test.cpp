// Dropping onto memos through OLE from another program: text is appended,
// one file becomes the associated file, anything else is refused with a
// message.
#include "kit.h"
#include "memo_test.h"
#include "data_fixtures.h"
#include "drop_kit.h"
#include "memo_files.h"
#include "memo_windows.h"

namespace {

class MemoDropTest : public kit::CMemoTest {
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test tries a drop without working
    // OLE. The ole_ member is built before SetUp runs and outlives TearDown.
    void SetUp() override {
        kit::CTacknoteTest::SetUp();
        ASSERT_TRUE(ole_.Ok());
    }
    void StartWithOneMemo() { ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo("メモ", 0, {200, 200, 360, 280}))); }
    // The message the memo shows after a drop it cannot take.
    void ExpectRefusal(const std::string& text) {
        // Waiting for the box to go means a caller reads the memo file only after the refusal is
        // over.
        HWND box = NextBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(kit::MessageBoxText(box), text);
        kit::PressButton(box, IDOK);
        ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(box); }));
    }

    kit::COleScope ole_;
};

TEST_F(MemoDropTest, DroppedTextIsAppendedAndSaved) {
    ASSERT_NO_FATAL_FAILURE(StartWithOneMemo());
    // The line breaks at the end are cut off, and one break is put between the old text and the
    // new.
    ASSERT_TRUE(kit::SetClipboardText("落とした文字\r\n\r\n"));
    ASSERT_TRUE(kit::DropClipboardAt(POINT{250, 240}));
    EXPECT_TRUE(kit::WaitFor([&] { return Saved().size() == 1 && Saved()[0].text == "メモ\r\n落とした文字"; }));
}

TEST_F(MemoDropTest, DroppedUnicodeTextKeepsItsWaveDashAndMinus) {
    ASSERT_NO_FATAL_FAILURE(StartWithOneMemo());
    ASSERT_TRUE(kit::SetClipboardUnicodeText(u"\u301C\u2212\U0001F600"));
    ASSERT_TRUE(kit::DropClipboardAt(POINT{250, 240}));
    // In Shift_JIS the wave dash is 81 60 and the minus 81 7C. The emoji has no code there and
    // becomes a single question mark, though it is two UTF-16 units.
    EXPECT_TRUE(kit::WaitFor([&] { return Saved().size() == 1 && Saved()[0].text == "メモ\r\n\x81\x60\x81\x7C?"; }));
}

TEST_F(MemoDropTest, OneDroppedFileBecomesTheAssociatedFile) {
    ASSERT_NO_FATAL_FAILURE(StartWithOneMemo());
    PutFile("report.txt", "report");
    ASSERT_TRUE(kit::SetClipboardFiles({DataPath("report.txt")}));
    ASSERT_TRUE(kit::DropClipboardAt(POINT{250, 240}));
    ASSERT_TRUE(kit::WaitFor([&] { return Saved().size() == 1 && Saved()[0].linkFile == DataPath("report.txt"); }));
    EXPECT_EQ(Saved()[0].text, "メモ");
}

TEST_F(MemoDropTest, TwoFilesAreRefusedAndTheLinkStays) {
    ASSERT_NO_FATAL_FAILURE(StartWithOneMemo());
    // Neither file is created, so the refusal comes from their number, not their contents.
    ASSERT_TRUE(kit::SetClipboardFiles({DataPath("a.txt"), DataPath("b.txt")}));
    ASSERT_TRUE(kit::DropClipboardAt(POINT{250, 240}));
    ASSERT_NO_FATAL_FAILURE(ExpectRefusal("複数ファイルのドロップはできません"));
    // Comparing the whole file byte for byte also shows that no other field of the memo was
    // touched.
    EXPECT_EQ(kit::ReadFileBytes(DataPath("Tacknote.tnd")),
              kit::MemoFileBytes({kit::Memo("メモ", 0, {200, 200, 360, 280})}));
}

TEST_F(MemoDropTest, SomethingElseIsNotRecognised) {
    ASSERT_NO_FATAL_FAILURE(StartWithOneMemo());
    // A bitmap is neither text nor a list of files.
    ASSERT_TRUE(kit::SetClipboardDib(kit::PackedDib(4, 4)));
    ASSERT_TRUE(kit::DropClipboardAt(POINT{250, 240}));
    ASSERT_NO_FATAL_FAILURE(ExpectRefusal("オブジェクトを認識できません"));
}

}  // namespace
