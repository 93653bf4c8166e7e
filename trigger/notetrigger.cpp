// notetrigger: starts one of Tacknote's eight actions from a shortcut or a
// script. "/1" to "/8" send the hotkey message of that action to the
// running program and wait until it has been handled. Anything else, or no
// running program, ends silently. The exit code is always 0.
#include <windows.h>

#include <cstring>

#include "resource.h"
#include "window_identity.h"

namespace {

// The text after the program name and the blanks that follow it, the way
// the C run-time start-up code hands it to WinMain.
const char* ArgumentText(const char* line) {
    if (*line == '"') {
        ++line;
        while (*line && *line != '"') ++line;
        if (*line == '"') ++line;
    } else {
        while (*line && *line != ' ' && *line != '\t') ++line;
    }
    while (*line == ' ' || *line == '\t') ++line;
    return line;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // One argument per action, in the order of their command ids.
    static const char* const arguments[] = {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"};
    constexpr int kArgumentCount = static_cast<int>(sizeof arguments / sizeof arguments[0]);
    static_assert(kArgumentCount == ID_ACTION_LAST - ID_ACTION_FIRST + 1, "one argument per action");

    const char* argument = ArgumentText(::GetCommandLineA());
    for (int i = 0; i < kArgumentCount; ++i) {
        if (std::strcmp(argument, arguments[i]) != 0) continue;
        HWND target = ::FindWindowA(TN_MAIN_WINDOW_CLASS, TN_MAIN_WINDOW_TITLE);
        if (target) ::SendMessageA(target, WM_HOTKEY, static_cast<WPARAM>(ID_ACTION_FIRST + i), 0);
        break;
    }
    return 0;
}
