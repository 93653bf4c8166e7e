/*
 * Collects popups that a hook in another process's thread describes as text and sends by
 * WM_COPYDATA. The constructor makes the receiver window, Attach loads the hook library and sets
 * the hook, and the receiver parses each message into popups_ in order of arrival. The waits here
 * pump messages, because the receiver belongs to this thread and gets nothing while the thread is
 * blocked.
 */
#include "menu_probe.h"

#include <cstdlib>

#include "kit.h"

namespace kit {

namespace {

const char kReceiverClass[] = "TacknoteMenuProbe";

CProbedItem ParseItem(const std::string& line) {
    CProbedItem item;
    // The first four bars split the line, so a bar in the text stays there: "7|0|8|0|A|B" is item
    // 7, checked, with the text "A|B".
    size_t a = line.find('|'), b = line.find('|', a + 1), c = line.find('|', b + 1), d = line.find('|', c + 1);
    if (d == std::string::npos) return item;
    item.id = static_cast<int>(std::strtoul(line.substr(0, a).c_str(), nullptr, 10));
    const UINT type = static_cast<UINT>(std::strtoul(line.substr(a + 1, b - a - 1).c_str(), nullptr, 10));
    const UINT state = static_cast<UINT>(std::strtoul(line.substr(b + 1, c - b - 1).c_str(), nullptr, 10));
    item.separator = (type & MFT_SEPARATOR) != 0;
    item.radio = (type & MFT_RADIOCHECK) != 0;
    item.grayed = (state & MFS_GRAYED) != 0;
    item.checked = (state & MFS_CHECKED) != 0;
    item.submenu = line.substr(c + 1, d - c - 1) == "1";
    item.text = line.substr(d + 1);
    return item;
}

CProbedPopup ParsePopup(const std::string& lines) {
    CProbedPopup popup;
    size_t start = 0;
    while (start < lines.size()) {
        size_t end = lines.find('\n', start);
        // A last line without a line break runs to the end; an empty string gives a popup without
        // items.
        if (end == std::string::npos) end = lines.size();
        popup.push_back(ParseItem(lines.substr(start, end - start)));
        start = end + 1;
    }
    return popup;
}

}  // namespace

std::vector<HWND> MenuWindows(DWORD processId) {
    std::vector<HWND> open;
    for (HWND hwnd : TopLevelWindows(processId, "#32768"))
        if (::IsWindowVisible(hwnd)) open.push_back(hwnd);
    return open;
}

CMenuProbe::CMenuProbe() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &CMenuProbe::ReceiverProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = kReceiverClass;
    ::RegisterClassA(&wc);
    // An ordinary top-level window that is never shown: the hook looks for it with FindWindow,
    // which does not find message-only windows.
    receiver_ =
        ::CreateWindowExA(0, kReceiverClass, "", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);
    ::SetWindowLongPtrA(receiver_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

CMenuProbe::~CMenuProbe() {
    // The hook goes first, while the library with its procedure is still loaded.
    if (hook_) ::UnhookWindowsHookEx(hook_);
    if (module_) ::FreeLibrary(module_);
    if (receiver_) ::DestroyWindow(receiver_);
}

bool CMenuProbe::Attach(HWND window) {
    // A later call keeps the hook on the first thread, whatever window it is given.
    if (hook_) return true;
    module_ = ::LoadLibraryA((ExeDir() + "tn_menu_probe.dll").c_str());
    if (!module_) return false;
    auto proc = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(::GetProcAddress(module_, "TnMenuProbe")));
    if (!proc) return false;
    // This kind of hook runs after the window procedure has returned, so the popup is read with
    // the states the program has just set. The thread belongs to another process, which is why the
    // procedure has to live in a DLL.
    hook_ = ::SetWindowsHookExA(WH_CALLWNDPROCRET, proc, module_, ::GetWindowThreadProcessId(window, nullptr));
    return hook_ != nullptr;
}

bool CMenuProbe::WaitForPopups(size_t count) {
    return PumpUntil([&] { return popups_.size() >= count; });
}

const CProbedItem* CMenuProbe::Find(int id) const {
    // Newest first: a menu opened twice is stored twice, and the later state counts. Separators
    // and items that open a submenu are passed over, even when their id matches.
    for (auto popup = popups_.rbegin(); popup != popups_.rend(); ++popup)
        for (const CProbedItem& item : *popup)
            if (item.id == id && !item.submenu && !item.separator) return &item;
    return nullptr;
}

LRESULT CALLBACK CMenuProbe::ReceiverProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_COPYDATA) {
        auto* self = reinterpret_cast<CMenuProbe*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        // The sender's block is valid only during this message, so it is copied here. It carries
        // no terminator; cbData gives its length. The hook marks its messages with 1.
        if (self && data->dwData == 1)
            self->popups_.push_back(ParsePopup(std::string(static_cast<const char*>(data->lpData), data->cbData)));
        return TRUE;
    }
    return ::DefWindowProcA(hwnd, msg, wParam, lParam);
}

HWND WaitForMenuWindow(DWORD processId) {
    HWND menu = nullptr;
    // Pumping: the probe may be sending what it read meanwhile.
    PumpUntil([&] {
        std::vector<HWND> open = MenuWindows(processId);
        menu = open.empty() ? nullptr : open.back();
        return menu != nullptr;
    });
    return menu;
}

// Posted, so the call returns before the menu has handled the key; callers wait for what it brings
// about.
void PressMenuKey(HWND menuWindow, char key) {
    ::PostMessageA(menuWindow, WM_CHAR, static_cast<WPARAM>(key), 1);
}

void PressMenuVirtualKey(HWND menuWindow, UINT vKey) {
    ::PostMessageA(menuWindow, WM_KEYDOWN, vKey, 1);
}

bool CloseMenus(DWORD processId) {
    // Each round sends one Escape to the last opened menu and looks again, as Escape closes one
    // level: a menu with a submenu open needs at least two rounds.
    return PumpUntil([&] {
        std::vector<HWND> open = MenuWindows(processId);
        if (open.empty()) return true;
        PressMenuVirtualKey(open.back(), VK_ESCAPE);
        return false;
    });
}

}  // namespace kit
