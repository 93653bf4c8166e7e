// What a memo's commands do to its content and its files: duplicating,
// pictures and text through the clipboard, and styles copied, pasted and
// saved with the style-save dialog.
#include "kit.h"
#include "memo_test.h"
#include "data_fixtures.h"
#include "memo_files.h"
#include "memo_windows.h"
#include "resource.h"
#include "style_files.h"

namespace {

// Fixture for tests that send one command to a memo window and then compare the saved memo file,
// the media folders and the clipboard with what the command should leave. Memos are found by their
// top-left corner, so a test must give each one its own position.
class MemoContentTest : public kit::CMemoTest {
protected:
    // SendMessage returns only once the memo has handled the command. A command that stops at a
    // message box or dialog is therefore posted instead, or the test would block before it could
    // answer.
    void Command(int left, int top, int id) { ::SendMessageA(MemoAt(left, top), WM_COMMAND, id, 0); }
    std::string Picture(int number) {
        char name[32];
        // Zero-padded to six digits: number 1 gives PICT\ms000001.bmp.
        std::snprintf(name, sizeof name, "PICT\\ms%06d.bmp", number);
        return DataPath(name);
    }
    // A picture memo at (left, top) owning PICT\ms<number>.bmp, 40 x 30.
    CMemoData PictureMemo(int left, int top, int number, ColorRef color) {
        CMemoData memo = kit::Memo("", 0, {left, top, left + 100, top + 100});
        memo.imageFile = Picture(number);
        // In this mode the window takes the picture's size: a 30 x 20 picture leaves a memo at
        // (200, 200) ending at (230, 220).
        memo.sizeMode = 2;
        // PutFile wants a path relative to the data folder, so the folder is cut off the full path
        // again. The file is written here, before the program starts and loads the memo.
        PutFile(Picture(number).substr(dataFolder_.size()), kit::SolidBmpFile(40, 30, color));
        return memo;
    }
};

TEST_F(MemoContentTest, ADuplicatedPictureMemoOwnsItsOwnCopyOfThePicture) {
    kit::WriteProfileInt("Common", "DisplayGrp", 3);  // group 2 is shown
    CMemoData original = PictureMemo(200, 200, 1, 0x0000FF);
    original.pinned = 1;
    original.group = 3;
    original.frameKind = 1;
    ASSERT_NO_FATAL_FAILURE(StartWith({original}));
    // Measured from the window, not the record: the record says 100 x 100, but the window is
    // fitted to the 40 x 30 picture.
    const CRect shown = kit::WindowRectOf(MemoAt(200, 200));
    Command(200, 200, ID_MEMO_DUPLICATE);
    // Both records must be in the file before the second one is read by index.
    ASSERT_TRUE(kit::WaitForMemos(DataPath("Tacknote.tnd"), 2));

    // The duplicate is saved after the original. This is a value, so its path can still be checked
    // once the original is deleted.
    const CMemoData copy = Saved()[1];
    EXPECT_TRUE(kit::IsNewMediaName(copy.imageFile, DataPath("PICT\\"), ".bmp")) << copy.imageFile;
    EXPECT_NE(copy.imageFile, Picture(1));
    EXPECT_EQ(kit::ReadFileBytes(copy.imageFile), kit::ReadFileBytes(Picture(1)));
    // The pin is not carried over to a duplicate, while the group and frame are.
    EXPECT_EQ(copy.pinned, 0);
    EXPECT_EQ(copy.group, 3);
    EXPECT_EQ(copy.frameKind, 1);
    EXPECT_EQ(copy.windowRect.Width(), shown.Width());
    EXPECT_EQ(copy.windowRect.Height(), shown.Height());
    // At the new-memo position.
    EXPECT_EQ(copy.windowRect.left, 80);
    EXPECT_EQ(copy.windowRect.top, 80);

    // Each deletes only its own file.
    ::SendMessageA(MemoAt(200, 200), WM_COMMAND, ID_MEMO_DELETE, 0);
    ASSERT_TRUE(kit::WaitForMemos(DataPath("Tacknote.tnd"), 1));
    EXPECT_FALSE(kit::FileExists(Picture(1)));
    EXPECT_TRUE(kit::FileExists(copy.imageFile));
}

// Only files in the program's own media folders belong to a memo. Any other picture is referred to
// by the same path, and nothing is copied into PICT.
TEST_F(MemoContentTest, ADuplicatedMemoSharesAPictureFromOutsideThePictureFolder) {
    PutFile("outside.bmp", kit::SolidBmpFile(20, 20, 0x00FF00));
    CMemoData original = kit::Memo("", 0, {200, 200, 300, 300});
    original.imageFile = DataPath("outside.bmp");
    ASSERT_NO_FATAL_FAILURE(StartWith({original}));
    Command(200, 200, ID_MEMO_DUPLICATE);
    ASSERT_TRUE(kit::WaitForMemos(DataPath("Tacknote.tnd"), 2));
    EXPECT_EQ(Saved()[1].imageFile, DataPath("outside.bmp"));
    EXPECT_TRUE(kit::FileNamesIn(DataPath("PICT\\")).empty());
}

TEST_F(MemoContentTest, AnOwnedFileThatCannotBeCopiedStopsTheDuplicate) {
    CMemoData original = kit::Memo("voice", 0, {200, 200, 300, 300});
    // Being in the SOUND folder makes the clip the memo's own, so duplicating has to copy it, and
    // the missing file makes that copy fail.
    original.voiceFile = DataPath("SOUND\\ms000004.wav");  // missing
    ASSERT_NO_FATAL_FAILURE(StartWith({original}));
    ::PostMessageA(MemoAt(200, 200), WM_COMMAND, ID_MEMO_DUPLICATE, 0);
    HWND box = kit::FindMessageBox(Process().Id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(kit::MessageBoxText(box), DataPath("SOUND\\ms000004.wav") + " をコピーできません");
    kit::PressButton(box, IDOK);
    ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(box); }));
    // The failed copy leaves neither a second window nor a second record.
    EXPECT_EQ(MemoWindows().size(), 1u);
    EXPECT_EQ(Saved().size(), 1u);
}

