/*
 * Ties menu commands to stored memo values through one table per radio group. ValueOf searches a
 * table by command to find the value to store, and Mark walks the same table to show which value
 * is held. A new choice therefore needs just one new row.
 */
#include "memowindow/memo_choices.h"

#include "records/memo_record.h"
#include "resource.h"

namespace {

const CMemoChoice kTextEffects[] = {
    {ID_MEMO_EFFECT_PLAIN, text_effect::kPlain},
    {ID_MEMO_EFFECT_RAISED, text_effect::kRaised},
    {ID_MEMO_EFFECT_SUNKEN, text_effect::kSunken},
};

const CMemoChoice kPlacements[] = {
    {ID_MEMO_PLACE_NORMAL, placement_kind::kNormal},
    {ID_MEMO_PLACE_TOP, placement_kind::kOnTop},
    {ID_MEMO_PLACE_DESKTOP, placement_kind::kDesktop},
};

const CMemoChoice kSizeModes[] = {
    {ID_MEMO_SIZE_MANUAL, size_mode::kManual},
    {ID_MEMO_SIZE_TEXT, size_mode::kFitText},
    {ID_MEMO_SIZE_PICTURE, size_mode::kFitPicture},
};

const CMemoChoice kGroups[] = {
    {ID_MEMO_GROUP_COMMON, memo_group::kCommon}, {ID_MEMO_GROUP_SECRET, memo_group::kSecret},
    {ID_MEMO_GROUP_1, memo_group::kGroup1},      {ID_MEMO_GROUP_2, memo_group::kGroup2},
    {ID_MEMO_GROUP_3, memo_group::kGroup3},
};

}  // namespace

// A group keeps a pointer to its table and does not copy it, so the tables must live as long as
// the groups do.
const CChoiceGroup kTextEffectChoices(kTextEffects);
const CChoiceGroup kPlacementChoices(kPlacements);
const CChoiceGroup kSizeModeChoices(kSizeModes);
const CChoiceGroup kGroupChoices(kGroups);

// On false, value is left as it was, so a caller can try one group after another with the same
// variable.
bool CChoiceGroup::ValueOf(int command, int32_t& value) const {
    for (size_t i = 0; i < count_; ++i) {
        if (choices_[i].command != command) continue;
        value = choices_[i].value;
        return true;
    }
    return false;
}

void CChoiceGroup::Mark(CMenuState& state, int32_t value) const {
    for (size_t i = 0; i < count_; ++i)
        state.Item(choices_[i].command).mark = choices_[i].value == value ? EMenuMark::radio : EMenuMark::none;
}
