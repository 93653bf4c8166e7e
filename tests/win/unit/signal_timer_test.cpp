// The time signal on a real window: the timer runs exactly while a chime
// can be due, and its ticks play through the player with the clock given.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "resource.h"
#include "settings/settings.h"
#include "shell/win/signal_timer.h"

namespace {

// The time stands still until a test assigns now. It starts five seconds past noon, so a chime is
// found due though the tick does not fall on the exact second.
class CFixedClock : public IClock {
public:
    CDateTime Now() const override { return now; }
    CDateTime now = CDateTime::FromParts(2024, 5, 6, 12, 0, 5);
};

// Keeps the paths in the order played and makes no sound.
class CRecordingPlayer : public ISoundPlayer {
public:
    void Play(const std::string& path) override { played.push_back(path); }
    std::vector<std::string> played;
};

// A window whose timer ticks go to the chime, as the main window's do.
class CTimerWindow {
public:
    // The window keeps the chime's address, so the chime must be declared before the window and
    // thus outlive it.
    explicit CTimerWindow(CSignalChime& chime) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = &Proc;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.lpszClassName = "TacknoteSignalTimerTest";
        ::RegisterClassA(&wc);
        // Registering the class again for a second window fails because it already exists. That
        // does no harm: the earlier registration has the same procedure.
        hwnd_ = ::CreateWindowExA(0, wc.lpszClassName, "", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance,
                                  nullptr);
        ::SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&chime));
    }
    ~CTimerWindow() { ::DestroyWindow(hwnd_); }
    HWND Handle() const { return hwnd_; }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        auto* chime = reinterpret_cast<CSignalChime*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        // Messages sent during creation arrive before the chime is attached, so the pointer may
        // still be null and they go to the default procedure.
        if (msg == WM_TIMER && chime) {
            chime->OnSignalTimer();
            return 0;
        }
        return ::DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    HWND hwnd_;
};

// Whether the window's signal timer runs; stops it to find out.
bool TimerWasRunning(HWND hwnd) {
    // KillTimer succeeds only for a timer that exists. As it also removes it, the next case in a
    // table starts with no timer.
    return ::KillTimer(hwnd, IDT_TIME_SIGNAL) != FALSE;
}

// Dispatches messages until done holds or 30 seconds pass. The wait of at most 50 ms between
// rounds avoids a busy loop and still lets done be tested regularly.
bool PumpUntil(const std::function<bool()>& done) {
    const DWORD start = ::GetTickCount();
    // The unsigned difference stays right even when the tick count wraps to zero.
    while (!done() && ::GetTickCount() - start < 30000) {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
    return done();
}

TEST(SignalTimer, RunsOnlyWhileAChimeCanBeDue) {
    CSettings settings;
    CFixedClock clock;
    CRecordingPlayer player;
    CSignalChime chime(clock, settings, player);
    CTimerWindow window(chime);
    struct Case {
        int timeSignal;
        const char* reserveTime;
        bool running;
    } cases[] = {{0, "", false}, {1, "", true}, {0, "0930", true}, {1, "1200/1300", true}, {0, "", false}};
    // The settings are changed under a chime that already exists, so it has to look at their
    // current values. A reserved time is enough to need the timer, even with the hourly signal
    // off.
    for (const Case& c : cases) {
        settings.timeSignal = c.timeSignal;
        settings.reserveTime = c.reserveTime;
        UpdateSignalTimer(window.Handle(), chime);
        EXPECT_EQ(TimerWasRunning(window.Handle()), c.running) << c.timeSignal << " " << c.reserveTime;
    }
}

// At 12:00:05 both the hourly signal and the reserved 1200 apply. The reserved time's file wins
// and a single sound is played.
TEST(SignalTimer, TicksPlayTheChosenWaveFileOnce) {
    CSettings settings;
    settings.timeSignal = 1;
    settings.reserveTime = "1200";
    settings.waveFile0 = "hour.wav";
    settings.waveFile1 = "%EXEDIR%noon.wav";
    CFixedClock clock;
    CRecordingPlayer player;
    CSignalChime chime(clock, settings, player);
    CTimerWindow window(chime);
    UpdateSignalTimer(window.Handle(), chime);

    ASSERT_TRUE(PumpUntil([&] { return !player.played.empty(); }));
    // The player receives the path with its placeholder unexpanded.
    EXPECT_EQ(player.played, std::vector<std::string>{"%EXEDIR%noon.wav"});

    // The next full hour, on the same running timer.
    clock.now = CDateTime::FromParts(2024, 5, 6, 13, 0, 0);
    // 13:00 is not reserved, so the hourly file is due. Had a later tick repeated the noon sound,
    // that would be the second entry and the next check would fail.
    ASSERT_TRUE(PumpUntil([&] { return player.played.size() == 2; }));
    EXPECT_EQ(player.played.back(), "hour.wav");
    EXPECT_TRUE(TimerWasRunning(window.Handle()));
}

}  // namespace
