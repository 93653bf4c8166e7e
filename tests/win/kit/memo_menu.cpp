/*
 * Walks a memo's context menu by keyboard, taking the number of popups the probe has recorded as
 * the sign that a step worked. OpenMemoMenu leaves the last path open and its popups in the probe.
 * ChooseMenuItem then looks its item up there, so it needs the same probe and a menu that is still
 * open.
 */
#include "memo_menu.h"

#include "kit.h"
#include "memo_input.h"
#include "memo_windows.h"

namespace kit {

namespace {

void PressPathKey(HWND menu, char key) {
    // End selects the last item whatever its mnemonic, and Right opens its submenu.
    if (key == '*') {
        PressMenuVirtualKey(menu, VK_END);
        PressMenuVirtualKey(menu, VK_RIGHT);
    } else {
        PressMenuKey(menu, key);
    }
}

}  // namespace

bool OpenMemoMenu(CMenuProbe& probe, DWORD processId, HWND memo, POINT at, bool pinned,
                  const std::vector<std::string>& paths) {
    if (!probe.Attach(memo)) return false;
    // Counted before the click, as popups from an earlier menu would otherwise satisfy the wait.
    const size_t before = probe.Popups().size();
    if (!PlaceCursor(at)) return false;
    PostButtonDown(memo, at, EButton::right, pinned);
    if (!probe.WaitForPopups(before + 1)) return false;
    HWND menu = WaitForMenuWindow(processId);
    if (!menu) return false;
    size_t depth = 0;
    for (const std::string& path : paths) {
        // One Escape for each level the previous path opened, two after "ab"; one more would close
        // the menu itself.
        for (; depth > 0; --depth) PressMenuVirtualKey(menu, VK_ESCAPE);
        for (char key : path) {
            const size_t seen = probe.Popups().size();
            PressPathKey(menu, key);
            if (!probe.WaitForPopups(seen + 1)) return false;
            ++depth;
        }
    }
    return true;
}

const CProbedPopup* PopupHolding(const CMenuProbe& probe, int id) {
    // Newest first, so a popup opened twice gives its latest reading.
    for (auto popup = probe.Popups().rbegin(); popup != probe.Popups().rend(); ++popup)
        for (const CProbedItem& item : *popup)
            if (item.id == id && !item.submenu && !item.separator) return &*popup;
    return nullptr;
}

bool ChooseMenuItem(const CMenuProbe& probe, DWORD processId, int id) {
    const CProbedPopup* popup = PopupHolding(probe, id);
    HWND menu = WaitForMenuWindow(processId);
    if (!popup || !menu) return false;
    for (const CProbedItem& item : *popup) {
        if (item.id != id) continue;
        const size_t amp = item.text.find('&');
        // No '&', or one at the very end, leaves no mnemonic to press.
        if (amp == std::string::npos || amp + 1 >= item.text.size()) return false;
        char key = item.text[amp + 1];
        if (key >= 'A' && key <= 'Z') key = static_cast<char>(key - 'A' + 'a');
        PressMenuKey(menu, key);
        return true;
    }
    return false;
}

}  // namespace kit
