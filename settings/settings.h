// Every user setting of the program: the one table of sections, keys,
// types, defaults and the options page that edits each (which OK on the
// options sheet walks), the typed values loaded from a store, and
// write-through setters. Stored values are kept as read; the Effective...
// accessors give the values safe to use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/geometry.h"
#include "settings/hotkey.h"
#include "settings/sheet_use.h"

class ISettingsStore;
struct CSettingDef;

// The numbers the options sheet accepts. EffectiveGridSize keeps a stored
// grid size at kGridSizeMin or more, EffectiveRecallTime a stored reminder
// time within its range.
constexpr int32_t kGridSizeMin = 1;  // pixels
constexpr int32_t kGridSizeMax = 20;
constexpr int32_t kRecallTimeMin = 1;  // minutes, less than a day
constexpr int32_t kRecallTimeMax = 1439;
constexpr int32_t kSortGapMin = 0;  // pixels
constexpr int32_t kSortGapMax = 20;

class CSettings {
public:
    CSettings();  // every setting at its default

    // Section "Common".
    int32_t taskIcon;   // tray-click action: command ID_ACTION_FIRST + value
    CRect editWndRect;  // stored as "left top right bottom"; empty = none
    std::string outFile;
    int32_t displayGrp;  // 0 all, 1 secret, 2..4 group 1..3 (settings/display_group.h)
    int32_t gridSize;
    int32_t ime;
    int32_t delConfirm;
    std::string outPath;
    std::string runPath;
    std::string wavPath;
    std::string bmpPath;
    int32_t recallTime;  // minutes
    int32_t newHand;
    int32_t newX;
    int32_t newY;
    int32_t posX;
    int32_t posY;
    int32_t editWndTop;
    int32_t insideDTP;
    std::string groupName1;
    std::string groupName2;
    std::string groupName3;
    std::string comMark;

    // Section "Sort".
    int32_t sortNew;
    int32_t sortMod;
    int32_t sortDel;
    int32_t sortGrid;
    int32_t sortAuto;  // held as a command id, ID_ARRANGE_POS_LEFT + stored value
    int32_t sortGap;

    // Section "Format": countdown wording ("@" days, "#" hours, "$"
    // minutes), the editor's timestamp and calendar formats.
    std::string rest;
    std::string pass;
    std::string today;
    std::string restDate;
    std::string passDate;
    std::string restHour;
    std::string passHour;
    std::string restMinute;
    std::string passMinute;
    std::string now;
    std::string timeStump;  // an empty stored value reads as the default
    std::string calendar;   // likewise

    // Section "Alarm".
    int32_t timeSignal;
    std::string reserveTime;
    std::string waveFile0;
    std::string waveFile1;
    std::string waveFile2;

    // Section "HotKey": "Flag"n and "VKey"n are the modifiers and the key
    // of action n.
    CHotkeys hotkeys;

    CHotkey Hotkey(int action) const;  // none for an action outside 0..7

    // Values made safe for use; the stored ones stay as they are.
    int32_t EffectiveGridSize() const;            // at least kGridSizeMin
    int32_t EffectiveRecallTime() const;          // kRecallTimeMin ... kRecallTimeMax
    const std::string& EffectiveComMark() const;  // the default when empty

    // Write-through setters: change the value in memory and store it at
    // once. False when field is not a setting or the store failed; the
    // value in memory is changed in either case.
    bool Set(ISettingsStore& store, int32_t CSettings::*field, int32_t value);
    bool Set(ISettingsStore& store, std::string CSettings::*field, const std::string& value);
    bool Set(ISettingsStore& store, CRect CSettings::*field, const CRect& value);
    // An integer setting of the table, a hotkey's part too.
    bool Set(ISettingsStore& store, const CSettingDef& def, int32_t value);
    bool SetHotkey(ISettingsStore& store, int action, const CHotkey& hotkey);  // false outside 0..7
};

enum class ESettingKind { integer, text, rectangle };

struct CSettingDef {
    const char* section = "";
    const char* key = "";
    ESettingKind kind = ESettingKind::integer;
    int32_t intDefault = 0;                  // stored form
    const char* textDefault = "";            // texts; rectangles are stored as text
    int32_t memoryOffset = 0;                // integers: in memory = stored + offset
    bool emptyIsDefault = false;             // texts: an empty stored value reads as the default
    int32_t CSettings::*intField = nullptr;  // integers other than the hotkeys' parts
    std::string CSettings::*textField = nullptr;
    CRect CSettings::*rectField = nullptr;
    int hotkeyAction = -1;  // a hotkey's modifiers or key: hotkeys[hotkeyAction].*hotkeyPart
    int32_t CHotkey::*hotkeyPart = nullptr;
    CSheetUse sheet;

    // Where an integer setting is held in s.
    int32_t& IntIn(CSettings& s) const;
    int32_t IntIn(const CSettings& s) const;
};

// The table, in load order: Common, Sort, Format, Alarm, HotKey. OK on the
// options sheet writes the changes page by page, each page's in the
// table's order.
const CSettingDef* SettingsTable(size_t& count);
const CSettingDef* FindSetting(const std::string& section, const std::string& key);
// The entry of a field; null for a field that is no setting.
const CSettingDef* FindSetting(int32_t CSettings::*field);
const CSettingDef* FindSetting(std::string CSettings::*field);

// Reads every setting; a missing value gives its default.
CSettings LoadSettings(const ISettingsStore& store);

// "10 20 410 320" to a rectangle; anything but exactly four integers
// separated by blanks gives the empty rectangle.
CRect ParseRectText(const std::string& text);
std::string RectText(const CRect& r);
