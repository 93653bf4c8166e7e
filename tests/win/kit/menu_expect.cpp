/*
 * Turns lookups in a probe into gtest checks that let the test go on: a missing item or popup is
 * reported as a failure and replaced by an empty static one, so callers can use the reference
 * without a null test.
 */
#include "menu_expect.h"

#include <gtest/gtest.h>

#include "memo_menu.h"

namespace kit {

const CProbedItem& ProbedItem(const CMenuProbe& probe, int id) {
    static const CProbedItem missing;
    const CProbedItem* item = probe.Find(id);
    if (!item) ADD_FAILURE() << "no item " << id;
    return item ? *item : missing;
}

const CProbedPopup& ProbedPopupOf(const CMenuProbe& probe, int id) {
    static const CProbedPopup none;
    const CProbedPopup* popup = PopupHolding(probe, id);
    if (!popup) ADD_FAILURE() << "no popup with " << id;
    return popup ? *popup : none;
}

// With checked outside the range, none of the items may carry the mark.
void ExpectRadio(const CMenuProbe& probe, int first, int count, int checked) {
    for (int id = first; id < first + count; ++id) {
        const CProbedItem& item = ProbedItem(probe, id);
        EXPECT_EQ(item.checked, id == checked) << id;
        EXPECT_TRUE(id != checked || item.radio) << id;
    }
}

}  // namespace kit
