// Another program holding files, as a backup, sync or virus-scan tool does:
//   tn_file_holder.exe READY_EVENT HOLD_MS PATH...
// opens every path with no sharing at all, sets the named event once they
// are all held, holds them for HOLD_MS milliseconds and ends. Exit code 2
// when a path could not be opened.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 4) return 1;
    std::printf("holding %d files for %s ms\n", argc - 3, argv[2]);
    std::fflush(stdout);
    std::vector<HANDLE> held;
    for (int i = 3; i < argc; ++i) {
        HANDLE file = ::CreateFileA(argv[i], GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            std::printf("cannot hold %s: error %lu\n", argv[i], ::GetLastError());
            return 2;
        }
        held.push_back(file);
    }
    HANDLE ready = ::OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[1]);
    if (!ready) return 1;
    ::SetEvent(ready);
    ::CloseHandle(ready);
    // The hold itself is what this program is for.
    ::Sleep(static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10)));
    for (HANDLE file : held) ::CloseHandle(file);
    return 0;
}
