// The mouse on real memos: check boxes, the associated file's icon,
// double-clicks with and without modifiers, the right button while a
// dialog is open, and merging a memo dragged with Ctrl held.
#include "editor_kit.h"
#include "kit.h"
#include "memo_test.h"
#include "dialog_kit.h"
#include "data_fixtures.h"
#include "memo_files.h"
#include "memo_input.h"
#include "memo_state.h"
#include "memo_windows.h"
#include "resource.h"

namespace {

// Runs Tacknote as a separate process and checks how its memos answer posted, sent and real mouse
// input. Each test starts it with a list of memos through StartWith and finds a window by the top
// left corner of its rectangle. Outcomes are read from windows, message boxes or the saved memo
// file, mostly by polling, because the program works in its own time. ClickSecondBox and
// CtrlShiftDoubleClick hold whole scenarios, run once unpinned and once pinned. MemoMergeTest adds
// a layout of overlapping memos for the questions that follow a Ctrl drop.
class MemoMouseTest : public kit::CMemoTest {
protected:
    // #32768 is the system's window class for popup menus, so one such top-level window in the
    // process means a menu is up.
    bool MenuOpen() { return !kit::TopLevelWindows(Process().Id(), "#32768").empty(); }
    HWND OpenAboutBox() {
        ::PostMessageA(MainWindow(), WM_COMMAND, ID_ABOUT, 0);
        return kit::FindMessageBox(Process().Id());
    }
    // The ASSERT macros return from this helper only, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop their own test as well.
    void ClickSecondBox(bool pinned) {
        CMemoData memo = kit::Memo("一\r\n二\r\n三", 0, {200, 200, 360, 300});
        // One character per line of text: the second turns from 1 to 2 when its box is checked,
        // and back to 1 when it is cleared.
        memo.checkMarks = "111";
        memo.pinned = pinned ? 1 : 0;
        ASSERT_NO_FATAL_FAILURE(StartWith({memo}));
        HWND window = MemoAt(200, 200);
        // The boxes stand in a column at the left, one per line, centred on
        // the line.
        const int h = kit::MemoFontMetrics(memo).tmHeight;
        // The centre of a 12 pixel box in the second line. With a line height of 16 it is x 206
        // and y 200 + 2 + 16 + 6 = 224, the middle of the line from 216 to 232.
        const POINT second{200 + 6, 200 + (h - 12) / 2 + h + 6};
        kit::PostButtonDown(window, second, kit::EButton::left, pinned);
        // The size is tested first so that element 0 is not read from an empty list while the file
        // is missing or incomplete.
        EXPECT_TRUE(kit::WaitFor([&] { return Saved().size() == 1 && Saved()[0].checkMarks == "121"; }));
        kit::PostButtonDown(window, second, kit::EButton::left, pinned);
        EXPECT_TRUE(kit::WaitFor([&] { return Saved().size() == 1 && Saved()[0].checkMarks == "111"; }));
        // Neither click moved or resized the memo.
        EXPECT_EQ(kit::WindowRectOf(window), (CRect{200, 200, 360, 300}));
    }

    // Ctrl+Shift+double-click on a memo whose alarm rings, pinned or not.
    void CtrlShiftDoubleClick(bool pinned) {
        CMemoData doomed = kit::Memo("doomed", 0, {200, 200, 360, 300});
        doomed.pinned = pinned ? 1 : 0;
        // The time is long past, so the alarm is due as soon as the program runs; the blinking
        // awaited below proves that it rings.
        doomed.alarmTime = CDateTime::FromParts(2001, 1, 1, 9, 0, 0);
        // The second memo must survive, which shows that only the clicked one is deleted.
        ASSERT_NO_FATAL_FAILURE(StartWith({doomed, kit::Memo("stays", 0, {400, 200, 500, 260})}));
        HWND memo = MemoAt(200, 200);
        ASSERT_TRUE(kit::WaitForBlink(memo));
        // Held until the function ends: the double-click is posted, and the keys must still be
        // down when the program gets to it.
        kit::CHeldKeys keys({VK_CONTROL, VK_SHIFT});
        kit::PostDoubleClick(memo, POINT{250, 250}, pinned);
        ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(memo); }));
        ASSERT_TRUE(kit::WaitForMemos(DataPath("Tacknote.tnd"), 1));
        EXPECT_EQ(Saved()[0].text, "stays");
    }

    // A move of the memo's window that ends with the keys as they are.
    void PostMoveEnd(HWND memo) {
        ::PostMessageA(memo, WM_ENTERSIZEMOVE, 0, 0);
        ::PostMessageA(memo, WM_EXITSIZEMOVE, 0, 0);
    }
};

TEST_F(MemoMouseTest, ClickingTheSecondBoxOfThreeLinesChecksItAndSaves) {
    ASSERT_NO_FATAL_FAILURE(ClickSecondBox(false));
}

TEST_F(MemoMouseTest, APinnedMemoTakesTheClickOnItsBoxToo) {
    ASSERT_NO_FATAL_FAILURE(ClickSecondBox(true));
}

