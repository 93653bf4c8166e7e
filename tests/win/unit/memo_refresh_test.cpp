// The refresh clock: a memo is on it while its text holds a macro, its
// alarm rings or an alarm is set; one timer, just after each turn of the
// second, ticks every memo on it, and each tick brings the text up to date.
#include "memo_window_test.h"
#include "memowindow/win/refresh_clock.h"
#include "timekeeping/alarm.h"
#include "resource.h"

namespace {

using kit::PlainMemo;

class MemoRefreshTest : public CMemoWindowTest {
protected:
    // Whether the memo is on the program's refresh clock.
    bool OnClock(const CMemoWnd& memo) { return Host().RefreshClock().Has(&memo); }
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
        EXPECT_EQ(OnClock(memo), k.running) << k.text;
        memo.Destroy();
    }
}

TEST_F(MemoRefreshTest, RingingKeepsTheTimerAndStoppingItEndsIt) {
    CMemoWnd& memo = AddMemo(PlainMemo(CRect{100, 100, 200, 150}, "plain"));
    memo.SetRinging(true);
    EXPECT_TRUE(OnClock(memo));
    memo.SetRinging(true);
    memo.SetRinging(false);
    EXPECT_FALSE(OnClock(memo));
    memo.Data().text = "{{%S}}";
    memo.UpdateRefreshTimer();
    EXPECT_TRUE(OnClock(memo));
}

TEST_F(MemoRefreshTest, ATickWithANewTextLaysTheMemoOutAgain) {
    CMemoData record = PlainMemo(CRect{100, 100, 110, 110}, "{{%Y}}");
    record.sizeMode = 1;
    CMemoWnd& memo = AddMemo(record);
    const CRect before = memo.WindowRect();
    ASSERT_EQ(memo.DisplayText().size(), 4u) << "the year";
    // The text changed without a relayout; the tick finds the new display
    // text and fits the memo to it.
    memo.Data().text = "{{%Y}} and some more words";
    memo.RefreshTick();
    EXPECT_EQ(memo.DisplayText(), memo.DisplayText().substr(0, 4) + " and some more words");
    EXPECT_GT(memo.WindowRect().Width(), before.Width() + 50);
    EXPECT_EQ(memo.WindowRect().Height(), before.Height());
}

TEST_F(MemoRefreshTest, ATickWithTheSameTextLeavesAQuietMemoAlone) {
    CMemoWnd& memo = AddMemo(PlainMemo(CRect{100, 100, 200, 150}, "{{%Y}}"));
    Pump();
    ASSERT_FALSE(::GetUpdateRect(memo.Handle(), nullptr, FALSE));
    memo.RefreshTick();
    EXPECT_FALSE(::GetUpdateRect(memo.Handle(), nullptr, FALSE)) << "nothing to repaint";
    memo.SetRinging(true);
    memo.RefreshTick();
    EXPECT_TRUE(::GetUpdateRect(memo.Handle(), nullptr, FALSE)) << "a ringing memo repaints to blink";
}

TEST_F(MemoRefreshTest, OneTimerTicksEveryMemoOnTheClockAndStopsWithTheLast) {
    CMemoWnd* first = &AddMemo(PlainMemo(CRect{100, 100, 200, 150}, "{{%Y}}"));
    CMemoWnd* second = &AddMemo(PlainMemo(CRect{300, 100, 400, 150}, "{{%Y}}"));
    CMemoWnd& plain = AddMemo(PlainMemo(CRect{500, 100, 600, 150}, "plain"));
    const std::string year = first->DisplayText();
    // Texts changed without a relayout: only a tick shows them.
    first->Data().text = "{{%Y}} one";
    second->Data().text = "{{%Y}} two";
    plain.Data().text = "not shown yet";
    HWND clock = Host().RefreshClock().Handle();
    ASSERT_NE(clock, nullptr);
    ::SendMessageA(clock, WM_TIMER, IDT_MEMO_REFRESH, 0);
    EXPECT_EQ(first->DisplayText(), year + " one");
    EXPECT_EQ(second->DisplayText(), year + " two");
    EXPECT_EQ(plain.DisplayText(), "plain") << "a memo without macros is not on the clock";
    // A memo that goes leaves the clock; the timer stops with the last one.
    first->Destroy();
    EXPECT_FALSE(Host().RefreshClock().Has(first));
    EXPECT_TRUE(Host().RefreshClock().Has(second));
    second->Destroy();
    EXPECT_FALSE(::KillTimer(clock, IDT_MEMO_REFRESH)) << "no timer without memos on the clock";
}

TEST_F(MemoRefreshTest, NothingRingsOrChangesOnceTheShutdownHasBegun) {
    CMemoData record = PlainMemo(CRect{100, 100, 200, 150}, "{{%Y}}");
    record.alarmTime = Host().Now().AddSeconds(-60);
    SetAlarm(record, record.alarmTime, Host().Now());
    CMemoWnd& memo = AddMemo(record);
    const std::string shown = memo.DisplayText();
    memo.Data().text = "{{%Y}} changed";
    Host().BeginShutdown();
    memo.RefreshTick();
    EXPECT_FALSE(memo.Ringing());
    EXPECT_EQ(memo.DisplayText(), shown);
}

TEST(RefreshClock, TicksJustAfterEachTurnOfTheSecond) {
    for (int ms = 0; ms < 1000; ++ms) {
        const int at = ms + static_cast<int>(CRefreshClock::DelayAfter(ms));
        EXPECT_GT(at, 1000) << ms;
        EXPECT_LT(at, 1050) << ms;
    }
}

}  // namespace
