// The memo's content operations on real memo windows inside the test
// process: appending text, the editor's hand-back with its pictures, the
// associated file, and putting an alarm off.
#include "box_answerer.h"
#include "memo_window_test.h"
#include "resource.h"
#include "timekeeping/alarm.h"

namespace {

using kit::PlainMemo;

// The tests put a memo on the screen with AddMemo, change it through one operation, and compare
// three things: the record in memory, the window, and what SavedMemos gives back. The helpers here
// deal with picture files in the data folder and with the refresh clock, where a memo is entered
// only while something in it needs the timer.
class MemoContentOpsTest : public CMemoWindowTest {
protected:
    std::string Picture(int number) {
        char name[32];
        // Six digits with leading zeros: number 5 gives PICT\ms000005.bmp.
        std::snprintf(name, sizeof name, "PICT\\ms%06d.bmp", number);
        return DataPath(name);
    }
    // PICT\ms<number>.bmp, width x height.
    std::string PutPicture(int number, int width, int height) {
        const std::string path = Picture(number);
        // PutFile takes a path relative to the data folder, so the folder's part is cut off the
        // full path again.
        PutFile(path.substr(folder_.size()), kit::SolidBmpFile(width, height, 0x0000FF));
        return path;
    }
    bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
    bool HasTimer(const CMemoWnd& memo) { return Host().RefreshClock().Has(&memo); }
};

TEST_F(MemoContentOpsTest, AppendedTextGoesOnALineOfItsOwnAndIsSaved) {
    // The added text loses its trailing blanks and line ends, while a line end already in the memo
    // stays and gets another one after it. No line break is put in when either side is empty.
    struct {
        const char* text;
        const char* added;
        const char* result;
    } const cases[] = {
        {"", "first", "first"},
        {"a", "b", "a\r\nb"},
        {"a", "b\r\n\r\n \t", "a\r\nb"},
        {"行1\r\n", "行2", "行1\r\n\r\n行2"},
        {"a", "", "a"},
    };
    for (const auto& c : cases) {
        CMemoWnd& memo = AddMemo(PlainMemo(CRect{100, 100, 200, 150}, c.text));
        // The clock goes on meanwhile: the stamp lies between the two reads.
        const CDateTime before = Host().Now();
        memo.AppendText(c.added);
        const CDateTime after = Host().Now();
        EXPECT_EQ(memo.Data().text, c.result) << c.text << "+" << c.added;
        // Holds for the empty addition too: it leaves the text alone, yet the memo is stamped and
        // saved.
        EXPECT_GE(memo.Data().updatedAt, before) << c.text;
        EXPECT_LE(memo.Data().updatedAt, after) << c.text;
        const std::vector<CMemoData> saved = SavedMemos();
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved[0].text, c.result);
        // Each round expects exactly one saved memo, so this one has to go before the next is
        // added.
        memo.Destroy();
    }
}

TEST_F(MemoContentOpsTest, AppendingAMacroStartsTheRefreshTimerAndFitsTheMemo) {
    CMemoData record = PlainMemo(CRect{100, 100, 110, 110}, "plain");
    // In this mode the window follows its text, so the 10 x 10 memo must have grown in both
    // directions after the append.
    record.sizeMode = 1;
    CMemoWnd& memo = AddMemo(record);
    const CRect before = memo.WindowRect();
    ASSERT_FALSE(HasTimer(memo));
    memo.AppendText("{{%Y}} and a longer second line");
    EXPECT_TRUE(HasTimer(memo));
    EXPECT_GT(memo.WindowRect().Height(), before.Height());
    EXPECT_GT(memo.WindowRect().Width(), before.Width());
}

TEST_F(MemoContentOpsTest, TheEditorsRecordReplacesAChangedPictureAndKeepsItsSizeMode) {
    CMemoData record = PlainMemo(CRect{100, 100, 300, 300}, "");
    record.imageFile = PutPicture(1, 40, 30);
    record.sizeMode = 2;
    CMemoWnd& memo = AddMemo(record);
    ASSERT_EQ(memo.PictureSize().cx, 40);

    CMemoData edited = memo.Data();
    // A different path is what marks the picture as changed. The colour is altered as well, to
    // show that the rest of the editor's record is taken over and saved with it.
    edited.imageFile = PutPicture(2, 60, 20);
    edited.textColor = 0x00112233;
    memo.ApplyEdit(edited);
    EXPECT_FALSE(Exists(Picture(1))) << "the old picture is the memo's own and goes";
    EXPECT_TRUE(Exists(Picture(2)));
    EXPECT_EQ(memo.Data().imageFile, Picture(2));
    EXPECT_EQ(memo.Data().sizeMode, 2);
    EXPECT_EQ(memo.PictureSize().cx, 60);
    // The corner stays at 100, 100 and the window takes the new picture's 60 x 20.
    EXPECT_EQ(memo.WindowRect(), (CRect{100, 100, 160, 120}));
    ASSERT_EQ(SavedMemos().size(), 1u);
    EXPECT_EQ(SavedMemos()[0].textColor, 0x00112233u);
    EXPECT_EQ(SavedMemos()[0].imageFile, Picture(2));
}

