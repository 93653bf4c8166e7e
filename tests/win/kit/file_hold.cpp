/*
 * Starts the holder process with the name of an event and waits until the event is set or the
 * process has ended, whichever comes first.
 */
#include "file_hold.h"

#include <cstdio>

namespace kit {

bool CFileHold::Start(const std::vector<std::string>& paths, DWORD holdMs) {
    char name[64];
    std::snprintf(name, sizeof name, "TnFileHolderReady-%lu-%lu", ::GetCurrentProcessId(), ::GetTickCount());
    // Manual reset, because the event is looked at twice: an automatic one would be used up by the
    // polling, and the final check that tells readiness from an early end would fail.
    HANDLE ready = ::CreateEventA(nullptr, TRUE, FALSE, name);
    if (!ready) return false;
    std::string arguments = std::string(name) + " " + std::to_string(holdMs);
    for (const std::string& path : paths) arguments += " \"" + path + "\"";
    bool held = process_.Start(ExeDir() + "tn_file_holder.exe", arguments, std::string()) &&
                WaitFor([&] { return ::WaitForSingleObject(ready, 0) == WAIT_OBJECT_0 || !process_.Running(); }) &&
                ::WaitForSingleObject(ready, 0) == WAIT_OBJECT_0;
    ::CloseHandle(ready);
    return held;
}

bool CFileHold::WaitReleased(DWORD timeoutMs) {
    return process_.WaitExit(timeoutMs) && process_.ExitCode() == 0;
}

}  // namespace kit
