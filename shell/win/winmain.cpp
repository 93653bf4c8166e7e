/*
 * Builds the application object and returns its run's exit code.
 */
#include <windows.h>

#include "shell/win/app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    CTacknoteApp app(instance);
    return app.Run();
}
