/*
 * Polls a condition until it holds or its time is up, and turns a timeout into a printed line and
 * a failed assertion. The WaitFor and PumpUntil forms share one loop, Poll, and differ in whether
 * the thread handles its messages meanwhile. The call site travels along as an argument, so the
 * report names the test's line and not one in here.
 */
#include "waits.h"

#include <cstdio>
#include <cstring>

namespace kit {

namespace {

// The longest pause between two looks; in a pumping wait an arriving message ends it sooner.
const DWORD kPollMs = 20;

// The file's name within the source tree.
const char* ShortName(const char* file) {
    const size_t tree = std::strlen(TN_SOURCE_DIR);
    if (std::strncmp(file, TN_SOURCE_DIR, tree) == 0 && file[tree] == '/') return file + tree + 1;
    return file;
}

std::string Place(const CWaitSite& site) {
    return std::string(ShortName(site.file)) + ":" + std::to_string(site.line);
}

}  // namespace

namespace detail {

bool Poll(const std::function<bool()>& condition, DWORD timeoutMs, bool pumping) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        // Without pumping, messages sent to this thread's windows stay unanswered while it sleeps,
        // so a condition that depends on them needs the pumping form.
        if (pumping) {
            MSG msg;
            while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
        }
        if (condition()) return true;
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // is 32 ms. The last look catches a condition that came true since the one above, as on a
        // busy machine.
        if (::GetTickCount() - start > timeoutMs) return condition();
        // The polling step itself.
        if (pumping)
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
        else
            ::Sleep(kPollMs);
    }
}

::testing::AssertionResult TimedOut(const std::string& what, DWORD timeoutMs, const CWaitSite& site,
                                    const std::string& lastSeen) {
    std::string words = "waited " + std::to_string(timeoutMs) + " ms for " + what + " (" + Place(site) + ")";
    // Waits on a bare condition pass an empty string, having no value to show.
    if (!lastSeen.empty()) words += "; last seen: " + lastSeen;
    // Printed as well: a helper that gives up may only return null.
    std::printf("kit: %s\n", words.c_str());
    std::fflush(stdout);
    return ::testing::AssertionFailure() << words;
}

}  // namespace detail

::testing::AssertionResult WaitFor(const std::string& what, const std::function<bool()>& condition, DWORD timeoutMs,
                                   const CWaitSite& site) {
    if (detail::Poll(condition, timeoutMs, false)) return ::testing::AssertionSuccess();
    return detail::TimedOut(what, timeoutMs, site, std::string());
}

::testing::AssertionResult WaitFor(const std::function<bool()>& condition, DWORD timeoutMs, const CWaitSite& site) {
    // Site is passed on; left to its default, it would name this line instead of the caller's.
    return WaitFor("the condition", condition, timeoutMs, site);
}

::testing::AssertionResult PumpUntil(const std::string& what, const std::function<bool()>& condition, DWORD timeoutMs,
                                     const CWaitSite& site) {
    if (detail::Poll(condition, timeoutMs, true)) return ::testing::AssertionSuccess();
    return detail::TimedOut(what, timeoutMs, site, std::string());
}

::testing::AssertionResult PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs, const CWaitSite& site) {
    return PumpUntil("the condition", condition, timeoutMs, site);
}

// Goes straight to Poll, so running out of time prints nothing.
bool HoldsWithin(DWORD timeoutMs, const std::function<bool()>& condition) {
    return detail::Poll(condition, timeoutMs, false);
}

}  // namespace kit
