// Choosing a memo's picture, voice and associated files in the file dialog,
// and dropping them again; and a clipboard picture that cannot be saved.
#include "kit.h"
#include "memo_test.h"
#include "data_fixtures.h"
#include "file_dialog.h"
#include "memo_files.h"
#include "memo_windows.h"
#include "resource.h"

namespace {

class MemoFileChoiceTest : public kit::CMemoTest {
protected:
    // The command's file dialog, answered with path.
    void Choose(int id, const std::string& path) {
        ::PostMessageA(memo_, WM_COMMAND, id, 0);
        HWND dialog = NextBox();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(kit::ChooseFile(dialog, path));
        ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(dialog); }));
    }
    // The folder is remembered after the memo file is saved, so it is
    // waited for rather than read once.
    std::string WaitForProfile(const char* key, const std::string& expected) {
        std::string value;
        kit::WaitFor([&] { return kit::ReadProfileString("Common", key, value) && value == expected; });
        return value;
    }
};

TEST_F(MemoFileChoiceTest, AChosenPictureIsShownSavedAndDroppedAgain) {
    ::CreateDirectoryA(DataPath("pictures").c_str(), nullptr);
    PutFile("pictures\\chosen.bmp", kit::SolidBmpFile(50, 40, 0x00FF00));
    CMemoData memo = kit::Memo("", 0, {200, 200, 300, 300});
    memo.sizeMode = 2;
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(memo));
    ASSERT_NO_FATAL_FAILURE(Choose(ID_MEMO_PICTURE, DataPath("pictures\\chosen.bmp")));
    EXPECT_TRUE(WaitForSaved([&](const CMemoData& m) { return m.imageFile == DataPath("pictures\\chosen.bmp"); }));
    EXPECT_EQ(kit::WindowRectOf(memo_), (CRect{200, 200, 250, 240}));
    EXPECT_EQ(WaitForProfile("BmpPath", DataPath("pictures\\")), DataPath("pictures\\"));

    // Chosen again, the command drops the picture; a file outside the
    // picture folder is not the memo's and stays.
    ::SendMessageA(memo_, WM_COMMAND, ID_MEMO_PICTURE, 0);
    EXPECT_TRUE(WaitForSaved([](const CMemoData& m) { return m.imageFile.empty(); }));
    EXPECT_TRUE(kit::FileExists(DataPath("pictures\\chosen.bmp")));
}

TEST_F(MemoFileChoiceTest, AnOwnedVoiceClipGoesOnlyWhenItIsDropped) {
    PutFile("SOUND\\ms000001.wav", "RIFF");
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo("voice", 0, {200, 200, 300, 300})));
    ASSERT_NO_FATAL_FAILURE(Choose(ID_MEMO_VOICE, DataPath("SOUND\\ms000001.wav")));
    EXPECT_TRUE(WaitForSaved([&](const CMemoData& m) { return m.voiceFile == DataPath("SOUND\\ms000001.wav"); }));
    EXPECT_EQ(WaitForProfile("WavPath", DataPath("SOUND\\")), DataPath("SOUND\\"));
    ::SendMessageA(memo_, WM_COMMAND, ID_MEMO_VOICE, 0);
    EXPECT_TRUE(WaitForSaved([](const CMemoData& m) { return m.voiceFile.empty(); }));
    EXPECT_FALSE(kit::FileExists(DataPath("SOUND\\ms000001.wav")));
}

TEST_F(MemoFileChoiceTest, TheAssociatedFileIsChosenAndCleared) {
    PutFile("run.bat", "@echo off");
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo("link", 0, {200, 200, 300, 300})));
    ASSERT_NO_FATAL_FAILURE(Choose(ID_MEMO_LINK, DataPath("run.bat")));
    EXPECT_TRUE(WaitForSaved([&](const CMemoData& m) { return m.linkFile == DataPath("run.bat"); }));
    EXPECT_EQ(WaitForProfile("RunPath", DataPath("")), DataPath(""));
    ::SendMessageA(memo_, WM_COMMAND, ID_MEMO_LINK, 0);
    EXPECT_TRUE(WaitForSaved([](const CMemoData& m) { return m.linkFile.empty(); }));
    EXPECT_TRUE(kit::FileExists(DataPath("run.bat")));
}

TEST_F(MemoFileChoiceTest, AClipboardPictureThatCannotBeSavedLeavesTheMemoAsItWas) {
    PutFile("outside.bmp", kit::SolidBmpFile(20, 20, 0x0000FF));
    // A file where the picture folder should be: no picture can be made.
    PutFile("PICT", "not a folder");
    CMemoData memo = kit::Memo("", 0, {200, 200, 300, 300});
    memo.imageFile = DataPath("outside.bmp");
    memo.sizeMode = 2;
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(memo));
    const std::string file = kit::ReadFileBytes(DataPath("Tacknote.tnd"));
    ASSERT_TRUE(kit::SetClipboardDib(kit::PackedDib(30, 20)));
    ::PostMessageA(memo_, WM_COMMAND, ID_MEMO_CLIP_TO_MEMO, 0);
    HWND box = kit::FindMessageBox(Process().Id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(kit::WindowText(box), "ファイル作成");
    kit::PressButton(box, IDOK);
    ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(box); }));
    EXPECT_EQ(kit::ReadFileBytes(DataPath("Tacknote.tnd")), file);
    EXPECT_EQ(kit::WindowRectOf(memo_), (CRect{200, 200, 220, 220}));
    EXPECT_TRUE(kit::FileExists(DataPath("outside.bmp")));
}

}  // namespace
