// The hotkey of each of the eight standard actions, as the settings hold
// it and RegisterHotKey takes it: modifier bits and a virtual key.
#pragma once

#include <array>
#include <cstdint>

// The eight standard actions, each with a hotkey of its own.
const int kActionCount = 8;

const int32_t kHotkeyAlt = 1;
const int32_t kHotkeyCtrl = 2;
const int32_t kHotkeyShift = 4;
const int32_t kHotkeyWin = 8;

struct CHotkey {
    int32_t modifiers = 0;
    int32_t vKey = 0;

    // Neither modifiers nor a key: the action has no hotkey to register.
    bool IsSet() const { return modifiers != 0 || vKey != 0; }
    bool operator==(const CHotkey& o) const { return modifiers == o.modifiers && vKey == o.vKey; }
    bool operator!=(const CHotkey& o) const { return !(*this == o); }
};

// Indexed by action.
using CHotkeys = std::array<CHotkey, kActionCount>;
