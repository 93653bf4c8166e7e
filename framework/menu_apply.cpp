/*
 * Brings the items of an open popup in line with a list of decided states. For each listed item
 * the position is looked up by id, the current type is read, and type, state and sometimes text
 * are written back by that position. Ids the popup does not hold are skipped, and if an id occurs
 * twice only the first item is changed.
 */
#include "framework/menu_apply.h"

#include <vector>

int MenuPosition(HMENU popup, int id) {
    const int count = ::GetMenuItemCount(popup);
    for (int position = 0; position < count; ++position) {
        // A submenu reports -1 as its id, never a command id.
        if (::GetMenuItemID(popup, position) == static_cast<UINT>(id)) return position;
    }
    return -1;
}

void ApplyMenuState(HMENU popup, const CMenuState& state) {
    for (const CMenuItemState& item : state.Items()) {
        const int position = MenuPosition(popup, item.id);
        if (position < 0) continue;
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE;
        if (!::GetMenuItemInfoA(popup, position, TRUE, &info)) continue;
        info.fMask = MIIM_FTYPE | MIIM_STATE;
        // Only the radio bit of the type changes, so other type flags such as a separator's
        // survive. The state is built anew.
        info.fType = (info.fType & ~MFT_RADIOCHECK) | (item.mark == EMenuMark::radio ? MFT_RADIOCHECK : 0);
        info.fState = (item.grayed ? MFS_GRAYED : MFS_ENABLED) | (item.mark != EMenuMark::none ? MFS_CHECKED : 0);
        std::vector<char> label(item.label.begin(), item.label.end());
        label.push_back('\0');
        if (item.relabel) {
            info.fMask |= MIIM_STRING;
            info.dwTypeData = label.data();
        }
        ::SetMenuItemInfoA(popup, position, TRUE, &info);
    }
}

std::string MenuItemText(HMENU popup, int position) {
    const int length = ::GetMenuStringA(popup, position, nullptr, 0, MF_BYPOSITION);
    if (length <= 0) return std::string();
    // The count passed includes the terminator: a text of 4 bytes needs 5, and the resize drops
    // the extra one.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    ::GetMenuStringA(popup, position, &text[0], length + 1, MF_BYPOSITION);
    text.resize(static_cast<size_t>(length));
    return text;
}