TEST_F(MemoContentOpsTest, TheEditorsRecordWithTheSamePictureKeepsIt) {
    CMemoData record = PlainMemo(CRect{100, 100, 300, 300}, "");
    record.imageFile = PutPicture(1, 40, 30);
    record.sizeMode = 2;
    CMemoWnd& memo = AddMemo(record);
    CMemoData edited = memo.Data();
    edited.text = "caption";
    edited.showComment = 1;
    memo.ApplyEdit(edited);
    // Deleting the old picture is right only when the path has changed; here the old file is also
    // the new one and would be lost.
    EXPECT_TRUE(Exists(Picture(1)));
    EXPECT_EQ(memo.Data().imageFile, Picture(1));
    EXPECT_EQ(memo.PictureSize().cx, 40);
    EXPECT_EQ(SavedMemos()[0].text, "caption");
}

TEST_F(MemoContentOpsTest, ANewPictureThatCannotBeReadLeavesTheMemoWithoutOneAndTheFileAlone) {
    CMemoData record = PlainMemo(CRect{100, 100, 300, 300}, "text");
    CMemoWnd& memo = AddMemo(record);
    PutFile("PICT\\ms000005.bmp", "not a bitmap");
    CMemoData edited = memo.Data();
    edited.imageFile = Picture(5);
    edited.sizeMode = 2;
    {
        // The message box is modal and runs inside ApplyEdit, so whatever answers it must exist
        // before the call.
        CBoxAnswerer ok(IDOK);
        memo.ApplyEdit(edited);
        EXPECT_TRUE(ok.Answered());
        EXPECT_EQ(ok.Text(), Picture(5) + " を読み込めません");
    }
    EXPECT_TRUE(memo.Data().imageFile.empty());
    // The size mode asked for came with the picture and falls back to 0 without it. The unreadable
    // file stays on disk, unlike a picture that was replaced.
    EXPECT_EQ(memo.Data().sizeMode, 0);
    EXPECT_TRUE(Exists(Picture(5)));
    EXPECT_TRUE(SavedMemos()[0].imageFile.empty());
}

TEST_F(MemoContentOpsTest, TheEditorsAlarmIsComputedAndRunsTheTimer) {
    CMemoWnd& memo = AddMemo(PlainMemo(CRect{100, 100, 200, 150}, "alarm"));
    ASSERT_FALSE(HasTimer(memo));
    CMemoData edited = memo.Data();
    // Only the alarm time is set, an hour ahead; nextAlarm is left for ApplyEdit to work out, and
    // the pending alarm is what enters the memo in the refresh clock.
    edited.alarmTime = Host().Now().AddSeconds(3600);
    memo.ApplyEdit(edited);
    EXPECT_EQ(memo.Data().nextAlarm, edited.alarmTime);
    EXPECT_TRUE(HasTimer(memo));
}

TEST_F(MemoContentOpsTest, TheAssociatedFileSetAndClearedIsSavedAndShowsItsIcon) {
    PutFile("tool.txt", "tool");
    CMemoWnd& memo = AddMemo(PlainMemo(CRect{100, 100, 300, 200}, "link"));
    memo.SetLinkFile(DataPath("tool.txt"));
    // The icon's rectangle is read only after a repaint, both when the link is set and when it is
    // cleared.
    Repaint(memo);
    EXPECT_EQ(SavedMemos()[0].linkFile, DataPath("tool.txt"));
    EXPECT_FALSE(memo.LinkIconRect().IsEmpty());
    memo.SetLinkFile(std::string());
    Repaint(memo);
    EXPECT_TRUE(SavedMemos()[0].linkFile.empty());
    EXPECT_TRUE(memo.LinkIconRect().IsEmpty());
}

TEST_F(MemoContentOpsTest, PuttingTheAlarmOffRingsAgainAfterTheRecallTime) {
    Settings().recallTime = 3;
    CMemoData record = PlainMemo(CRect{100, 100, 200, 150}, "ring");
    // A minute in the past, so the alarm is already due and the first tick rings it.
    record.alarmTime = Host().Now().AddSeconds(-60);
    SetAlarm(record, record.alarmTime, Host().Now());
    CMemoWnd& memo = AddMemo(record);
    memo.RefreshTick();
    ASSERT_TRUE(memo.Ringing());
    const CDateTime before = Host().Now();
    ::SendMessageA(memo.Handle(), WM_COMMAND, ID_ALARM_REMIND, 0);
    EXPECT_FALSE(memo.Ringing());
    // The recall time counts in minutes: 3 gives 180 seconds. They run from the moment of the
    // command, not from the old alarm time, so the result lies between the two clock readings plus
    // 180.
    EXPECT_GE(memo.Data().nextAlarm, before.AddSeconds(180));
    EXPECT_LE(memo.Data().nextAlarm, Host().Now().AddSeconds(180));
    EXPECT_TRUE(HasTimer(memo)) << "the alarm is still set";
    // Putting the alarm off changes the record in memory only and writes no memo file.
    EXPECT_FALSE(MemoFileExists());
}

}  // namespace
