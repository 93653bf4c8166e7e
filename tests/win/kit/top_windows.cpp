/*
 * Walks the top-level windows with EnumWindows and keeps those whose process, and class if one is
 * given, match; a local struct passed through LPARAM takes the filter in and brings the list out.
 */
#include "top_windows.h"

namespace kit {

std::vector<HWND> TopLevelWindows(DWORD processId, const char* className) {
    struct Search {
        DWORD processId;
        const char* className;
        std::vector<HWND> found;
    } search{processId, className, {}};
    ::EnumWindows(
        [](HWND hwnd, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(hwnd, &owner);
            if (owner != s->processId) return TRUE;
            if (s->className && ClassName(hwnd) != s->className) return TRUE;
            s->found.push_back(hwnd);
            // FALSE would end the enumeration at this window.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string ClassName(HWND hwnd) {
    // Zeroed, so a window already gone gives an empty name.
    char name[256] = {};
    ::GetClassNameA(hwnd, name, sizeof name);
    return name;
}

}  // namespace kit
