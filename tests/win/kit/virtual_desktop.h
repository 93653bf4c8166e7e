// A display of another size for the end-to-end tests: a Wine virtual
// desktop of its own, which the programs started on it see as their only
// monitor. The test's own windows stay on the test display; the test looks
// at the desktop's windows, and changes its display mode, from a thread
// attached to it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace kit {

class CVirtualDesktop {
public:
    // Made at once, brought up by the first Run; the desktop and its
    // explorer go with the object.
    CVirtualDesktop(int width, int height);
    ~CVirtualDesktop();
    CVirtualDesktop(const CVirtualDesktop&) = delete;
    CVirtualDesktop& operator=(const CVirtualDesktop&) = delete;

    // The name a program is started on (STARTUPINFO's lpDesktop).
    const std::string& Name() const { return name_; }
    bool Made() const { return desktop_ != nullptr; }

    // Runs work to its end on a thread attached to the desktop: window
    // searches see the desktop's windows, the system metrics and monitors
    // are the desktop's. False when the thread could not be attached.
    bool Run(const std::function<void()>& work);

    // From a thread inside Run: the desktop takes another size, and its
    // windows are told (WM_DISPLAYCHANGE), as when a monitor goes. Only
    // sizes up to the test display's are offered.
    static bool ChangeSize(int width, int height);

private:
    std::string name_;
    HDESK desktop_ = nullptr;
    HWND window_ = nullptr;             // the desktop's window, made by its explorer
    int displayWidth_, displayHeight_;  // of the test display, before
};

}  // namespace kit
