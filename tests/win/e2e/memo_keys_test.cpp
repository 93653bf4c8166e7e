// The keys of a memo window on real memos: the toggles save the memo file
// at once, the clipboard keys, hiding, deleting, the arrows that move the
// focus and the keys that do nothing yet or while the alarm rings.
#include "kit.h"
#include "data_fixtures.h"
#include "file_dialog.h"
#include "memo_files.h"
#include "memo_input.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "resource.h"

namespace {

using MemoKeysTest = kit::CMemoTest;

TEST_F(MemoKeysTest, CtrlTogglesSaveTheMemoFileEachTime) {
    ASSERT_NO_FATAL_FAILURE(StartWith({kit::Memo("一行目\r\n二行目", 0, {200, 200, 360, 280})}));
    HWND memo = MemoAt(200, 200);
    ASSERT_NE(memo, nullptr);
    // One row for each key, with what the saved memo must look like after the first press and
    // after the second.
    struct {
        char key;
        std::function<bool(const CMemoData&)> on, off;
    } const keys[] = {
        {'B', [](const CMemoData& m) { return m.checkMarks == "1"; },
         [](const CMemoData& m) { return m.checkMarks.empty(); }},
        {'D', [](const CMemoData& m) { return m.showComment == 1; },
         [](const CMemoData& m) { return m.showComment == 0; }},
        {'R', [](const CMemoData& m) { return m.pinned == 1; }, [](const CMemoData& m) { return m.pinned == 0; }},
    };
    kit::CHeldKeys ctrl({VK_CONTROL});
    for (const auto& k : keys) {
        kit::PressKey(memo, k.key);
        // The off state is also the state the memo started with. Without this wait the check for
        // off could pass on the file as it was before either press.
        EXPECT_TRUE(WaitForSaved(k.on)) << "Ctrl+" << k.key << " on";
        kit::PressKey(memo, k.key);
        EXPECT_TRUE(WaitForSaved(k.off)) << "Ctrl+" << k.key << " off";
    }
}

TEST_F(MemoKeysTest, TheLettersWithoutCtrlDoNothing) {
    // The second memo is there only to be moved later, which forces a save without touching the
    // first.
    ASSERT_NO_FATAL_FAILURE(
        StartWith({kit::Memo("text", 0, {200, 200, 360, 280}), kit::Memo("two", 0, {400, 200, 500, 280})}));
    HWND memo = MemoAt(200, 200);
    for (char key : {'B', 'D', 'R', 'H', 'C', 'V'}) EXPECT_TRUE(kit::SendKeyPress(memo, key)) << key;
    ASSERT_TRUE(kit::SetClipboardText("clipboard"));
    // Sent again now that the clipboard holds known text: a paste would show up in the saved text
    // of the first memo.
    EXPECT_TRUE(kit::SendKeyPress(memo, 'V'));
    // The end of a move of the other memo saves the state of both.
    HWND other = MemoAt(400, 200);
    ::SendMessageA(other, WM_ENTERSIZEMOVE, 0, 0);
    ::SetWindowPos(other, nullptr, 400, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::SendMessageA(other, WM_EXITSIZEMOVE, 0, 0);
    // The new top of 300 proves that the file being read was written after the keys were sent, and
    // is not the one the program started from.
    ASSERT_TRUE(kit::WaitFor([&] { return Saved().size() == 2 && Saved()[1].windowRect.top == 300; }));
    // Read once, so that the checks below all look at the same state of the file.
    const CMemoData first = Saved()[0];
    EXPECT_EQ(first.text, "text");
    EXPECT_TRUE(first.checkMarks.empty());
    EXPECT_EQ(first.showComment, 0);
    EXPECT_EQ(first.pinned, 0);
    EXPECT_TRUE(::IsWindowVisible(memo));
    EXPECT_EQ(kit::GetClipboardText(), "clipboard");
}

TEST_F(MemoKeysTest, CtrlCCopiesTheDisplayTextAndCtrlVAppendsTheClipboardText) {
    ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", "2024/05/06 09:07:00");
    // The program must start while the clock variable is set, because a process gets its
    // environment when it is created. Clearing it afterwards keeps the fixed time away from
    // programs started later.
    ASSERT_NO_FATAL_FAILURE(StartWith({kit::Memo("今年は{{%Y}}年", 0, {200, 200, 360, 280})}));
    ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", nullptr);
    HWND memo = MemoAt(200, 200);
    // Known text that differs from the expected result, so the wait below can end only through the
    // copy.
    ASSERT_TRUE(kit::SetClipboardText("before"));
    kit::CHeldKeys ctrl({VK_CONTROL});
    kit::PressKey(memo, 'C');
    // The copy holds what the memo displays: {{%Y}} has become 2024, the year of the test clock.
    EXPECT_TRUE(kit::WaitFor([] { return kit::GetClipboardText() == "今年は2024年"; })) << kit::GetClipboardText();

    ASSERT_TRUE(kit::SetClipboardText("追加の行\r\n\r\n   "));
    kit::PressKey(memo, 'V');
    // The blank line and the spaces at the end are gone. The tag is still in its raw form, so
    // appending works on the stored text and not on the displayed one.
    EXPECT_TRUE(WaitForSaved([](const CMemoData& m) { return m.text == "今年は{{%Y}}年\r\n追加の行"; }));
    // The stamp of the change comes from the program's clock.
    EXPECT_EQ(Saved()[0].updatedAt.GetYear(), 2024);
}

TEST_F(MemoKeysTest, CtrlHHidesTheWindowAndTheMemoStaysInTheFile) {
    ASSERT_NO_FATAL_FAILURE(
        StartWith({kit::Memo("hide me", 0, {200, 200, 360, 280}), kit::Memo("other", 0, {400, 200, 500, 280})}));
    HWND memo = MemoAt(200, 200);
    kit::CHeldKeys ctrl({VK_CONTROL});
    kit::PressKey(memo, 'H');
    ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindowVisible(memo); }));
    // Ctrl is still held, so this pins the other memo. That saves the file after the hiding, and
    // the checks below read a file that could have lost the hidden memo.
    kit::PressKey(MemoAt(400, 200), 'R');
    ASSERT_TRUE(kit::WaitFor([&] { return Saved().size() == 2 && Saved()[1].pinned == 1; }));
    EXPECT_EQ(Saved()[0].text, "hide me");
    // Hiding leaves the memo in its group; it is not done by moving it to the secret one, which is
    // saved as 1.
    EXPECT_EQ(Saved()[0].group, 0);
    EXPECT_TRUE(::IsWindow(memo));
}

