/*
 * Tracks the tray menu and brings each popup up to date from the settings, the clipboard and the
 * memos. TrayMenuState works out labels and states from that input, and ApplyMenuState puts them
 * on the popup. The hidden-memo submenu is recognised by its placeholder item, which gives way to
 * the memo items.
 */
#include "shell/win/tray_menu.h"

#include <iterator>

#include "framework/handles.h"
#include "framework/menu_apply.h"
#include "resource.h"
#include "settings/hotkey_text.h"
#include "shell/tray_menu_state.h"
#include "shell/win/app.h"
#include "shell/win/command_table.h"
#include "store/win/clipboard_text.h"
#include "store/win/memo_summaries.h"

namespace {

const int kHiddenPlaceholderPosition = 2;

CTrayMenuInput MenuInput(const CSettings& settings) {
    CTrayMenuInput input;
    input.clipboardText = ClipboardHasText();
    input.clipboardDib = ::IsClipboardFormatAvailable(CF_DIB) != FALSE;
    // The settings must hold at least as many hotkeys as the input has texts.
    for (size_t n = 0; n < std::size(input.hotkeyTexts); ++n)
        input.hotkeyTexts[n] = HotkeyText(settings.hotkeys[n].modifiers, settings.hotkeys[n].vKey);
    input.taskIcon = settings.taskIcon;
    input.displayGroup = settings.displayGrp;
    input.groupNames[0] = settings.groupName1;
    input.groupNames[1] = settings.groupName2;
    input.groupNames[2] = settings.groupName3;
    return input;
}

// Only the hidden-memo submenu holds the placeholder there, and only
// until it has been filled once.
bool FillHiddenMemoItems(HMENU popup, const std::vector<CHiddenMemoItem>& items) {
    // Once filled, this position no longer holds the placeholder, so opening the submenu again
    // adds no duplicates.
    if (::GetMenuItemID(popup, kHiddenPlaceholderPosition) != static_cast<UINT>(ID_HIDDEN_NONE)) return false;
    ::DeleteMenu(popup, kHiddenPlaceholderPosition, MF_BYPOSITION);
    for (const CHiddenMemoItem& item : items) ::AppendMenuA(popup, MF_STRING, item.ref.id, item.text.c_str());
    return true;
}

}  // namespace

void ShowTrayMenu(HWND owner, HINSTANCE instance) {
    POINT cursor{};
    ::GetCursorPos(&cursor);
    // A fresh copy brings the placeholder back, so the hidden memos are listed anew for each
    // click.
    CMenuHandle menu(::LoadMenuA(instance, MAKEINTRESOURCEA(IDR_TRAY_MENU)));
    if (!menu) return;
    ::TrackPopupMenu(::GetSubMenu(menu.Get(), 0), TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, owner,
                     nullptr);
    // Lets the menu close properly when the user clicks elsewhere next time.
    ::PostMessageA(owner, WM_NULL, 0, 0);
}

void UpdateApplicationMenu(HMENU popup, CTacknoteApp& app, std::vector<CHiddenMemoRef>& refs) {
    const bool hiddenSubmenu = MenuPosition(popup, ID_HIDDEN_NONE) == kHiddenPlaceholderPosition;
    CTrayMenu menu = TrayMenuState(SummarizeMemos(app, hiddenSubmenu), MenuInput(app.Settings()));
    // Grayed after TrayMenuState has decided, so a command that cannot run stays gray whatever the
    // state says.
    for (int id : ApplicationCommands().Unavailable()) menu.state.Gray(id, true);
    ApplyMenuState(popup, menu.state);
    // With no hidden memos the placeholder stays. refs changes only together with the items, so
    // their ids keep matching the menu.
    if (!menu.hiddenItems.empty() && FillHiddenMemoItems(popup, menu.hiddenItems)) refs = menu.HiddenRefs();
}