TEST_F(MemoMouseTest, TheAssociatedFilesIconOpensTheFile) {
    // No program is registered for this extension, so opening fails with a message that names the
    // file, and nothing is launched.
    PutFile("notes.tnunknown", "no program opens this kind of file");
    CMemoData memo = kit::Memo("linked", 0, {200, 200, 360, 300});
    memo.linkFile = DataPath("notes.tnunknown");
    // Present only to give the memo a voice icon, which pushes the file's icon down to the second
    // place in the column.
    memo.voiceFile = DataPath("SOUND\\missing.wav");
    ASSERT_NO_FATAL_FAILURE(StartWith({memo}));
    // The voice icon at the top of the column at the right, the file's
    // icon below it.
    kit::PostButtonDown(MemoAt(200, 200), POINT{360 - 9, 200 + 18 + 8}, kit::EButton::left, false);
    HWND box = kit::FindMessageBox(Process().Id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(kit::WindowText(box), "ファイル実行");
    // The path in the message shows that the linked file was tried and not the voice file.
    EXPECT_EQ(kit::MessageBoxText(box), DataPath("notes.tnunknown") + " を読み込めません");
    kit::PressButton(box, IDOK);
}

// The default handling of a double-click on a caption can maximise a window, so both the rectangle
// and the zoomed state are checked.
TEST_F(MemoMouseTest, ADoubleClickNeverMaximisesTheMemo) {
    ASSERT_NO_FATAL_FAILURE(StartWith({kit::Memo("text", 0, {200, 200, 360, 300})}));
    HWND memo = MemoAt(200, 200);
    // With Ctrl it opens the property sheet, without the editor.
    for (bool ctrl : {true, false}) {
        // A pointer, because the key is held in the Ctrl pass only; it is released at the end of
        // that pass.
        std::unique_ptr<kit::CHeldKeys> keys;
        if (ctrl) keys = std::make_unique<kit::CHeldKeys>(std::initializer_list<WORD>{VK_CONTROL});
        ::PostMessageA(memo, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(250, 250));
        HWND sheet = nullptr;
        if (ctrl) {
            sheet = kit::FindSheet(Process().Id(), "プロパティ");
            EXPECT_NE(sheet, nullptr);
        } else {
            EXPECT_TRUE(kit::WaitFor([&] { return kit::EditorWindows(Process().Id()).size() == 1u; }));
        }
        EXPECT_EQ(kit::WindowRectOf(memo), (CRect{200, 200, 360, 300})) << ctrl;
        EXPECT_FALSE(::IsZoomed(memo));
        // The Ctrl pass has to come first: the editor opened by the plain pass is left open and
        // would spoil the count of 0.
        EXPECT_EQ(kit::EditorWindows(Process().Id()).size(), ctrl ? 0u : 1u) << ctrl;
        if (sheet) {
            kit::PressSheetButton(sheet, IDCANCEL);
            EXPECT_TRUE(kit::WaitForGone(sheet));
        }
    }
}

TEST_F(MemoMouseTest, CtrlShiftDoubleClickDeletesWithoutTheLog) {
    ASSERT_NO_FATAL_FAILURE(CtrlShiftDoubleClick(false));
}

TEST_F(MemoMouseTest, CtrlShiftDoubleClickDeletesAPinnedRingingMemo) {
    ASSERT_NO_FATAL_FAILURE(CtrlShiftDoubleClick(true));
}

TEST_F(MemoMouseTest, TheRightButtonDoesNothingWhileADialogIsOpen) {
    ASSERT_NO_FATAL_FAILURE(StartWith({kit::Memo("text", 0, {200, 200, 360, 300})}));
    HWND about = OpenAboutBox();
    ASSERT_NE(about, nullptr);
    // Sent: it would not return while a menu was open.
    DWORD_PTR result = 0;
    // A nonzero return means the program finished handling the button within the time limit, so
    // the menu check below does not come too early.
    ASSERT_TRUE(::SendMessageTimeoutA(MemoAt(200, 200), WM_NCRBUTTONDOWN, HTCAPTION, MAKELPARAM(250, 250), SMTO_NORMAL,
                                      kit::kTimeoutMs, &result));
    EXPECT_FALSE(MenuOpen());
    kit::PressButton(about, IDOK);
}

class MemoMergeTest : public MemoMouseTest {
protected:
    // A dragged over B and C, B before C in the memo list; D lies apart.
    void StartWithFourMemos() {
        // The dragged memo overlaps B, the empty memo and C, but not D. Its index in the list is
        // 3, so once it has merged D moves from 4 to 3 and C stays at 2.
        ASSERT_NO_FATAL_FAILURE(
            StartWith({kit::Memo("B一\r\nB二", 0, {100, 100, 300, 200}),
                       kit::Memo("", 0, {150, 150, 250, 250}),  // no text: never asked
                       kit::Memo("C", 0, {250, 150, 450, 300}), kit::Memo("dragged\r\ntext", 0, {200, 120, 350, 220}),
                       kit::Memo("D", 0, {600, 500, 700, 600})}));
    }
    HWND Dragged() { return MemoAt(200, 120); }
};

TEST_F(MemoMergeTest, DroppedWithCtrlItAsksEachMemoBelowInListOrder) {
    ASSERT_NO_FATAL_FAILURE(StartWithFourMemos());
    kit::CHeldKeys ctrl({VK_CONTROL});
    PostMoveEnd(Dragged());

    HWND first = NextBox(nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(kit::WindowText(first), "メモの合成");
    EXPECT_EQ(kit::MessageBoxText(first), "このメモに合成しますか？\n\n\rB一\rB二");
    kit::PressButton(first, IDNO);

    // The first box is passed along so that it is not taken for the second one while it is still
    // closing.
    HWND second = NextBox(first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(kit::MessageBoxText(second), "このメモに合成しますか？\n\n\rC");
    kit::PressButton(second, IDYES);

    ASSERT_TRUE(kit::WaitForMemos(DataPath("Tacknote.tnd"), 4));
    const std::vector<CMemoData> saved = Saved();
    EXPECT_EQ(saved[0].text, "B一\r\nB二");
    EXPECT_EQ(saved[2].text, "C\r\ndragged\r\ntext");
    EXPECT_EQ(saved[3].text, "D");
    // The memo file is written before the merged memo's window goes.
    EXPECT_TRUE(kit::WaitFor([&] { return !::IsWindow(Dragged()); }));
}

TEST_F(MemoMergeTest, AnsweringNoToEveryMemoKeepsThemAll) {
    ASSERT_NO_FATAL_FAILURE(StartWithFourMemos());
    HWND dragged = Dragged();
    kit::CHeldKeys ctrl({VK_CONTROL});
    PostMoveEnd(dragged);
    HWND previous = nullptr;
    // Two questions for three overlapped memos: the one without text is skipped.
    for (int question = 0; question < 2; ++question) {
        HWND box = NextBox(previous);
        ASSERT_NE(box, nullptr) << question;
        kit::PressButton(box, IDNO);
        previous = box;
    }
    // The last answer is handled only after its box closes, so the saved list is read after that.
    ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(previous); }));
    ASSERT_TRUE(kit::WaitForMemos(DataPath("Tacknote.tnd"), 5));
    EXPECT_EQ(Saved()[2].text, "C");
    EXPECT_TRUE(::IsWindow(dragged));
}