TEST_F(MemoKeysTest, CtrlDeleteRemovesTheMemoAndItsOwnPicture) {
    CMemoData picture = kit::Memo("", 0, {200, 200, 300, 300});
    // The picture lies in the program's PICT folder, which makes it the memo's own and lets it go
    // with the memo.
    picture.imageFile = DataPath("PICT\\ms000001.bmp");
    PutFile("PICT\\ms000001.bmp", kit::SolidBmpFile(20, 10, 0x00FF00));
    ASSERT_NO_FATAL_FAILURE(StartWith({picture, kit::Memo("stays", 0, {400, 200, 500, 280})}));
    HWND memo = MemoAt(200, 200);
    ASSERT_NE(memo, nullptr);
    // Held until the key has done its work: the program reads the key's
    // state when the message arrives.
    kit::CHeldKeys ctrl({VK_CONTROL});
    kit::PressKey(memo, VK_DELETE);
    ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(memo); }));
    ASSERT_TRUE(kit::WaitForMemos(DataPath("Tacknote.tnd"), 1));
    EXPECT_EQ(Saved()[0].text, "stays");
    // The picture may go a moment after the memo file is written, so its absence is waited for.
    EXPECT_TRUE(kit::WaitFor([&] { return !kit::FileExists(DataPath("PICT\\ms000001.bmp")); }));
}

