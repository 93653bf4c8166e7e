// The style-modify dialog's rules: which buttons a selection allows and
// which entry is selected after a delete.
#pragma once

#include <cstddef>

struct CStyleButtons {
    bool update = false;  // false: leave the buttons (and the font label) as they are
    bool properties = false;
    bool remove = false;
    bool up = false;
    bool down = false;
    bool clearFontLabel = false;
};

// count entries, selected the selected index or -1.
CStyleButtons StyleModifyButtons(size_t count, int selected);

// The entry selected after the one at deleted went and count remain: the
// same place, or the new last entry; -1 when the list is empty.
int SelectionAfterDelete(int deleted, size_t count);