TEST_F(MemoContentTest, ThePictureGoesToTheClipboardAsABitmap) {
    ASSERT_NO_FATAL_FAILURE(StartWith({PictureMemo(200, 200, 1, 0x0000FF)}));
    // Text goes in first so that the last check can show the command emptied the clipboard before
    // adding the picture.
    ASSERT_TRUE(kit::SetClipboardText("text"));
    Command(200, 200, ID_MEMO_PICTURE_TO_CLIP);
    const std::string dib = kit::GetClipboardDib();
    // 40 bytes is the size of BITMAPINFOHEADER; a shorter block could not be copied into the
    // header below.
    ASSERT_GE(dib.size(), 40u);
    BITMAPINFOHEADER header;
    std::memcpy(&header, dib.data(), sizeof header);
    EXPECT_EQ(header.biWidth, 40);
    EXPECT_EQ(header.biHeight, 30);
    // The file's rows after its 14-byte file header and 40-byte info header.
    const std::string file = kit::ReadFileBytes(Picture(1));
    // The length is limited to the file's pixel bytes (its size less 14 + 40) because a clipboard
    // memory block may be rounded up and end in extra bytes.
    EXPECT_EQ(dib.substr(40, file.size() - 54), file.substr(54));
    EXPECT_FALSE(::IsClipboardFormatAvailable(CF_TEXT)) << "the clipboard holds the picture alone";
}