TEST_F(MemoKeysTest, DeleteAppendsTheTextToTheLogThenRemovesTheMemo) {
    ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", "2024/05/06 09:07:00");
    CMemoData doomed = kit::Memo("消すメモ\r\n二行目", 0, {200, 200, 360, 280});
    // A fixed time of last change, different from the test clock, so the two dates in the log
    // heading cannot be mixed up.
    doomed.updatedAt = CDateTime::FromParts(2024, 5, 1, 8, 30, 0);
    ASSERT_NO_FATAL_FAILURE(StartWith({doomed, kit::Memo("stays", 0, {400, 200, 500, 280})}));
    ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", nullptr);
    HWND memo = MemoAt(200, 200);
    kit::PressKey(memo, VK_DELETE);
    // Without Ctrl the key asks for a log file first; the box found here is that file dialog.
    HWND dialog = kit::FindMessageBox(Process().Id());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(kit::ChooseFile(dialog, DataPath("deleted.txt")));

    ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(memo); }));
    const std::string rule(62, '/');
    // The heading stands between two rules of 62 slashes. It gives the time of the deletion, then
    // that of the last change, both with the weekday and without seconds; the memo's text and an
    // empty line follow.
    EXPECT_TRUE(kit::WaitForFileBytes(DataPath("deleted.txt"),
                                      rule + "\r\n// 追加:2024/05/06 月 09:07  (最終更新:2024/05/01 水 08:30) //\r\n" +
                                          rule + "\r\n消すメモ\r\n二行目\r\n\r\n"));
    ASSERT_TRUE(kit::WaitForMemos(DataPath("Tacknote.tnd"), 1));
    EXPECT_EQ(Saved()[0].text, "stays");
    // A log in the program's own folder is remembered by its bare name, not by its full path.
    EXPECT_TRUE(kit::WaitForProfileString("Common", "OutFile", "deleted.txt"));
}

TEST_F(MemoKeysTest, ArrowsMoveTheFocusToTheNeighbourThatWay) {
    ASSERT_NO_FATAL_FAILURE(
        StartWith({kit::Memo("left", 0, {100, 200, 200, 260}), kit::Memo("right", 0, {400, 200, 500, 260}),
                   kit::Memo("below", 0, {100, 400, 200, 460})}));
    // "right" is level with "left" and "below" is straight under it, so each arrow has one clear
    // neighbour.
    HWND left = MemoAt(100, 200), right = MemoAt(400, 200), below = MemoAt(100, 400);
    kit::PressKey(left, VK_RIGHT);
    // Each step waits for the focus to arrive, because the next key goes to the memo that has just
    // received it.
    EXPECT_TRUE(kit::WaitFor([&] { return kit::FocusOf(MainWindow()) == right; }));
    kit::PressKey(right, VK_LEFT);
    EXPECT_TRUE(kit::WaitFor([&] { return kit::FocusOf(MainWindow()) == left; }));
    kit::PressKey(left, VK_DOWN);
    EXPECT_TRUE(kit::WaitFor([&] { return kit::FocusOf(MainWindow()) == below; }));
}

TEST_F(MemoKeysTest, EnterOpensTheAssociatedFile) {
    // An extension that no program is registered for makes the launch fail with a message the test
    // can read, instead of starting something.
    PutFile("notes.tnunknown", "no program opens this kind of file");
    CMemoData linked = kit::Memo("linked", 0, {200, 200, 360, 280});
    linked.linkFile = "%EXEDIR%notes.tnunknown";
    ASSERT_NO_FATAL_FAILURE(StartWith({linked}));
    kit::PressKey(MemoAt(200, 200), VK_RETURN);
    HWND box = kit::FindMessageBox(Process().Id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(kit::WindowText(box), "ファイル実行");
    // The message shows the full path, so %EXEDIR% was replaced before the file was opened.
    EXPECT_EQ(kit::MessageBoxText(box), DataPath("notes.tnunknown") + " を読み込めません");
    kit::PressButton(box, IDOK);
}

}  // namespace
