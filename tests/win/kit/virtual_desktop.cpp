#include "virtual_desktop.h"

#include "kit.h"

#include <string>
#include <thread>

namespace kit {

namespace {

// Wine makes a desktop named here a virtual desktop of the given size.
const char kDesktopSizes[] = "Software\\Wine\\Explorer\\Desktops";

}  // namespace

CVirtualDesktop::CVirtualDesktop(int width, int height)
    : displayWidth_(::GetSystemMetrics(SM_CXSCREEN)), displayHeight_(::GetSystemMetrics(SM_CYSCREEN)) {
    static int made = 0;
    name_ = "TnTest" + std::to_string(::GetCurrentProcessId()) + "_" + std::to_string(++made);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    HKEY key;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kDesktopSizes, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    const LONG set = ::RegSetValueExA(key, name_.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(size.c_str()),
                                      static_cast<DWORD>(size.size() + 1));
    ::RegCloseKey(key);
    if (set != ERROR_SUCCESS) return;
    desktop_ = ::CreateDesktopA(name_.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
}

CVirtualDesktop::~CVirtualDesktop() {
    // The desktop's own explorer would stay until Wine ends, and keep a tray
    // of its own that the next tests could meet: it is asked to quit.
    DWORD explorer = 0;
    if (window_) ::GetWindowThreadProcessId(window_, &explorer);
    HANDLE process = explorer ? ::OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, explorer) : nullptr;
    if (process) {
        ::PostMessageA(window_, WM_CLOSE, 0, 0);
        if (::WaitForSingleObject(process, kTimeoutMs) != WAIT_OBJECT_0) ::TerminateProcess(process, 1);
        ::CloseHandle(process);
    }
    if (desktop_) ::CloseDesktop(desktop_);
    // Wine keeps the display mode a virtual desktop took for the rest of the
    // session: later programs on the test display would take its size for
    // the display's. The size the display had comes back.
    if (window_) {
        DEVMODEA mode{};
        mode.dmSize = sizeof mode;
        mode.dmPelsWidth = static_cast<DWORD>(displayWidth_);
        mode.dmPelsHeight = static_cast<DWORD>(displayHeight_);
        mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
        ::ChangeDisplaySettingsExA(nullptr, &mode, nullptr, CDS_UPDATEREGISTRY, nullptr);
    }
    HKEY key;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kDesktopSizes, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    ::RegDeleteValueA(key, name_.c_str());
    ::RegCloseKey(key);
}

bool CVirtualDesktop::Run(const std::function<void()>& work) {
    if (!desktop_) return false;
    bool attached = false;
    // A fresh thread: only a thread with no windows of its own can move to
    // another desktop.
    std::thread thread([&] {
        attached = ::SetThreadDesktop(desktop_) != FALSE;
        // Wine brings a desktop up when a thread on it first asks for it.
        if (attached) {
            window_ = ::GetDesktopWindow();
            attached = window_ != nullptr;
        }
        if (attached) work();
    });
    thread.join();
    return attached;
}

bool CVirtualDesktop::ChangeSize(int width, int height) {
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = static_cast<DWORD>(width);
    mode.dmPelsHeight = static_cast<DWORD>(height);
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    return ::ChangeDisplaySettingsExA(nullptr, &mode, nullptr, 0, nullptr) == DISP_CHANGE_SUCCESSFUL;
}

}  // namespace kit
