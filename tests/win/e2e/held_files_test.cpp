// Files another program holds open when Tacknote starts, as a backup, sync
// or virus-scan tool does: a short hold is waited out, a long one is named
// and the file is left exactly as it was until a later start reads it; a
// picture held at the start comes back at the next start.
#include "data_fixtures.h"
#include "file_hold.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "resource.h"
#include "style_files.h"

namespace {

const DWORD kShortHoldMs = 2000;

class HeldFilesTest : public kit::CMemoTest {
protected:
    // Two memos and one style, each file's bytes kept for comparing.
    void PutDataFiles() {
        memoBytes_ = kit::MemoFileBytes(
            {kit::Memo("一枚目", 0, {100, 100, 200, 150}), kit::Memo("二枚目", 0, {300, 100, 400, 150})});
        PutFile("Tacknote.tnd", memoBytes_);
        CStyle style;
        style.name = "既存";
        styleBytes_ = kit::EncodeStyles({style});
        PutFile("Tacknote.stl", styleBytes_);
    }
    std::vector<CStyle> Styles() { return kit::StylesIn(DataPath("Tacknote.stl")); }
    // A new memo from the clipboard, its window waited for.
    HWND NewMemo(const std::string& text) {
        const size_t before = MemoWindows().size();
        EXPECT_TRUE(kit::SetClipboardText(text));
        ::PostMessageA(MainWindow(), WM_HOTKEY, ID_ACTION_NEW_CLIP, 0);
        EXPECT_TRUE(kit::WaitFor([&] { return MemoWindows().size() == before + 1; }));
        const int32_t x = 80, y = 80;  // the default place for new memos
        return MemoAt(x, y);
    }
    // Starts while another program holds the file for a moment; both
    // memos are shown once it has let go, without a word.
    void StartWhileHeldForAMoment(const std::string& name) {
        PutDataFiles();
        kit::CFileHold hold;
        ASSERT_TRUE(hold.Start({DataPath(name)}, kShortHoldMs));
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_TRUE(kit::WaitForMemosDrawn(Process().Id(), 2));
        EXPECT_EQ(kit::FindMessageBox(Process().Id(), 0), nullptr);
        EXPECT_TRUE(hold.WaitReleased());
    }
    // The message about a file that stays closed, answered.
    void ExpectCannotRead(const std::string& name) {
        HWND box = kit::FindMessageBox(Process().Id());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(kit::MessageBoxText(box),
                  DataPath(name) + " を読み込めません\n" + kit::SystemText(ERROR_SHARING_VIOLATION));
        kit::PressButton(box, IDOK);
        ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(box); }));
    }

    std::string memoBytes_;
    std::string styleBytes_;
};

TEST_F(HeldFilesTest, AMemoFileHeldForAMomentIsReadOnceItIsLetGo) {
    ASSERT_NO_FATAL_FAILURE(StartWhileHeldForAMoment("Tacknote.tnd"));

    ::PostMessageA(MemoAt(100, 100), WM_COMMAND, ID_MEMO_PIN, 0);
    ASSERT_TRUE(kit::WaitFor([&] { return Saved().size() == 2 && Saved()[0].pinned == 1; }));
    EXPECT_EQ(Saved()[1].text, "二枚目");
}

TEST_F(HeldFilesTest, AStyleFileHeldForAMomentIsReadOnceItIsLetGo) {
    ASSERT_NO_FATAL_FAILURE(StartWhileHeldForAMoment("Tacknote.stl"));

    ASSERT_NO_FATAL_FAILURE(SaveStyleOf(MemoAt(100, 100), "追加"));
    ASSERT_TRUE(kit::WaitFor([&] { return Styles().size() == 2; }));
    EXPECT_EQ(Styles()[0].name, "既存");
    EXPECT_EQ(Styles()[1].name, "追加");
}

