// The hotkey of an action as shown in menus and in the options page: the
// modifier bits are those RegisterHotKey takes, the keys those the options
// page offers, in its order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "settings/hotkey.h"

// "新規 - テキスト入力" ... "表示グループの切替" for n = 0..7; empty outside.
const char* ActionName(int n);

struct CKeyName {
    int32_t vKey;
    const char* name;
};

// The 91 keys, "(未設定)" (key 0) first.
const CKeyName* HotkeyKeyNames(size_t& count);

// Position of vKey in the key list; -1 when it is not there (a stored code
// the options page does not offer).
int HotkeyKeyIndex(int32_t vKey);

// The key's name; "(未設定)" for a code not in the list.
const char* HotkeyKeyName(int32_t vKey);

// "Ctrl+", "Alt+", "Shift+", "Win+" as the bits say, always in that order,
// then the key's name: 6 and 'A' give "Ctrl+Shift+A".
std::string HotkeyText(int32_t modifiers, int32_t vKey);
