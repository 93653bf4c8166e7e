// What the tests expect of menus read by the probe, as gtest checks.
#pragma once

#include "menu_probe.h"

namespace kit {

// The item with id in the last popup seen that holds it. When none does,
// the test fails and an empty item stands in.
const CProbedItem& ProbedItem(const CMenuProbe& probe, int id);
// Every item of the last popup seen that holds id, in menu order; when
// none does, the test fails and no items stand in.
const CProbedPopup& ProbedPopupOf(const CMenuProbe& probe, int id);
// Of the count items from first on, checked alone carries the mark, as a
// radio mark.
void ExpectRadio(const CMenuProbe& probe, int first, int count, int checked);

}  // namespace kit
