/*
 * Checks the texts shown for hotkeys. A fixed list pairs key codes with names, lookups go from a
 * code to its index or name, and the full text puts the modifiers in front of the key's name.
 */
#include "settings/hotkey_text.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(HotkeyKeyNames, NinetyOneKeysInTheOptionsPageOrder) {
    size_t count = 0;
    const CKeyName* keys = HotkeyKeyNames(count);
    // Stops on a wrong count, since the rows below read up to index 90.
    ASSERT_EQ(count, 91u);
    struct Row {
        size_t index;
        int32_t vKey;
        const char* name;
    };
    // Spot checks at the ends of each run: the letters take 38 to 63, and F1 to F12 take 79 to 90.
    const Row rows[] = {
        {0, 0x00, "(未設定)"},  {1, 0x1C, "変換"},     {2, 0x1D, "無変換"},   {3, 0x0D, "Enter"},
        {5, 0x08, "BackSpace"}, {6, 0x21, "PageUp"},   {11, 0x2E, "Delete"},  {12, 0x25, "←"},
        {15, 0x28, "↓"},        {16, 0xBD, "－"},      {18, 0xDC, "￥"},      {27, 0xE2, "＼"},
        {28, 0x30, "0"},        {37, 0x39, "9"},       {38, 0x41, "A"},       {63, 0x5A, "Z"},
        {64, 0x60, "10key 0"},  {73, 0x69, "10key 9"}, {74, 0x6A, "10key *"}, {76, 0x6D, "10key -"},
        {78, 0x6F, "10key /"},  {79, 0x70, "F1"},      {90, 0x7B, "F12"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(keys[row.index].vKey, row.vKey) << row.index;
        EXPECT_STREQ(keys[row.index].name, row.name) << row.index;
    }
    std::set<int32_t> codes;
    for (size_t i = 0; i < count; ++i) {
        codes.insert(keys[i].vKey);
        // The lookup must lead back to the same place, which a code listed twice would break.
        EXPECT_EQ(HotkeyKeyIndex(keys[i].vKey), static_cast<int>(i));
    }
    EXPECT_EQ(codes.size(), count);
}

TEST(HotkeyKeyNames, SignsAreFullWidthCp932) {
    // "￥" is 81 8F and "＼" 81 5F: the full-width forms, not the backslash.
    EXPECT_EQ(std::string(HotkeyKeyName(0xDC)), "\x81\x8F");
    EXPECT_EQ(std::string(HotkeyKeyName(0xE2)), "\x81\x5F");
}

TEST(HotkeyKeyNames, CodeNotInTheListIsUnset) {
    EXPECT_EQ(HotkeyKeyIndex(0x91), -1);
    EXPECT_EQ(HotkeyKeyIndex(0x6C), -1);  // the separator key is not offered
    // An unknown code has no index but still has a name, that of entry 0, so callers can show it
    // without a check.
    EXPECT_STREQ(HotkeyKeyName(0x91), "(未設定)");
    EXPECT_STREQ(HotkeyKeyName(-7), "(未設定)");
}

TEST(HotkeyText, ModifiersInFixedOrderThenTheKey) {
    struct Row {
        int32_t modifiers, vKey;
        const char* text;
    };
    // Alt is 1, Ctrl 2, Shift 4 and Win 8, but the text puts Ctrl before Alt. So 6 gives
    // "Ctrl+Shift+", and 0x14 is Shift plus a bit without a name. Modifiers are shown even when
    // the key is unknown.
    const Row rows[] = {
        {6, 0x41, "Ctrl+Shift+A"},
        {1, 0x60, "Alt+10key 0"},
        {2, 0x91, "Ctrl+(未設定)"},
        {0, 0x00, "(未設定)"},
        {15, 0x7B, "Ctrl+Alt+Shift+Win+F12"},
        {8, 0xDC, "Win+￥"},
        {3, 0x2E, "Ctrl+Alt+Delete"},
        {0x14, 0x0D, "Shift+Enter"},  // an unknown bit adds nothing
        {5, 0x1D, "Alt+Shift+無変換"},
    };
    for (const Row& row : rows) EXPECT_EQ(HotkeyText(row.modifiers, row.vKey), row.text);
}

}  // namespace
