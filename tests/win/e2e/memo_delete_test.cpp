// Deleting memos from their menu: the question when "DelConfirm" is on,
// the log that must be written whole before the memo goes, and the owned
// files that go only with the memo.
#include "kit.h"
#include "memo_test.h"
#include "data_fixtures.h"
#include "file_dialog.h"
#include "memo_files.h"
#include "memo_input.h"
#include "memo_windows.h"
#include "resource.h"

namespace {

class MemoDeleteTest : public kit::CMemoTest {
protected:
    // The memo the test works on at (200, 200), among others.
    void StartWithMemos(const std::vector<CMemoData>& memos) {
        ASSERT_NO_FATAL_FAILURE(StartWith(memos));
        memo_ = MemoAt(200, 200);
        ASSERT_NE(memo_, nullptr);
    }
    // The command as the memo menu gives it; its dialog or question, waited for.
    HWND RunCommand(int id) {
        ::PostMessageA(memo_, WM_COMMAND, id, 0);
        return NextBox();
    }
    // At (200, 200), owning the sound file it names.
    CMemoData OwningMemo() {
        CMemoData memo = kit::Memo("消す", 0, {200, 200, 360, 280});
        memo.voiceFile = DataPath("SOUND\\ms000001.wav");
        return memo;
    }
};

TEST_F(MemoDeleteTest, AReadOnlyLogKeepsTheMemoAndSaysWhy) {
    PutFile("deleted.txt", "earlier entries\r\n");
    ASSERT_TRUE(::SetFileAttributesA(DataPath("deleted.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    // Wine keeps the attribute as the Unix file's mode, which does not stop
    // a test run as root: the file is also held open for reading only.
    HANDLE held = ::CreateFileA(DataPath("deleted.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    PutFile("SOUND\\ms000001.wav", "RIFF");
    ASSERT_NO_FATAL_FAILURE(StartWithMemos({kit::Memo("stays", 0, {400, 200, 500, 260}), OwningMemo()}));
    const std::string before = kit::ReadFileBytes(DataPath("Tacknote.tnd"));

    HWND dialog = RunCommand(ID_MEMO_DELETE_LOG);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(kit::ChooseFile(dialog, DataPath("deleted.txt")));
    HWND error = NextBox(dialog);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(kit::MessageBoxText(error), DataPath("deleted.txt") + " をオープンできません");
    kit::PressButton(error, IDOK);
    ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(error); }));

    EXPECT_TRUE(::IsWindowVisible(memo_));
    EXPECT_EQ(kit::ReadFileBytes(DataPath("Tacknote.tnd")), before);
    EXPECT_EQ(kit::ReadFileBytes(DataPath("deleted.txt")), "earlier entries\r\n");
    EXPECT_TRUE(kit::FileExists(DataPath("SOUND\\ms000001.wav")));
    ::CloseHandle(held);
    ::SetFileAttributesA(DataPath("deleted.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(MemoDeleteTest, TheQuestionNamesTheWayAndCancelKeepsTheMemo) {
    kit::WriteProfileInt("Common", "DelConfirm", 1);
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(OwningMemo()));
    const struct {
        int id;
        const char* text;
    } ways[] = {{ID_MEMO_DELETE_LOG, "指定したメモをログに保存します"}, {ID_MEMO_DELETE, "指定したメモを廃棄します"}};
    for (const auto& way : ways) {
        HWND box = RunCommand(way.id);
        ASSERT_NE(box, nullptr) << way.id;
        EXPECT_EQ(kit::WindowText(box), "メモの削除");
        EXPECT_EQ(kit::MessageBoxText(box), way.text);
        kit::PressButton(box, IDCANCEL);
        ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(box); }));
        EXPECT_TRUE(::IsWindow(memo_));
    }
    EXPECT_EQ(Saved().size(), 1u);
}

TEST_F(MemoDeleteTest, WhileTheQuestionIsOpenHotkeysWait) {
    kit::WriteProfileInt("Common", "DelConfirm", 1);
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(OwningMemo()));
    HWND box = RunCommand(ID_MEMO_DELETE);
    ASSERT_NE(box, nullptr);
    // Show or hide all: nothing while a dialog of the program is open.
    SendHotkey(ID_ACTION_SHOW_HIDE);
    EXPECT_TRUE(::IsWindowVisible(memo_));
    kit::PressButton(box, IDCANCEL);
    ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(box); }));
    EXPECT_TRUE(HideAllOnceHeard(memo_));
}

TEST_F(MemoDeleteTest, ConfirmedTheMemoAndItsOwnFilesGo) {
    kit::WriteProfileInt("Common", "DelConfirm", 1);
    PutFile("SOUND\\ms000001.wav", "RIFF");
    // A picture outside the picture folder is not the memo's own.
    PutFile("outside.bmp", kit::SolidBmpFile(10, 10, 0x00FF0000));
    CMemoData memo = OwningMemo();
    memo.imageFile = DataPath("outside.bmp");
    ASSERT_NO_FATAL_FAILURE(StartWithMemos({kit::Memo("stays", 0, {400, 200, 500, 260}), memo}));
    HWND box = RunCommand(ID_MEMO_DELETE);
    ASSERT_NE(box, nullptr);
    kit::PressButton(box, IDOK);
    ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(memo_); }));
    ASSERT_TRUE(kit::WaitForMemos(DataPath("Tacknote.tnd"), 1));
    EXPECT_EQ(Saved()[0].text, "stays");
    EXPECT_TRUE(kit::WaitFor([&] { return !kit::FileExists(DataPath("SOUND\\ms000001.wav")); }));
    EXPECT_TRUE(kit::FileExists(DataPath("outside.bmp")));
}

TEST_F(MemoDeleteTest, AClosedWindowIsNoDeletedMemo) {
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(OwningMemo()));
    ::SendMessageA(memo_, WM_CLOSE, 0, 0);
    ::SendMessageA(memo_, WM_SYSCOMMAND, SC_CLOSE, 0);
    {
        kit::CHeldKeys alt({VK_MENU});
        ::SendMessageA(memo_, WM_SYSKEYDOWN, VK_F4, 0x20000001);
    }
    EXPECT_TRUE(::IsWindow(memo_));
    EXPECT_TRUE(::IsWindowVisible(memo_));
    EXPECT_EQ(Saved().size(), 1u);
}

}  // namespace
