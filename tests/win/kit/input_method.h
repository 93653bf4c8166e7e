// A real Japanese input method on the test's X display, as a Japanese
// Linux desktop has one: ibus with the Mozc engine, which Wine's programs
// reach through XIM. tests/win/kit/ime/ime-session.sh runs it outside
// Wine; the session ends with the object, however the test ends.
#pragma once

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

namespace kit {

class CInputMethodSession {
public:
    CInputMethodSession() = default;
    ~CInputMethodSession();
    CInputMethodSession(const CInputMethodSession&) = delete;
    CInputMethodSession& operator=(const CInputMethodSession&) = delete;

    // Starts it and waits until Mozc is the engine on: a failure carries
    // the session's log.
    ::testing::AssertionResult Start();
    // Ends it and everything it started.
    ::testing::AssertionResult Stop();

    // Whether the programs this process starts will use it: a Wine
    // program takes its input method from XMODIFIERS in the Unix
    // environment it inherits, which is the one this process was started
    // with (CTest sets it for these tests), not this process's Windows
    // environment: SetEnvironmentVariable does not reach it.
    static bool ReachesPrograms();

private:
    std::string Log() const;

    std::string work_;  // the session's state and log, a Windows path with trailing '\'
    bool running_ = false;
};

}  // namespace kit
