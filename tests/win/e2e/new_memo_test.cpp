// New memos from the clipboard (text or picture) and from a bitmap file:
// the head style's look, the display group, the new-memo place, the saved
// memo file, the picture files, and what a failure leaves behind.
#include <algorithm>

#include "file_dialog.h"
#include "kit.h"
#include "data_fixtures.h"
#include "memo_files.h"
#include "memo_windows.h"
#include "window_order.h"
#include "resource.h"

namespace {

// Makes new memos in the running program from clipboard text, a clipboard picture or a chosen
// bitmap file, and checks the result in the saved memo file and on the screen. The clipboard, the
// styles and the registry values are set up before Start. A memo is then requested either by a
// command to the main window or by the separate notetrigger program. As both work on another
// process, WaitForMemoFile has to see the expected number of memos before SavedMemos is read by
// index. Failure cases check that no memo, memo file or picture file is left.
class NewMemoTest : public kit::CTacknoteTest {
protected:
    std::vector<CMemoData> SavedMemos() { return kit::MemosIn(DataPath("Tacknote.tnd")); }
    bool WaitForMemoFile(size_t count) { return kit::WaitForMemos(DataPath("Tacknote.tnd"), count); }
    std::string Picture(const std::string& name) { return DataPath("PICT\\" + name); }
};

TEST_F(NewMemoTest, ClipboardTextBecomesAMemoInTheHeadStyleAtTheNewMemoPlace) {
    CStyle head;
    head.textColor = 0x0000FF;
    head.backColor = 0x00FFFF;
    head.frameKind = 3;
    head.marginX = 5;
    head.marginY = 2;
    head.lineSpacing = 4;
    head.font.height = -20;
    head.font.SetFaceName("ＭＳ ゴシック");
    // The head style's template text must give way to the clipboard's text.
    head.templateText = "テンプレート";
    CStyle second = head;
    // The second style differs only in its back colour, so the colour checked below tells which of
    // the two was used.
    second.backColor = 0xFF0000;
    PutFile("Tacknote.stl", kit::EncodeStyles({head, second}));
    kit::WriteProfileInt("Common", "DisplayGrp", 3);
    kit::WriteProfileInt("Common", "PosX", 150);
    kit::WriteProfileInt("Common", "PosY", 60);
    ASSERT_TRUE(kit::SetClipboardText("abc\r\n\r\n   "));
    ASSERT_NO_FATAL_FAILURE(Start());

    EXPECT_EQ(RunTrigger("/2"), 0);
    ASSERT_TRUE(WaitForMemoFile(1));
    const CMemoData memo = SavedMemos().at(0);
    EXPECT_EQ(memo.text, "abc");  // the clipboard's text, trailing white space removed
    EXPECT_EQ(memo.textColor, 0x0000FFu);
    EXPECT_EQ(memo.backColor, 0x00FFFFu);
    EXPECT_EQ(memo.frameKind, 3);
    EXPECT_EQ(memo.marginX, 5);
    EXPECT_EQ(memo.marginY, 2);
    EXPECT_EQ(memo.lineSpacing, 4);
    EXPECT_EQ(memo.font.height, -20);
    EXPECT_STREQ(memo.font.faceName, "ＭＳ ゴシック");
    EXPECT_EQ(memo.group, 3);     // the display group, group 2
    EXPECT_EQ(memo.sizeMode, 0);  // "NewHand": the fixed size
    EXPECT_EQ(memo.pinned, 0);
    EXPECT_TRUE(memo.imageFile.empty());
    EXPECT_TRUE(memo.alarmTime.IsNoAlarm());
    // The place 150, 60 plus a size of 200 by 50, the size used when none is stored.
    const CRect expected{150, 60, 350, 110};
    EXPECT_EQ(memo.windowRect, expected);

    ASSERT_EQ(MemoWindows().size(), 1u);
    const CRect r = kit::WindowRectOf(MemoWindows()[0]);
    EXPECT_EQ(r.left, 150);
    EXPECT_EQ(r.top, 60);
    EXPECT_TRUE(::IsWindowVisible(MemoWindows()[0]));
}

// Text another program puts on the clipboard in Unicode: the wave dash and
// the minus sign as Japanese software writes them, one '?' for the emoji.
TEST_F(NewMemoTest, UnicodeClipboardTextKeepsItsWaveDashAndMinus) {
    ASSERT_TRUE(kit::SetClipboardUnicodeText(u"9\u301C17\u6642 \u22125\u2103 \U0001F600!"));
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(RunTrigger("/2"), 0);
    ASSERT_TRUE(WaitForMemoFile(1));
    // The literal is split because a hex escape takes in every hex digit after it: \x60 followed
    // directly by 17 would be read as one longer escape.
    EXPECT_EQ(SavedMemos().at(0).text,
              "9\x81\x60"
              "17時 \x81\x7C"
              "5℃ ?!");
}

TEST_F(NewMemoTest, WithAllGroupsShownANewMemoIsCommonAndAppendedLast) {
    // The first memo is in group 2, so the 0 expected for the new one is not simply copied from
    // its neighbour.
    PutFile("Tacknote.tnd", kit::MemoFileBytes({kit::Memo("first", 2, {400, 300, 500, 340})}));
    ASSERT_TRUE(kit::SetClipboardText("second"));
    ASSERT_NO_FATAL_FAILURE(Start());
    SendCommand(ID_NEW_CLIPBOARD);
    ASSERT_TRUE(WaitForMemoFile(2));
    const std::vector<CMemoData> memos = SavedMemos();
    EXPECT_EQ(memos[0].text, "first");
    EXPECT_EQ(memos[1].text, "second");
    EXPECT_EQ(memos[1].group, 0);
}

TEST_F(NewMemoTest, ClipboardPictureBecomesANewPictureFileAndAPictureMemo) {
    const std::string packed = kit::PackedDib(3, 2);
    ASSERT_TRUE(kit::SetClipboardDib(packed));
    ASSERT_NO_FATAL_FAILURE(Start());

    EXPECT_EQ(RunTrigger("/2"), 0);
    ASSERT_TRUE(WaitForMemoFile(1));
    CMemoData memo = SavedMemos().at(0);
    EXPECT_TRUE(kit::IsNewMediaName(memo.imageFile, Picture(""), ".bmp")) << memo.imageFile;
    // The file is the clipboard's packed bitmap with a bitmap file header in front, byte for byte.
    EXPECT_EQ(kit::ReadFileBytes(memo.imageFile), kit::BmpFileOf(packed));
    EXPECT_EQ(memo.text, "");
    EXPECT_EQ(memo.sizeMode, 2);

    // The clipboard still holds the same picture; a second memo must get a file of its own and not
    // share or overwrite the first.
    EXPECT_EQ(RunTrigger("/2"), 0);
    ASSERT_TRUE(WaitForMemoFile(2));
    const std::string second = SavedMemos().at(1).imageFile;
    EXPECT_TRUE(kit::IsNewMediaName(second, Picture(""), ".bmp")) << second;
    EXPECT_NE(second, memo.imageFile);
    EXPECT_EQ(kit::ReadFileBytes(second), kit::BmpFileOf(packed));
}

TEST_F(NewMemoTest, TextWinsOverAPictureOnTheClipboard) {
    ASSERT_TRUE(kit::SetClipboardText("text"));
    // Add a bitmap beside the text.
    ASSERT_TRUE(::OpenClipboard(nullptr));
    const std::string packed = kit::PackedDib(2, 2);
    // SetClipboardData needs a movable global block. Once the call succeeds the system owns it, so
    // the test does not free it.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, packed.size());
    std::memcpy(::GlobalLock(block), packed.data(), packed.size());
    ::GlobalUnlock(block);
    ASSERT_NE(::SetClipboardData(CF_DIB, block), nullptr);
    ::CloseClipboard();
    // The clipboard was reopened without being emptied, so it now offers both formats.
    ASSERT_NO_FATAL_FAILURE(Start());

    SendCommand(ID_NEW_CLIPBOARD);
    ASSERT_TRUE(WaitForMemoFile(1));
    EXPECT_EQ(SavedMemos().at(0).text, "text");
    EXPECT_FALSE(kit::FileExists(Picture("ms000001.bmp")));
}

TEST_F(NewMemoTest, AnEmptyClipboardMakesNothing) {
    ASSERT_TRUE(kit::EmptyClipboard());
    ASSERT_NO_FATAL_FAILURE(Start());
    SendCommand(ID_NEW_CLIPBOARD);
    EXPECT_EQ(RunTrigger("/2"), 0);
    EXPECT_TRUE(MemoWindows().empty());
    // With nothing to add, the memo file is not even created.
    EXPECT_FALSE(kit::FileExists(DataPath("Tacknote.tnd")));
}

struct CFailingPicture {
    const char* name;
    std::string packed;
    bool takenName;  // a file stands where the picture folder would be
    const char* message;
};

TEST_F(NewMemoTest, APictureThatCannotBeWrittenLeavesNoFileAndNoMemo) {
    std::string broken = kit::PackedDib(4, 4);
    // Offset 14 is the low byte of the bit count in a BITMAPINFOHEADER, after 4 bytes each of
    // size, width and height and 2 of planes.
    broken[14] = 7;  // 7 bits a pixel: no bitmap has those
    const CFailingPicture cases[] = {
        {"unusable bitmap", broken, false, "を書き込めません"},
        {"the picture folder is a file", kit::PackedDib(2, 2), true, "をオープンできません"},
    };
    for (const CFailingPicture& c : cases) {
        // The test framework has already set up the fixture for the first element, so only the
        // later cases tear it down and set it up again.
        if (&c != cases) {
            // A fresh program and data folder for each case.
            ASSERT_NO_FATAL_FAILURE(TearDown());
            ASSERT_NO_FATAL_FAILURE(SetUp());
        }
        // A plain file with the folder's name keeps the folder from being made, so the picture
        // file cannot be opened.
        if (c.takenName) PutFile("PICT", "not a folder");
        ASSERT_TRUE(kit::SetClipboardDib(c.packed)) << c.name;
        ASSERT_NO_FATAL_FAILURE(Start());

        ::PostMessageA(MainWindow(), WM_COMMAND, ID_NEW_CLIPBOARD, 0);
        HWND box = kit::FindMessageBox(Process().Id());
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_EQ(kit::WindowText(box), "ファイル作成") << c.name;
        const std::string text = kit::MessageBoxText(box);
        // The message is a path, a space and the reason. Splitting at the first space relies on a
        // data folder whose path has no spaces.
        const size_t space = text.find(' ');
        ASSERT_NE(space, std::string::npos) << text;
        EXPECT_TRUE(kit::IsNewMediaName(text.substr(0, space), Picture(""), ".bmp")) << text;
        EXPECT_EQ(text.substr(space + 1), c.message) << c.name;
        kit::PressButton(box, IDOK);
        // The command is still running while its message is up, so what it leaves behind is
        // checked only after the box has gone.
        ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(box); }));

        EXPECT_TRUE(kit::FileNamesIn(DataPath("PICT\\")).empty()) << c.name;
        EXPECT_TRUE(MemoWindows().empty()) << c.name;
        EXPECT_FALSE(kit::FileExists(DataPath("Tacknote.tnd"))) << c.name;
    }
}

