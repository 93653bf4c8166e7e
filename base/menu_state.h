// What to change in a menu that is about to open, decided without the
// menu itself: per item id its gray state, its mark and, when relabelled,
// its new text. Ids not listed are left as the resource made them (the
// resource grays some placeholders, which must stay grayed).
#pragma once

#include <string>
#include <vector>

enum class EMenuMark { none, check, radio };

struct CMenuItemState {
    int id = 0;
    bool grayed = false;
    EMenuMark mark = EMenuMark::none;
    bool relabel = false;
    std::string label;  // the new text when relabel is set
};

class CMenuState {
public:
    // The entry for id, added (enabled, unmarked, label kept) when missing.
    CMenuItemState& Item(int id);
    const CMenuItemState* Find(int id) const;
    const std::vector<CMenuItemState>& Items() const { return items_; }

    void Gray(int id, bool grayed) { Item(id).grayed = grayed; }
    void Check(int id, bool checked);
    void Relabel(int id, const std::string& label);
    // Lists the count items from firstId on, unmarked, and gives the radio
    // mark to firstId + value. A stored value out of range marks none.
    void Radio(int firstId, int count, int value);

private:
    std::vector<CMenuItemState> items_;
};
