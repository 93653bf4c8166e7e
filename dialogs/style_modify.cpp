/*
 * Computes the button states and the next selection from the list's count and an index alone.
 */
#include "dialogs/style_modify.h"

CStyleButtons StyleModifyButtons(size_t count, int selected) {
    CStyleButtons b;
    if (count == 0) {
        b.update = true;
        b.clearFontLabel = true;
        return b;
    }
    if (selected < 0 || static_cast<size_t>(selected) >= count) return b;
    b.update = true;
    b.properties = true;
    b.remove = true;
    b.up = selected != 0;
    b.down = static_cast<size_t>(selected) != count - 1;
    return b;
}

int SelectionAfterDelete(int deleted, size_t count) {
    if (count == 0) return -1;
    const int last = static_cast<int>(count - 1);
    // With 3 entries left, deleting index 3 selects 2, deleting index 1 selects 1, and a negative
    // index gives 0.
    return deleted < last ? (deleted < 0 ? 0 : deleted) : last;
}
