/*
 * Turns hotkey settings into display text from two constant tables. HotkeyKeyIndex is the single
 * search by key code, HotkeyKeyName builds on it, and HotkeyText puts the modifiers in front.
 * HotkeyKeyNames hands out the same table, so an index from the search is valid in that list too.
 */
#include "settings/hotkey_text.h"

#include <iterator>

namespace {

// Indexed by action number, in the same order as ID_ACTION_NEW_TEXT to ID_ACTION_NEXT_GROUP;
// moving a name would mislabel an action.
const char* const kActionNames[kActionCount] = {
    "新規 - テキスト入力",
    "新規 - クリップボード",
    "新規 - 画面キャプチャー",
    "新規 - 音声メモ",
    "全メモの表示／非表示",
    "全メモのアクティブ化",
    "自動整列",
    "表示グループの切替",
};

// Grouped as the options page groups them.
// clang-format off
const CKeyName kKeyNames[] = {
    {0x00, "(未設定)"},
    {0x1C, "変換"},      {0x1D, "無変換"},
    {0x0D, "Enter"},     {0x20, "Space"},     {0x08, "BackSpace"},
    {0x21, "PageUp"},    {0x22, "PageDown"},  {0x23, "End"},
    {0x24, "Home"},      {0x2D, "Insert"},    {0x2E, "Delete"},
    {0x25, "←"},         {0x26, "↑"},         {0x27, "→"},         {0x28, "↓"},
    {0xBD, "－"},        {0xDE, "＾"},        {0xDC, "￥"},        {0xC0, "＠"},
    {0xDB, "［"},        {0xDD, "］"},        {0xBB, "；"},        {0xBA, "："},
    {0xBC, "，"},        {0xBE, "．"},        {0xBF, "／"},        {0xE2, "＼"},
    {0x30, "0"}, {0x31, "1"}, {0x32, "2"}, {0x33, "3"}, {0x34, "4"},
    {0x35, "5"}, {0x36, "6"}, {0x37, "7"}, {0x38, "8"}, {0x39, "9"},
    {0x41, "A"}, {0x42, "B"}, {0x43, "C"}, {0x44, "D"}, {0x45, "E"}, {0x46, "F"}, {0x47, "G"},
    {0x48, "H"}, {0x49, "I"}, {0x4A, "J"}, {0x4B, "K"}, {0x4C, "L"}, {0x4D, "M"}, {0x4E, "N"},
    {0x4F, "O"}, {0x50, "P"}, {0x51, "Q"}, {0x52, "R"}, {0x53, "S"}, {0x54, "T"}, {0x55, "U"},
    {0x56, "V"}, {0x57, "W"}, {0x58, "X"}, {0x59, "Y"}, {0x5A, "Z"},
    {0x60, "10key 0"}, {0x61, "10key 1"}, {0x62, "10key 2"}, {0x63, "10key 3"}, {0x64, "10key 4"},
    {0x65, "10key 5"}, {0x66, "10key 6"}, {0x67, "10key 7"}, {0x68, "10key 8"}, {0x69, "10key 9"},
    {0x6A, "10key *"}, {0x6B, "10key +"}, {0x6D, "10key -"}, {0x6E, "10key ."}, {0x6F, "10key /"},
    {0x70, "F1"}, {0x71, "F2"}, {0x72, "F3"}, {0x73, "F4"}, {0x74, "F5"},  {0x75, "F6"},
    {0x76, "F7"}, {0x77, "F8"}, {0x78, "F9"}, {0x79, "F10"}, {0x7A, "F11"}, {0x7B, "F12"},
};
// clang-format on

}  // namespace

// The table is static: the pointer stays valid for the whole run and must not be freed.
const CKeyName* HotkeyKeyNames(size_t& count) {
    count = std::size(kKeyNames);
    return kKeyNames;
}

int HotkeyKeyIndex(int32_t vKey) {
    for (size_t i = 0; i < std::size(kKeyNames); ++i)
        if (kKeyNames[i].vKey == vKey) return static_cast<int>(i);
    // Not found is -1 and not 0, because 0 is the index of the "(未設定)" entry.
    return -1;
}

const char* HotkeyKeyName(int32_t vKey) {
    int index = HotkeyKeyIndex(vKey);
    // An unlisted code such as 0x7C shows the first entry, "(未設定)", so that entry has to stay at
    // the top of the table.
    return kKeyNames[index < 0 ? 0 : index].name;
}

// The modifiers appear in this fixed order whatever their bit values: Ctrl and Shift with 0x41
// give "Ctrl+Shift+A".
std::string HotkeyText(int32_t modifiers, int32_t vKey) {
    std::string text;
    if (modifiers & kHotkeyCtrl) text += "Ctrl+";
    if (modifiers & kHotkeyAlt) text += "Alt+";
    if (modifiers & kHotkeyShift) text += "Shift+";
    if (modifiers & kHotkeyWin) text += "Win+";
    return text + HotkeyKeyName(vKey);
}

const char* ActionName(int n) {
    // A number out of range gives an empty string, so the result is never null.
    return n >= 0 && n < kActionCount ? kActionNames[n] : "";
}