TEST_F(MemoContentTest, AClipboardPictureIsSavedFirstAndThenReplacesTheOldOne) {
    ASSERT_NO_FATAL_FAILURE(StartWith({PictureMemo(200, 200, 1, 0x0000FF)}));
    const std::string packed = kit::PackedDib(30, 20);
    ASSERT_TRUE(kit::SetClipboardDib(packed));
    Command(200, 200, ID_MEMO_CLIP_TO_MEMO);
    // The new name in the saved record marks the end of the replacement; the picture files are
    // looked at only after that.
    ASSERT_TRUE(kit::WaitFor([&] { return Saved().size() == 1 && Saved()[0].imageFile != Picture(1); }));
    EXPECT_TRUE(kit::IsNewMediaName(Saved()[0].imageFile, DataPath("PICT\\"), ".bmp")) << Saved()[0].imageFile;
    // A packed DIB has no file header, so the expected file is built from the same clipboard
    // bytes.
    EXPECT_EQ(kit::ReadFileBytes(Saved()[0].imageFile), kit::BmpFileOf(packed));
    EXPECT_FALSE(kit::FileExists(Picture(1)));
    // Fitted to the new picture.
    EXPECT_EQ(kit::WindowRectOf(MemoAt(200, 200)), (CRect{200, 200, 230, 220}));
}

TEST_F(MemoContentTest, UnicodeClipboardTextIsAddedToTheMemo) {
    ASSERT_NO_FATAL_FAILURE(StartWith({kit::Memo("前から", 0, {200, 200, 300, 300})}));
    // Wave dash, minus sign and an emoji that takes two UTF-16 units. Windows' code page 932 ties
    // the first two Shift-JIS codes to U+FF5E and U+FF0D instead, so these characters need more
    // than a plain table lookup.
    ASSERT_TRUE(kit::SetClipboardUnicodeText(u"\u301C\u2212\U0001F600"));
    Command(200, 200, ID_MEMO_CLIP_TO_MEMO);
    ASSERT_TRUE(kit::WaitFor([&] { return Saved().size() == 1 && Saved()[0].text != "前から"; }));
    // The text is added on a new line. 81 60 and 81 7C are the wave dash and minus in Shift-JIS,
    // and the emoji, which has no code there, becomes a single question mark rather than one per
    // unit.
    EXPECT_EQ(Saved()[0].text, "前から\r\n\x81\x60\x81\x7C?");
}

TEST_F(MemoContentTest, TheDisplayTextIsAddedToTheClipboardText) {
    ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", "2024/05/06 09:07:00");
    // The program gets its copy of the environment when it starts, so the fixed clock must be set
    // before this line and can be cleared right after it.
    ASSERT_NO_FATAL_FAILURE(StartWith({kit::Memo("{{%Y}}年", 0, {200, 200, 300, 300})}));
    ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", nullptr);
    ASSERT_TRUE(kit::SetClipboardText("前から"));
    Command(200, 200, ID_MEMO_TEXT_ADD_CLIP);
    // The clipboard's own text stays in front, and the memo adds its text as displayed, with
    // {{%Y}} already turned into the year.
    EXPECT_EQ(kit::GetClipboardText(), "前から\r\n2024年");
}

TEST_F(MemoContentTest, APastedStyleBringsItsLookAndAPictureOfItsOwnToEachMemo) {
    CMemoData source = PictureMemo(100, 100, 1, 0x00FFFF);
    source.text = "source";
    source.sizeMode = 0;
    source.textColor = 0x112233;
    source.backColor = 0x445566;
    source.frameKind = 4;
    source.marginX = 7;
    source.textEffect = 1;
    // Set to something other than the default so that the 0 expected below shows it was left
    // behind by the paste.
    source.lineSpacing = 5;
    CMemoData first = kit::Memo("first", 0, {300, 100, 400, 200});
    CMemoData second = kit::Memo("second", 0, {500, 100, 600, 200});
    ASSERT_NO_FATAL_FAILURE(StartWith({source, first, second}));
    Command(100, 100, ID_STYLE_COPY);
    Command(300, 100, ID_STYLE_PASTE);
    Command(500, 100, ID_STYLE_PASTE);
    // The pastes are handled in order, so a picture in the last record means both are done.
    ASSERT_TRUE(kit::WaitFor([&] { return Saved().size() == 3 && !Saved()[2].imageFile.empty(); }));
    // Two pastes of one copied style must not share a file, or deleting one memo would take the
    // other's picture.
    EXPECT_NE(Saved()[1].imageFile, Saved()[2].imageFile);
    for (size_t i : {1, 2}) {
        const CMemoData memo = Saved()[i];
        EXPECT_TRUE(kit::IsNewMediaName(memo.imageFile, DataPath("PICT\\"), ".bmp")) << i << memo.imageFile;
        EXPECT_NE(memo.imageFile, Picture(1)) << i;
        EXPECT_EQ(kit::ReadFileBytes(memo.imageFile), kit::ReadFileBytes(Picture(1))) << i;
        EXPECT_EQ(memo.textColor, 0x112233u) << i;
        EXPECT_EQ(memo.backColor, 0x445566u) << i;
        EXPECT_EQ(memo.frameKind, 4) << i;
        EXPECT_EQ(memo.marginX, 7) << i;
        EXPECT_EQ(memo.textEffect, 1) << i;
        EXPECT_EQ(memo.lineSpacing, 0) << i << " line spacing is not part of a copied style";
    }
    EXPECT_EQ(Saved()[1].text, "first");
}

