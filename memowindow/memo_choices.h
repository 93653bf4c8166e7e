// The memo menu's radio groups: each command of a group beside the stored
// value it chooses. The command sets the value, and the menu marks the
// command of the value the memo holds, both from the one list.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/menu_state.h"

struct CMemoChoice {
    int command;
    int32_t value;
};

class CChoiceGroup {
public:
    template <size_t N>
    constexpr CChoiceGroup(const CMemoChoice (&choices)[N]) : choices_(choices), count_(N) {}

    // The value command chooses; false for a command of another group.
    bool ValueOf(int command, int32_t& value) const;
    // Every command of the group unmarked but the one of value (none when
    // a stored value has no command).
    void Mark(CMenuState& state, int32_t value) const;

private:
    const CMemoChoice* choices_;
    size_t count_;
};

extern const CChoiceGroup kTextEffectChoices;
extern const CChoiceGroup kPlacementChoices;
extern const CChoiceGroup kSizeModeChoices;
extern const CChoiceGroup kGroupChoices;
