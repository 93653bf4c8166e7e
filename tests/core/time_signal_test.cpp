/*
 * Checks DecideChime, the pure decision behind the time signal: from the settings, a moment and
 * the mark of the last chime it gives the kind, the file and the next mark. It keeps no state of
 * its own, so the caller has to pass each returned mark into the next call, or a minute would
 * chime on every tick. The Chimes helper does this for a whole span of time, which lets the tests
 * compare plain lists of chimes.
 */
#include "shell/time_signal.h"

#include <gtest/gtest.h>

#include "settings/settings.h"
#include "tests/support/moments.h"
#include "timekeeping/date_format.h"

namespace {

// The main window's timer ticking once a second: each chime as "HHMM file".
std::vector<std::string> Chimes(const CSettings& s, const CDateTime& from, const CDateTime& to) {
    std::vector<std::string> chimes;
    // An empty mark, as at program start. Both ends of the span are included, and a tick without a
    // chime must hand the mark back unchanged.
    CChimeMark last;
    for (CDateTime t = from; t <= to; t = t.AddSeconds(1)) {
        CChimeDecision d = DecideChime(s, t, last);
        if (d.kind != EChimeKind::none)
            chimes.push_back(FormatDateTime("%d %H%M ", t) + d.waveFile);
        else
            EXPECT_TRUE(d.last == last);
        last = d.last;
    }
    return chimes;
}

CSettings WithSounds() {
    CSettings s;
    s.waveFile0 = "hour.wav";
    s.waveFile1 = "listed.wav";
    return s;
}

using Texts = std::vector<std::string>;

TEST(TimeSignal, ListedTimesOnceEachEveryDay) {
    CSettings s = WithSounds();
    s.reserveTime = "0900/1200/1800";
    // The span runs over 35 hours, so each time is met twice; the mark of one day must not silence
    // the same time on the next.
    EXPECT_EQ(Chimes(s, At(2002, 12, 24, 8, 0), At(2002, 12, 25, 19, 0)),
              (Texts{"24 0900 listed.wav", "24 1200 listed.wav", "24 1800 listed.wav", "25 0900 listed.wav",
                     "25 1200 listed.wav", "25 1800 listed.wav"}));
}

TEST(TimeSignal, SingleEntryChimesDaily) {
    CSettings s = WithSounds();
    s.reserveTime = "0930";  // four bytes, no separator
    EXPECT_EQ(Chimes(s, At(2002, 12, 24, 9, 0), At(2002, 12, 26, 9, 31)),
              (Texts{"24 0930 listed.wav", "25 0930 listed.wav", "26 0930 listed.wav"}));
    // Midnight is an ordinary entry and belongs to the day that begins.
    s.reserveTime = "0000";
    EXPECT_EQ(Chimes(s, At(2002, 12, 24, 23, 59), At(2002, 12, 25, 0, 1)), (Texts{"25 0000 listed.wav"}));
}

TEST(TimeSignal, ListedTimeTakesTheFullHour) {
    CSettings s = WithSounds();
    s.timeSignal = 1;
    s.reserveTime = "1200";
    // At 12:00 both rules apply, but one chime sounds and it is the listed one; 13:00 is not
    // listed and falls to the hourly rule.
    EXPECT_EQ(Chimes(s, At(2002, 12, 24, 11, 30), At(2002, 12, 24, 13, 30)),
              (Texts{"24 1200 listed.wav", "24 1300 hour.wav"}));
}

TEST(TimeSignal, MalformedEntriesNeverMatch) {
    CSettings s = WithSounds();
    // Entries take four bytes and a separator, so they start at bytes 0, 5, 10 and so on. Here
    // 1200 starts at byte 4 and is lost.
    s.reserveTime = "900/1200";  // read as "900/" and nothing more
    EXPECT_TRUE(Chimes(s, At(2002, 12, 24, 8, 0), At(2002, 12, 24, 13, 0)).empty());
    s.reserveTime = "0900/120";  // the short last entry is "120"
    EXPECT_EQ(Chimes(s, At(2002, 12, 24, 8, 0), At(2002, 12, 24, 13, 0)), (Texts{"24 0900 listed.wav"}));
    // Entries sit at byte positions: "表示" is four bytes, "表" two.
    s.reserveTime = "表示/0900";
    EXPECT_EQ(Chimes(s, At(2002, 12, 24, 8, 0), At(2002, 12, 24, 10, 0)), (Texts{"24 0900 listed.wav"}));
    // With only two bytes before the separator, 0900 starts at byte 3 instead of 5 and is not
    // found.
    s.reserveTime = "表/0900";
    EXPECT_TRUE(Chimes(s, At(2002, 12, 24, 8, 0), At(2002, 12, 24, 10, 0)).empty());
}

TEST(TimeSignal, FirstTickOfTheHourChimes) {
    CSettings s = WithSounds();
    s.timeSignal = 1;
    // Started at 10:00:30: the remembered chime is empty.
    CChimeDecision d = DecideChime(s, At(2002, 12, 24, 10, 0, 30), CChimeMark{});
    EXPECT_EQ(d.kind, EChimeKind::hourly);
    EXPECT_EQ(d.waveFile, "hour.wav");
    EXPECT_EQ(DecideChime(s, At(2002, 12, 24, 10, 0, 31), d.last).kind, EChimeKind::none);
    // The mark includes the day: the same hour and minute a day later chimes again.
    EXPECT_EQ(DecideChime(s, At(2002, 12, 25, 10, 0, 31), d.last).kind, EChimeKind::hourly);
}

TEST(TimeSignal, TimerNeeded) {
    CSettings s;
    EXPECT_FALSE(SignalTimerNeeded(s));
    s.timeSignal = 1;
    EXPECT_TRUE(SignalTimerNeeded(s));
    s.timeSignal = 0;
    s.reserveTime = "0900";
    EXPECT_TRUE(SignalTimerNeeded(s));
    // Default settings have neither an hourly signal nor a listed time, so two hours of ticks stay
    // silent, in line with the timer not being needed.
    EXPECT_TRUE(Chimes(CSettings(), At(2002, 12, 24, 8, 0), At(2002, 12, 24, 10, 0)).empty());
}

}  // namespace
