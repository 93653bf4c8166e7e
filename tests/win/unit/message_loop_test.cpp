// The message loop's wait for an object beside the messages: the program's
// folder notification wakes it with no message and no timer behind it.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "framework/message_loop.h"

namespace {

const DWORD kTimeoutMs = 30000;

// Ends the loop of the thread that made it once the test is done with it,
// or after a generous time should the loop never get there: a failed test
// then says so instead of hanging.
class CLoopGuard {
public:
    CLoopGuard() : loopThread_(::GetCurrentThreadId()), done_(::CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
        guard_ = std::thread([this] {
            if (::WaitForSingleObject(done_, kTimeoutMs) != WAIT_OBJECT_0) timedOut_ = true;
            ::PostThreadMessageA(loopThread_, WM_QUIT, 0, 0);
        });
    }
    ~CLoopGuard() {
        ::SetEvent(done_);
        guard_.join();
        ::CloseHandle(done_);
    }
    CLoopGuard(const CLoopGuard&) = delete;
    CLoopGuard& operator=(const CLoopGuard&) = delete;

    bool TimedOut() const { return timedOut_; }

private:
    DWORD loopThread_;
    HANDLE done_;
    std::atomic<bool> timedOut_{false};
    std::thread guard_;
};

TEST(MessageLoop, AnObjectSignaledFromAnotherThreadWakesTheLoopWithoutAMessage) {
    HANDLE object = ::CreateEventA(nullptr, FALSE, FALSE, nullptr);
    ASSERT_NE(object, nullptr);
    int signaled = 0;
    std::thread signaler([&] { ::SetEvent(object); });
    {
        CLoopGuard guard;
        RunMessageLoop(nullptr, CLoopWake{[&] { return signaled == 0 ? object : nullptr; },
                                          [&] {
                                              ++signaled;
                                              ::PostQuitMessage(0);
                                          }});
        EXPECT_FALSE(guard.TimedOut()) << "the signaled object did not wake the loop";
    }
    signaler.join();
    EXPECT_EQ(signaled, 1);
    ::CloseHandle(object);
}

TEST(MessageLoop, MessagesAreHandledWhileTheLoopWaitsForAnObject) {
    HANDLE never = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(never, nullptr);
    int handled = 0;
    ::PostThreadMessageA(::GetCurrentThreadId(), WM_APP, 0, 0);
    ::PostThreadMessageA(::GetCurrentThreadId(), WM_APP, 0, 0);
    {
        CLoopGuard guard;
        RunMessageLoop(
            [&] {
                if (++handled == 2) ::PostQuitMessage(0);
            },
            CLoopWake{[&] { return never; }, [] {}});
        EXPECT_FALSE(guard.TimedOut()) << "the posted messages did not reach the loop";
    }
    EXPECT_EQ(handled, 2);
    ::CloseHandle(never);
}

}  // namespace