TEST_F(MemoMergeTest, NothingIsAskedWhileADialogIsOpenOrWithoutCtrl) {
    ASSERT_NO_FATAL_FAILURE(StartWithFourMemos());
    DWORD_PTR result = 0;
    // Sent: a question would hold it.
    ASSERT_TRUE(::SendMessageTimeoutA(Dragged(), WM_EXITSIZEMOVE, 0, 0, SMTO_NORMAL, kit::kTimeoutMs, &result));
    HWND about = OpenAboutBox();
    ASSERT_NE(about, nullptr);
    {
        kit::CHeldKeys ctrl({VK_CONTROL});
        // Returning in time with Ctrl held shows that no question was opened.
        ASSERT_TRUE(::SendMessageTimeoutA(Dragged(), WM_EXITSIZEMOVE, 0, 0, SMTO_NORMAL, kit::kTimeoutMs, &result));
    }
    EXPECT_EQ(kit::TopLevelWindows(Process().Id(), "#32770").size(), 1u) << "only the about box";
    kit::PressButton(about, IDOK);
    ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(about); }));
    EXPECT_EQ(Saved().size(), 5u);
}

TEST_F(MemoMergeTest, ARealDragWithCtrlHeldMergesIntoTheMemoItEndsOn) {
    ASSERT_NO_FATAL_FAILURE(
        StartWith({kit::Memo("target", 0, {100, 100, 300, 200}), kit::Memo("moved", 0, {500, 400, 600, 460})}));
    // Taken before the drag, since MemoAt looks a window up by its position.
    HWND moved = MemoAt(500, 400);
    // Held on the display too: Wine takes the modifiers of a button event
    // from the display's own state.
    kit::CHeldKeys ctrl({VK_CONTROL});
    // Moves the memo by -350, -270, from its own centre, so that it lands at 150, 130 to 250, 190,
    // wholly inside the target.
    ASSERT_TRUE(kit::DragWithMouse(POINT{550, 430}, POINT{200, 160}, 8));
    HWND box = NextBox(nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(kit::MessageBoxText(box), "このメモに合成しますか？\n\n\rtarget");
    kit::PressButton(box, IDYES);
    ASSERT_TRUE(kit::WaitForMemos(DataPath("Tacknote.tnd"), 1));
    EXPECT_EQ(Saved()[0].text, "target\r\nmoved");
    EXPECT_TRUE(kit::WaitFor([&] { return !::IsWindow(moved); }));
}

}  // namespace