TEST_F(NewMemoTest, AChosenBitmapFileBecomesAPictureMemoThatRefersToIt) {
    const std::string packed = kit::PackedDib(5, 3);
    PutFile("art\\photo.bmp", kit::BmpFileOf(packed));
    PutFile("Tacknote.tnd", kit::MemoFileBytes({kit::Memo("shown", 0, {400, 300, 500, 340})}));
    ASSERT_NO_FATAL_FAILURE(Start());
    // The memo has to be visible first, or the count of 1 during the dialog would prove nothing.
    ASSERT_TRUE(kit::WaitFor([&] { return kit::CountVisible(MemoWindows()) == 1; }));

    // The file dialog starts in the data folder and may still be reading the
    // icons of the programs there: notetrigger runs from the build folder.
    const std::string trigger = kit::ExeDir() + "notetrigger.exe";
    ::PostMessageA(MainWindow(), WM_COMMAND, ID_NEW_BITMAP, 0);
    HWND dialog = kit::FindMessageBox(Process().Id());
    ASSERT_NE(dialog, nullptr);
    // While the file dialog is open, notetrigger does nothing.
    EXPECT_EQ(kit::RunToEnd(trigger, "/5"), 0);
    // The trigger returns 0 here as well, so only the memo still on the screen shows that its
    // request was ignored.
    EXPECT_EQ(kit::CountVisible(MemoWindows()), 1u);

    const std::string path = DataPath("art\\photo.bmp");
    ASSERT_TRUE(kit::ChooseFile(dialog, path));

    ASSERT_TRUE(WaitForMemoFile(2));
    const CMemoData memo = SavedMemos().at(1);
    EXPECT_EQ(memo.imageFile, path);
    EXPECT_EQ(memo.sizeMode, 2);
    EXPECT_FALSE(kit::FileExists(Picture("ms000001.bmp")));  // not copied
    // The flag is down again: the trigger works.
    EXPECT_EQ(kit::RunToEnd(trigger, "/5"), 0);
    // The same request now hides both memos, the old and the new.
    EXPECT_EQ(kit::CountVisible(MemoWindows()), 0u);
}

}  // namespace
