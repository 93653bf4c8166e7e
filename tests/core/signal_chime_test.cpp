/*
 * Runs CSignalChime against a fake clock and a player that records paths instead of sounding them.
 * Each OnSignalTimer call stands for one timer tick: the chime looks at the time and the settings,
 * hands the chosen file to the player and returns the kind. It remembers the minute it last
 * sounded, so one chime object has to live through all ticks of a run.
 */
#include "shell/signal_chime.h"

#include <gtest/gtest.h>

#include <vector>

#include "settings/settings.h"
#include "tests/support/fake_clock.h"

namespace {

CDateTime At(int h, int mi, int s) {
    return CDateTime::FromParts(2024, 5, 6, h, mi, s);
}

class CRecordingPlayer : public ISoundPlayer {
public:
    void Play(const std::string& path) override { played.push_back(path); }
    std::vector<std::string> played;
};

struct Case {
    const char* name;
    int timeSignal;
    const char* reserveTime;
    CDateTime start;
    int ticks;  // one a second from start
    std::vector<std::string> played;
};

TEST(SignalChime, TicksPlayTheChosenFileOncePerMinute) {
    const Case cases[] = {
        {"hourly only at the full hour", 1, "", At(11, 59, 50), 80, {"hour.wav"}},
        {"a listed time wins over the hour", 1, "1200", At(11, 59, 58), 5, {"listed.wav"}},
        {"listed without separator", 0, "0930", At(9, 29, 59), 3, {"listed.wav"}},
        {"two listed minutes in a row", 0, "1000/1001", At(9, 59, 59), 70, {"listed.wav", "listed.wav"}},
        {"started inside the minute chimes at once", 1, "", At(10, 0, 30), 40, {"hour.wav"}},
        {"nothing between the times", 1, "0900", At(10, 1, 0), 120, {}},
        {"both off", 0, "", At(12, 0, 0), 5, {}},
    };
    for (const Case& c : cases) {
        CSettings settings;
        settings.timeSignal = c.timeSignal;
        settings.reserveTime = c.reserveTime;
        settings.waveFile0 = "hour.wav";
        settings.waveFile1 = "listed.wav";
        // The loop never sets the clock; the step of 1 moves time on by a second per tick. In the
        // first case 80 ticks run from 11:59:50 to 12:01:09, so the hour must sound at 12:00:00
        // and stay silent for the other 59 seconds of that minute.
        CFakeClock clock(c.start, 1);
        CRecordingPlayer player;
        CSignalChime chime(clock, settings, player);
        for (int i = 0; i < c.ticks; ++i) chime.OnSignalTimer();
        EXPECT_EQ(player.played, c.played) << c.name;
    }
}

TEST(SignalChime, TellsWhatSoundedAndFollowsChangedSettings) {
    CSettings settings;
    settings.waveFile0 = "%EXEDIR%hour.wav";
    // Without a step the time stands still until Set, so the calls below all fall in the minute
    // 13:00.
    CFakeClock clock(At(13, 0, 0));
    CRecordingPlayer player;
    CSignalChime chime(clock, settings, player);
    EXPECT_FALSE(chime.TimerNeeded());
    EXPECT_EQ(chime.OnSignalTimer(), EChimeKind::none);

    // The options sheet changes the settings the chime reads.
    settings.timeSignal = 1;
    EXPECT_TRUE(chime.TimerNeeded());
    EXPECT_EQ(chime.OnSignalTimer(), EChimeKind::hourly);
    EXPECT_EQ(chime.OnSignalTimer(), EChimeKind::none);  // the same minute again
    EXPECT_EQ(player.played, std::vector<std::string>{"%EXEDIR%hour.wav"});

    settings.timeSignal = 0;
    settings.reserveTime = "1400/";
    EXPECT_TRUE(chime.TimerNeeded());
    // A listed time covers its whole minute, so a first tick in the last second still chimes.
    clock.Set(At(14, 0, 59));
    EXPECT_EQ(chime.OnSignalTimer(), EChimeKind::listed);
    EXPECT_EQ(player.played.back(), "");  // no sound chosen: the system's default sound
}

}  // namespace
