/*
 * Collects menu changes as one entry per id; the setters go through Item, which appends a missing
 * entry, while Find never adds one.
 */
#include "base/menu_state.h"

CMenuItemState& CMenuState::Item(int id) {
    for (CMenuItemState& item : items_)
        if (item.id == id) return item;
    // Appending may move the vector's storage, so references and pointers obtained earlier must
    // not be used afterwards.
    items_.push_back(CMenuItemState{});
    items_.back().id = id;
    return items_.back();
}

const CMenuItemState* CMenuState::Find(int id) const {
    for (const CMenuItemState& item : items_)
        if (item.id == id) return &item;
    return nullptr;
}

void CMenuState::Check(int id, bool checked) {
    Item(id).mark = checked ? EMenuMark::check : EMenuMark::none;
}

void CMenuState::Relabel(int id, const std::string& label) {
    CMenuItemState& item = Item(id);
    item.relabel = true;
    item.label = label;
}

void CMenuState::Radio(int firstId, int count, int value) {
    for (int i = 0; i < count; ++i) Item(firstId + i).mark = i == value ? EMenuMark::radio : EMenuMark::none;
}
