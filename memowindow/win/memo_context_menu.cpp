#include "memowindow/win/memo_context_menu.h"

#include "framework/menu_apply.h"
#include "memowindow/memo_menu_state.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "resource.h"
#include "store/win/clipboard_text.h"

namespace {

void CollectPopups(HMENU popup, std::vector<HMENU>& popups) {
    popups.push_back(popup);
    const int count = ::GetMenuItemCount(popup);
    for (int position = 0; position < count; ++position)
        if (HMENU sub = ::GetSubMenu(popup, position)) CollectPopups(sub, popups);
}

// The submenu that holds the exit item, and everything inside it.
std::vector<HMENU> CommonPopups(HMENU root) {
    std::vector<HMENU> popups;
    const int count = ::GetMenuItemCount(root);
    for (int position = 0; position < count; ++position) {
        HMENU sub = ::GetSubMenu(root, position);
        // Searches the submenus inside too.
        if (sub && ::GetMenuState(sub, ID_EXIT, MF_BYCOMMAND) != static_cast<UINT>(-1)) CollectPopups(sub, popups);
    }
    return popups;
}

}  // namespace

void CMemoContextMenu::Show() {
    POINT at{};
    ::GetCursorPos(&at);
    // The items of the last menu, the address items among them, go with it.
    addressItems_.clear();
    commonPopups_.clear();
    blinkMenu_ = memo_.Ringing();
    menu_.Reset(::LoadMenuA(host_.ui.Instance(), MAKEINTRESOURCEA(blinkMenu_ ? IDR_BLINK_MENU : IDR_MEMO_MENU)));
    if (!menu_) return;
    HMENU popup = ::GetSubMenu(menu_.Get(), 0);
    if (!blinkMenu_) commonPopups_ = CommonPopups(popup);
    const int id = host_.shell.TrackMenu(popup, memo_.Handle(), at);
    // The end of the session may have closed the menu and the memos
    // meanwhile: the command then does nothing.
    if (id != 0) memo_.RunCommand(id);
}

bool CMemoContextMenu::IsCommonPopup(HMENU popup) const {
    for (HMENU common : commonPopups_)
        if (common == popup) return true;
    return false;
}

void CMemoContextMenu::InitPopup(HMENU popup) {
    if (IsCommonPopup(popup)) {
        host_.shell.UpdateApplicationMenu(popup);
        return;
    }
    const CSettings& settings = host_.program.Settings();
    const CMemoData& data = memo_.Data();
    CMemoMenuInput input;
    input.ringing = blinkMenu_;
    input.displayTextEmpty = memo_.DisplayText().empty();
    input.clipboardText = ClipboardHasText();
    input.clipboardDib = ::IsClipboardFormatAvailable(CF_DIB) != FALSE;
    input.styleClipboardFilled = host_.shell.StyleClipboard().HasStyle();
    input.groupNames[0] = settings.groupName1;
    input.groupNames[1] = settings.groupName2;
    input.groupNames[2] = settings.groupName3;
    input.recallMinutes = settings.EffectiveRecallTime();
    input.expandedLinkFile = host_.files.Data().ExpandExeDir(data.linkFile);
    CMenuState state = MemoMenuState(data, input);
    if (!blinkMenu_)
        for (int id : CMemoWnd::UnavailableCommands()) state.Gray(id, true);
    ApplyMenuState(popup, state);
    if (!blinkMenu_) FillAddressItems(popup);
}

void CMemoContextMenu::FillAddressItems(HMENU popup) {
    // Only the address submenu starts with the placeholder, and only until
    // it has been filled once.
    if (::GetMenuItemID(popup, 0) != static_cast<UINT>(ID_MEMO_ADDRESS_NONE)) return;
    std::vector<CAddressItem> items = AddressItems(memo_.Data().text);
    if (items.empty()) return;
    while (::GetMenuItemCount(popup) > 0) ::DeleteMenu(popup, 0, MF_BYPOSITION);
    for (const CAddressItem& item : items) ::AppendMenuA(popup, MF_STRING, item.id, item.line.c_str());
    addressItems_ = std::move(items);
}

const CAddressItem* CMemoContextMenu::AddressItem(int id) const {
    for (const CAddressItem& item : addressItems_)
        if (item.id == id) return &item;
    return nullptr;
}
