// The refresh timer: it runs while a memo's text holds a macro, its alarm
// rings or an alarm is set, and each tick brings the text up to date.
#include "memo_harness.h"
#include "resource.h"

namespace {

using kit::PlainMemo;

class MemoRefreshTest : public CMemoHarness {
protected:
    // Whether the window has its refresh timer; the timer is gone afterwards.
    static bool TakeTimer(const CMemoWnd& memo) { return ::KillTimer(memo.Handle(), IDT_MEMO_REFRESH) != FALSE; }
};

TEST_F(MemoRefreshTest, TheTimerRunsOnlyWhileTheMemoNeedsIt) {
    struct {
        const char* text;
        bool alarm;
        bool showComment;
        bool running;
    } const cases[] = {
        {"plain", false, false, false},
        {"now {{%H:%M}}", false, false, true},
        {"plain", true, false, true},
        {"text \\\\\\ {{%H}}", false, false, false},  // the macro is in the comment
        {"text \\\\\\ {{%H}}", false, true, true},
        {"{{ not closed", false, false, false},
    };
    for (const auto& k : cases) {
        CMemoData record = PlainMemo(CRect{100, 100, 200, 150}, k.text);
        if (k.alarm) record.nextAlarm = CDateTime::FromParts(2030, 1, 1, 9, 0);
        record.showComment = k.showComment;
        CMemoWnd& memo = AddMemo(record);
        EXPECT_EQ(TakeTimer(memo), k.running) << k.text;
        memo.Destroy();
    }
}

TEST_F(MemoRefreshTest, RingingKeepsTheTimerAndStoppingItEndsIt) {
    CMemoWnd& memo = AddMemo(PlainMemo(CRect{100, 100, 200, 150}, "plain"));
    memo.SetRinging(true);
    EXPECT_TRUE(TakeTimer(memo));
    memo.SetRinging(true);
    memo.SetRinging(false);
    EXPECT_FALSE(TakeTimer(memo));
    memo.Data().text = "{{%S}}";
    memo.UpdateRefreshTimer();
    EXPECT_TRUE(TakeTimer(memo));
}

TEST_F(MemoRefreshTest, ATickWithANewTextLaysTheMemoOutAgain) {
    CMemoData record = PlainMemo(CRect{100, 100, 110, 110}, "{{%Y}}");
    record.sizeMode = 1;
    CMemoWnd& memo = AddMemo(record);
    const CRect before = memo.WindowRect();
    ASSERT_EQ(memo.Data().displayText.size(), 4u) << "the year";
    // The text changed without a relayout; the tick finds the new display
    // text and fits the memo to it.
    memo.Data().text = "{{%Y}} and some more words";
    ::SendMessageA(memo.Handle(), WM_TIMER, IDT_MEMO_REFRESH, 0);
    EXPECT_EQ(memo.Data().displayText, memo.Data().displayText.substr(0, 4) + " and some more words");
    EXPECT_GT(memo.WindowRect().Width(), before.Width() + 50);
    EXPECT_EQ(memo.WindowRect().Height(), before.Height());
}

TEST_F(MemoRefreshTest, ATickWithTheSameTextLeavesAQuietMemoAlone) {
    CMemoWnd& memo = AddMemo(PlainMemo(CRect{100, 100, 200, 150}, "{{%Y}}"));
    Pump();
    ASSERT_FALSE(::GetUpdateRect(memo.Handle(), nullptr, FALSE));
    ::SendMessageA(memo.Handle(), WM_TIMER, IDT_MEMO_REFRESH, 0);
    EXPECT_FALSE(::GetUpdateRect(memo.Handle(), nullptr, FALSE)) << "nothing to repaint";
    memo.SetRinging(true);
    ::SendMessageA(memo.Handle(), WM_TIMER, IDT_MEMO_REFRESH, 0);
    EXPECT_TRUE(::GetUpdateRect(memo.Handle(), nullptr, FALSE)) << "a ringing memo repaints to blink";
}

}  // namespace
