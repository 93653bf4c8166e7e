// The program's menus as they open, read through the probe hook (see
// probe/menu_probe.cpp), and the keys that open and close them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace kit {

struct CProbedItem {
    int id = 0;
    bool separator = false;
    bool grayed = false;
    bool checked = false;
    bool radio = false;
    bool submenu = false;
    std::string text;
};
using CProbedPopup = std::vector<CProbedItem>;

class CMenuProbe {
public:
    CMenuProbe();
    ~CMenuProbe();
    CMenuProbe(const CMenuProbe&) = delete;
    CMenuProbe& operator=(const CMenuProbe&) = delete;

    // Hooks the thread of window once; false when the hook could not be set.
    bool Attach(HWND window);

    // Pumps this thread's messages until count popups have been seen.
    bool WaitForPopups(size_t count);
    const std::vector<CProbedPopup>& Popups() const { return popups_; }
    // The item with id in the last popup seen that holds it, or null.
    const CProbedItem* Find(int id) const;

private:
    static LRESULT CALLBACK ReceiverProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    HWND receiver_ = nullptr;
    HMODULE module_ = nullptr;
    HHOOK hook_ = nullptr;
    std::vector<CProbedPopup> popups_;
};

// The open menu windows of the process (class "#32768"), the last opened last.
std::vector<HWND> MenuWindows(DWORD processId);
// The open menu window of the process, waited for.
HWND WaitForMenuWindow(DWORD processId);
// The submenu whose mnemonic is key, as the keyboard opens it.
void PressMenuKey(HWND menuWindow, char key);
void PressMenuVirtualKey(HWND menuWindow, UINT vKey);
// Escape until no menu of the process is open.
bool CloseMenus(DWORD processId);

}  // namespace kit