class StyleSaveTest : public MemoContentTest {
protected:
    // Runs "スタイルの保存" on the memo and answers the dialog.
    void SaveStyle(const char* name, bool useForNew) { SaveStyleOf(MemoAt(200, 200), name, useForNew); }
    // Reads the style file anew on each call, so it can be polled while the program saves.
    std::vector<CStyle> Styles() { return kit::StylesIn(DataPath("Tacknote.stl")); }
};

TEST_F(StyleSaveTest, ASavedStyleGoesFirstOnlyWhenNewMemosAreToUseIt) {
    CStyle existing;
    existing.name = "既存";
    // One style is there beforehand, so that first and last place can be told apart.
    PutFile("Tacknote.stl", kit::EncodeStyles({existing}));
    CMemoData memo = kit::Memo("look", 0, {200, 200, 300, 300});
    memo.backColor = 0x00ABCDEF;
    memo.lineSpacing = 3;
    ASSERT_NO_FATAL_FAILURE(StartWith({memo}));

    ASSERT_NO_FATAL_FAILURE(SaveStyle("最後", false));
    ASSERT_TRUE(kit::WaitFor([&] { return Styles().size() == 2; }));
    EXPECT_EQ(Styles()[0].name, "既存");
    EXPECT_EQ(Styles()[1].name, "最後");
    EXPECT_EQ(Styles()[1].backColor, 0x00ABCDEFu);
    // Unlike a copied and pasted style, a saved one keeps the line spacing. The memo's text does
    // not become the template text.
    EXPECT_EQ(Styles()[1].lineSpacing, 3);
    EXPECT_TRUE(Styles()[1].templateText.empty());

    // OK at once keeps the placeholder as the name.
    ASSERT_NO_FATAL_FAILURE(SaveStyle(nullptr, true));
    ASSERT_TRUE(kit::WaitFor([&] { return Styles().size() == 3; }));
    // Meant for new memos, this style goes in front and moves the existing one from first to
    // second.
    EXPECT_EQ(Styles()[0].name, "<< スタイル名 >>");
    EXPECT_EQ(Styles()[1].name, "既存");
}

TEST_F(StyleSaveTest, CancelSavesNoStyle) {
    ASSERT_NO_FATAL_FAILURE(StartWith({kit::Memo("look", 0, {200, 200, 300, 300})}));
    ::PostMessageA(MemoAt(200, 200), WM_COMMAND, ID_STYLE_SAVE, 0);
    HWND dialog = kit::FindMessageBox(Process().Id());
    ASSERT_NE(dialog, nullptr);
    kit::PressButton(dialog, IDCANCEL);
    ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(dialog); }));
    // The test starts without a style file, so its absence shows that cancelling wrote nothing.
    EXPECT_FALSE(kit::FileExists(DataPath("Tacknote.stl")));
}

}  // namespace