TEST_F(HeldFilesTest, AFileHeldLongerIsNamedAndLeftAsItWasUntilTheNextStart) {
    const struct {
        const char* name;
        size_t memosShown;  // the other file is read as ever
    } files[] = {{"Tacknote.tnd", 0}, {"Tacknote.stl", 2}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        PutDataFiles();
        const std::string held = kit::ReadFileBytes(DataPath(file.name));
        // Held until the program has given up on it, however long its
        // start takes on a busy machine.
        kit::CFileHold hold;
        ASSERT_TRUE(hold.Start({DataPath(file.name)}, kit::kTimeoutMs));
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(ExpectCannotRead(file.name));
        ASSERT_TRUE(kit::WaitForMemosDrawn(Process().Id(), file.memosShown));
        hold.Release();

        // Changes to both lists, once the other program has let go: the
        // file that was never read is not written over.
        HWND memo = NewMemo("後から");
        ASSERT_NE(memo, nullptr);
        ASSERT_NO_FATAL_FAILURE(SaveStyleOf(memo, "後から"));
        ASSERT_NO_FATAL_FAILURE(Exit());
        EXPECT_EQ(kit::ReadFileBytes(DataPath(file.name)), held);
        const bool memosHeld = file.memosShown == 0;
        EXPECT_EQ(Saved().size(), memosHeld ? 2u : 3u);
        EXPECT_EQ(Styles().size(), memosHeld ? 2u : 1u);

        // The next start reads it.
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_TRUE(kit::WaitForMemosDrawn(Process().Id(), memosHeld ? 2 : 3));
        EXPECT_EQ(kit::FindMessageBox(Process().Id(), 0), nullptr);
        ASSERT_NO_FATAL_FAILURE(Exit());
    }
}

TEST_F(HeldFilesTest, APictureHeldAtTheStartComesBackAtTheNextStart) {
    const std::string picture = DataPath("PICT\\ms000001.bmp");
    PutFile("PICT\\ms000001.bmp", kit::SolidBmpFile(50, 30, 0x0000FF));
    CMemoData memo = kit::Memo("", 0, {100, 100, 400, 400});
    memo.imageFile = "%EXEDIR%PICT\\ms000001.bmp";
    memo.sizeMode = size_mode::kFitPicture;
    CMemoData withText = kit::Memo("説明", 0, {300, 300, 400, 400});
    withText.imageFile = picture;
    withText.sizeMode = size_mode::kManual;
    PutFile("Tacknote.tnd", kit::MemoFileBytes({memo, withText}));

    kit::CFileHold hold;
    ASSERT_TRUE(hold.Start({picture}, kit::kTimeoutMs));
    ASSERT_NO_FATAL_FAILURE(Start());
    for (int i = 0; i < 2; ++i) {
        HWND box = NextBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(kit::WindowText(box), "BMPファイルロード");
        EXPECT_EQ(kit::MessageBoxText(box), picture + " をオープンできません");
        kit::PressButton(box, IDOK);
        ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(box); }));
    }
    ASSERT_TRUE(kit::WaitForMemosDrawn(Process().Id(), 2));
    // For this start they are text memos, fitted to the text they show.
    const SIZE error = kit::MemoTextExtent(memo, "画像ロードエラー");
    EXPECT_EQ(kit::WindowRectOf(MemoAt(100, 100)), (CRect{100, 100, 100 + error.cx, 100 + error.cy}));
    hold.Release();

    // A save while the picture is not shown keeps what the memos were.
    ::PostMessageA(MemoAt(300, 300), WM_COMMAND, ID_MEMO_PIN, 0);
    ASSERT_TRUE(kit::WaitFor([&] { return Saved().size() == 2 && Saved()[1].pinned == 1; }));
    const std::vector<CMemoData> saved = Saved();
    EXPECT_EQ(saved[0].imageFile, memo.imageFile);
    EXPECT_EQ(saved[0].text, "");
    EXPECT_EQ(saved[0].showComment, 0);
    EXPECT_EQ(saved[0].sizeMode, size_mode::kFitPicture);
    EXPECT_EQ(saved[1].imageFile, picture);
    EXPECT_EQ(saved[1].text, "説明");
    EXPECT_EQ(saved[1].showComment, 0);
    EXPECT_EQ(saved[1].sizeMode, size_mode::kManual);
    ASSERT_NO_FATAL_FAILURE(Exit());

    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(kit::WaitForMemosDrawn(Process().Id(), 2));
    EXPECT_EQ(kit::FindMessageBox(Process().Id(), 0), nullptr);
    EXPECT_EQ(kit::WindowRectOf(MemoAt(100, 100)), (CRect{100, 100, 100 + 50, 100 + 30})) << "fitted to the picture";
}

}  // namespace
