// Condition waits: the program reaches most states a test looks at a
// moment after the action (a window goes, a file is written, a value is
// stored), so a test polls for the state with a generous timeout instead
// of reading it once or sleeping. A wait that times out prints what it
// waited for, where, and the last value it saw, and returns the same words
// as a failed assertion result (which reads as false in an `if`).
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace kit {

// Generous: Wine on a busy two-core machine can be slow, and a condition
// that holds returns at once.
constexpr DWORD kTimeoutMs = 30000;

// Where a wait was called from, filled in at the call site.
struct CWaitSite {
    CWaitSite(const char* file = __builtin_FILE(), int line = __builtin_LINE()) : file(file), line(line) {}
    const char* file;
    int line;
};

namespace detail {
// Polls until the condition holds or the time is up; pumping runs the
// thread's message loop meanwhile.
bool Poll(const std::function<bool()>& condition, DWORD timeoutMs, bool pumping);
// Prints the timeout and returns it as a failure.
::testing::AssertionResult TimedOut(const std::string& what, DWORD timeoutMs, const CWaitSite& site,
                                    const std::string& lastSeen);

template <typename Read, typename Holds>
::testing::AssertionResult WaitForMatch(const std::string& what, Read read, Holds holds, DWORD timeoutMs,
                                        const CWaitSite& site, bool pumping, const std::string& expected) {
    decltype(read()) last{};
    if (Poll(
            [&] {
                last = read();
                return holds(last);
            },
            timeoutMs, pumping))
        return ::testing::AssertionSuccess();
    return TimedOut(what + expected, timeoutMs, site, ::testing::PrintToString(last));
}
}  // namespace detail

// Waits until the condition holds.
::testing::AssertionResult WaitFor(const std::string& what, const std::function<bool()>& condition,
                                   DWORD timeoutMs = kTimeoutMs, const CWaitSite& site = CWaitSite());
// The same, the call's place saying what it waited for.
::testing::AssertionResult WaitFor(const std::function<bool()>& condition, DWORD timeoutMs = kTimeoutMs,
                                   const CWaitSite& site = CWaitSite());
// Runs the message loop of this thread while waiting (so windows of the
// test itself can receive sent messages).
::testing::AssertionResult PumpUntil(const std::string& what, const std::function<bool()>& condition,
                                     DWORD timeoutMs = kTimeoutMs, const CWaitSite& site = CWaitSite());
::testing::AssertionResult PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs = kTimeoutMs,
                                     const CWaitSite& site = CWaitSite());

// Waits until read() returns expected; a timeout shows the last value read.
template <typename Read, typename Value>
::testing::AssertionResult WaitForValue(const std::string& what, Read read, const Value& expected,
                                        DWORD timeoutMs = kTimeoutMs, const CWaitSite& site = CWaitSite()) {
    return detail::WaitForMatch(
        what, read, [&](const auto& value) { return value == expected; }, timeoutMs, site, false,
        " to be " + ::testing::PrintToString(expected));
}
template <typename Read, typename Value>
::testing::AssertionResult PumpUntilValue(const std::string& what, Read read, const Value& expected,
                                          DWORD timeoutMs = kTimeoutMs, const CWaitSite& site = CWaitSite()) {
    return detail::WaitForMatch(
        what, read, [&](const auto& value) { return value == expected; }, timeoutMs, site, true,
        " to be " + ::testing::PrintToString(expected));
}
// Waits until holds(read()) is true; a timeout shows the last value read.
template <typename Read, typename Holds>
::testing::AssertionResult WaitForMatch(const std::string& what, Read read, Holds holds, DWORD timeoutMs = kTimeoutMs,
                                        const CWaitSite& site = CWaitSite()) {
    return detail::WaitForMatch(what, read, holds, timeoutMs, site, false, std::string());
}

// A short look for something that may well not come (a box that must not
// open, one more try of a retried step): true when it holds within the
// time; says nothing when it does not.
bool HoldsWithin(DWORD timeoutMs, const std::function<bool()>& condition);

}  // namespace kit
