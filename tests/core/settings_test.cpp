/*
 * Checks the settings table, loading from a store, writing back, and the limits applied when a
 * value is used. AllSettings() is a second list of keys, defaults and member pointers, and several
 * tests walk it to compare the table, the loaded CSettings and the store. IntOf() and SetInt() let
 * plain integers and the parts of a hotkey pass through the same loops. EditWndRect and SortAuto
 * are converted between store and memory, so they stay out of that list and have checks of their
 * own. A memory store stands behind the tests, and one with failing writes ends the file.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <set>

#include "settings/display_group.h"
#include "settings/memory_settings_store.h"

namespace {

using S = CSettings;

// Every setting as the program documents it, written out independently of
// the table under test.
struct Expected {
    const char* section;
    const char* key;
    bool isText;
    int32_t intDefault;
    const char* textDefault;
    // Null for texts and for hotkey parts. IntOf() and SetInt() take a null here to mean that the
    // hotkey members below apply.
    int32_t S::*intField;
    std::string S::*textField;
    // An index into CSettings::hotkeys, or -1 for a setting that is not a hotkey part.
    int hotkeyAction;
    int32_t CHotkey::*hotkeyPart;
};

Expected I(const char* section, const char* key, int32_t def, int32_t S::*field) {
    return Expected{section, key, false, def, nullptr, field, nullptr, -1, nullptr};
}
Expected T(const char* section, const char* key, const char* def, std::string S::*field) {
    return Expected{section, key, true, 0, def, nullptr, field, -1, nullptr};
}
// A hotkey's modifiers ("Flag"n) or key ("VKey"n), 0 by default.
Expected H(const char* key, int action, int32_t CHotkey::*part) {
    return Expected{"HotKey", key, false, 0, nullptr, nullptr, nullptr, action, part};
}

// Must not be called for a text entry: its intField is null and its hotkeyAction is -1, so the
// array would be indexed out of range.
int32_t IntOf(const Expected& e, const CSettings& s) {
    return e.intField ? s.*e.intField : s.hotkeys[e.hotkeyAction].*e.hotkeyPart;
}

// Returns what the settings object reports about the write. A hotkey is set as a whole, so the
// current one is copied and one part replaced. That way setting "VKey3" keeps the modifiers that
// "Flag3" set just before.
bool SetInt(const Expected& e, CSettings& s, CMemorySettingsStore& store, int32_t value) {
    if (e.intField) return s.Set(store, e.intField, value);
    CHotkey hotkey = s.hotkeys[e.hotkeyAction];
    hotkey.*e.hotkeyPart = value;
    return s.SetHotkey(store, e.hotkeyAction, hotkey);
}

const std::vector<Expected>& AllSettings() {
    // Built once and shared by the tests. ChangedValuesRoundTrip derives its values from the
    // position in this list, so both of its loops must walk it in the same order.
    static const std::vector<Expected> all = {
        I("Common", "TaskIcon", 0, &S::taskIcon),
        T("Common", "OutFile", "MemoOut.txt", &S::outFile),
        I("Common", "DisplayGrp", 0, &S::displayGrp),
        I("Common", "GridSize", 6, &S::gridSize),
        I("Common", "IME", 0, &S::ime),
        I("Common", "DelConfirm", 0, &S::delConfirm),
        T("Common", "OutPath", "", &S::outPath),
        T("Common", "RunPath", "", &S::runPath),
        T("Common", "WavPath", "", &S::wavPath),
        T("Common", "BmpPath", "", &S::bmpPath),
        I("Common", "RecallTime", 5, &S::recallTime),
        I("Common", "NewHand", 1, &S::newHand),
        I("Common", "NewX", 200, &S::newX),
        I("Common", "NewY", 50, &S::newY),
        I("Common", "PosX", 80, &S::posX),
        I("Common", "PosY", 80, &S::posY),
        I("Common", "EditWndTop", 1, &S::editWndTop),
        I("Common", "InsideDTP", 1, &S::insideDTP),
        T("Common", "GroupName1", "グループ &1", &S::groupName1),
        T("Common", "GroupName2", "グループ &2", &S::groupName2),
        T("Common", "GroupName3", "グループ &3", &S::groupName3),
        T("Common", "ComMark", "\x5C\x5C\x5C", &S::comMark),
        I("Sort", "SortNew", 0, &S::sortNew),
        I("Sort", "SortMod", 0, &S::sortMod),
        I("Sort", "SortDel", 0, &S::sortDel),
        I("Sort", "SortGrid", 0, &S::sortGrid),
        I("Sort", "SortGap", 4, &S::sortGap),
        T("Format", "Rest", "あと @日", &S::rest),
        T("Format", "Pass", "@日経過", &S::pass),
        T("Format", "Today", "当日", &S::today),
        T("Format", "RestDate", "あと @日と #時間", &S::restDate),
        T("Format", "PassDate", "@日と #時間経過", &S::passDate),
        T("Format", "RestHour", "あと #時間 $分", &S::restHour),
        T("Format", "PassHour", "#時間 $分経過", &S::passHour),
        T("Format", "RestMinute", "あと $分", &S::restMinute),
        T("Format", "PassMinute", "$分経過", &S::passMinute),
        T("Format", "Now", "指定時刻", &S::now),
        T("Format", "TimeStump", "%Y/%m/%d %a %H:%M", &S::timeStump),
        T("Format", "Calendar", "%#m/%#d %v", &S::calendar),
        I("Alarm", "TimeSignal", 0, &S::timeSignal),
        T("Alarm", "ReserveTime", "", &S::reserveTime),
        T("Alarm", "WaveFile0", "", &S::waveFile0),
        T("Alarm", "WaveFile1", "", &S::waveFile1),
        T("Alarm", "WaveFile2", "", &S::waveFile2),
        H("Flag0", 0, &CHotkey::modifiers),
        H("VKey0", 0, &CHotkey::vKey),
        H("Flag1", 1, &CHotkey::modifiers),
        H("VKey1", 1, &CHotkey::vKey),
        H("Flag2", 2, &CHotkey::modifiers),
        H("VKey2", 2, &CHotkey::vKey),
        H("Flag3", 3, &CHotkey::modifiers),
        H("VKey3", 3, &CHotkey::vKey),
        H("Flag4", 4, &CHotkey::modifiers),
        H("VKey4", 4, &CHotkey::vKey),
        H("Flag5", 5, &CHotkey::modifiers),
        H("VKey5", 5, &CHotkey::vKey),
        H("Flag6", 6, &CHotkey::modifiers),
        H("VKey6", 6, &CHotkey::vKey),
        H("Flag7", 7, &CHotkey::modifiers),
        H("VKey7", 7, &CHotkey::vKey),
    };
    return all;
}

TEST(Settings, TableHoldsEverySetting) {
    size_t count = 0;
    const CSettingDef* table = SettingsTable(count);
    // The plain settings above plus "EditWndRect" and "SortAuto".
    EXPECT_EQ(count, AllSettings().size() + 2);
    // A pair of section and key that occurs twice would collapse in the set and make it smaller
    // than the table.
    std::set<std::string> names;
    for (size_t i = 0; i < count; ++i) names.insert(std::string(table[i].section) + "/" + table[i].key);
    EXPECT_EQ(names.size(), count);
    for (const Expected& e : AllSettings()) {
        const CSettingDef* def = FindSetting(e.section, e.key);
        // Stops the test here, because the lines below read through the pointer.
        ASSERT_NE(def, nullptr) << e.key;
        EXPECT_EQ(def->kind, e.isText ? ESettingKind::text : ESettingKind::integer) << e.key;
        if (e.isText)
            EXPECT_STREQ(def->textDefault, e.textDefault) << e.key;
        else
            EXPECT_EQ(def->intDefault, e.intDefault) << e.key;
    }
    EXPECT_EQ(FindSetting("Common", "EditWndRect")->kind, ESettingKind::rectangle);
    // The table holds the default in its stored form, 0. Loading turns it into 32834.
    EXPECT_EQ(FindSetting("Sort", "SortAuto")->intDefault, 0);
    EXPECT_EQ(FindSetting("Common", "Nothing"), nullptr);
    // Sections load in the order Common, Sort, Format, Alarm, HotKey.
    const char* order[] = {"Common", "Sort", "Format", "Alarm", "HotKey"};
    // The position in the order moves forward and never back. A row of an earlier section after a
    // later one runs it up to 5, and the assertion fails.
    size_t section = 0;
    for (size_t i = 0; i < count; ++i) {
        while (section < 5 && std::string(table[i].section) != order[section]) ++section;
        ASSERT_LT(section, 5u) << table[i].key << " out of order";
    }
}

TEST(Settings, EmptyStoreGivesTheDefaults) {
    CMemorySettingsStore store;
    const CSettings s = LoadSettings(store);
    for (const Expected& e : AllSettings()) {
        if (e.isText)
            EXPECT_EQ(s.*e.textField, e.textDefault) << e.key;
        else
            EXPECT_EQ(IntOf(e, s), e.intDefault) << e.key;
    }
    EXPECT_EQ(s.editWndRect, CRect{});
    // The stored 0 appears in memory as 32834, so the loaded value is the stored one plus 32834.
    EXPECT_EQ(s.sortAuto, 32834);
    EXPECT_EQ(store.ValueCount(), 0u);  // loading writes nothing
    // The constructor gives the same values.
    const CSettings constructed;
    EXPECT_EQ(constructed.gridSize, 6);
    EXPECT_EQ(constructed.comMark, "\x5C\x5C\x5C");
    EXPECT_EQ(constructed.sortAuto, 32834);
}

TEST(Settings, ChangedValuesRoundTrip) {
    CMemorySettingsStore store;
    CSettings s = LoadSettings(store);
    // Counts the entries to give each integer a value of its own, 1001, 1002 and so on. Two keys
    // bound to the same field would then show up as a wrong value after reloading.
    int n = 0;
    for (const Expected& e : AllSettings()) {
        ++n;
        if (e.isText) {
            // Unique through the key, and it begins with a character outside ASCII, so the text
            // has to survive the store unchanged.
            const std::string value = std::string("表") + e.key;
            EXPECT_TRUE(s.Set(store, e.textField, value)) << e.key;
            EXPECT_EQ(store.GetString(e.section, e.key), value) << e.key;
        } else {
            EXPECT_TRUE(SetInt(e, s, store, 1000 + n)) << e.key;
            EXPECT_EQ(store.GetInt(e.section, e.key), 1000 + n) << e.key;
        }
    }
    const CSettings reloaded = LoadSettings(store);
    // Starts again from 0 so that each entry is compared with the number it was given in the first
    // loop.
    n = 0;
    for (const Expected& e : AllSettings()) {
        ++n;
        if (e.isText)
            EXPECT_EQ(reloaded.*e.textField, std::string("表") + e.key) << e.key;
        else
            EXPECT_EQ(IntOf(e, reloaded), 1000 + n) << e.key;
    }
}

TEST(Settings, NegativePositionsSurviveTheDwordForm) {
    CMemorySettingsStore store;
    CSettings s;
    s.Set(store, &S::posX, -120);
    // The lowest 32-bit value, where a loss of sign or range on the way through the store would
    // show.
    s.Set(store, &S::posY, INT32_MIN);
    const CSettings reloaded = LoadSettings(store);
    EXPECT_EQ(reloaded.posX, -120);
    EXPECT_EQ(reloaded.posY, INT32_MIN);
}

TEST(Settings, LoadTimeConversions) {
    CMemorySettingsStore store;
    store.WriteInt("Sort", "SortAuto", 3);
    store.WriteString("Format", "TimeStump", "");
    store.WriteString("Format", "Calendar", "");
    store.WriteString("Common", "GroupName2", "");
    store.WriteString("Common", "ComMark", "");
    store.WriteString("Common", "GridSize", "8");  // the wrong type counts as missing
    CSettings s = LoadSettings(store);
    // 3 + 32834 = 32837.
    EXPECT_EQ(s.sortAuto, 32837);
    // The two date formats replace an empty stored text with their default, unlike the group name
    // and mark below.
    EXPECT_EQ(s.timeStump, "%Y/%m/%d %a %H:%M");
    EXPECT_EQ(s.calendar, "%#m/%#d %v");
    EXPECT_EQ(s.groupName2, "");  // only a missing value takes the default
    EXPECT_EQ(s.comMark, "");
    EXPECT_EQ(s.gridSize, 6);

    // Written back in the stored form.
    s.Set(store, &S::sortAuto, 32836);
    // The offset comes off again on writing: 32836 - 32834 = 2.
    EXPECT_EQ(store.GetInt("Sort", "SortAuto"), 2);
    EXPECT_EQ(s.sortAuto, 32836);
    s.Set(store, &S::timeStump, "");
    // The store keeps the empty text as given, while the field in memory takes the default, the
    // same result as loading it would give.
    EXPECT_EQ(store.GetString("Format", "TimeStump"), "");
    EXPECT_EQ(s.timeStump, "%Y/%m/%d %a %H:%M");
}

TEST(Settings, EditorRectangle) {
    struct Case {
        const char* text;
        CRect expected;
    } cases[] = {
        {"10 20 410 320", {10, 20, 410, 320}},
        {" -10  -20\t410 320 ", {-10, -20, 410, 320}},
        {"-2147483648 0 2147483647 1", {INT32_MIN, 0, INT32_MAX, 1}},
        {"", {}},
        {"10 20 410", {}},
        {"10 20 410 320 5", {}},
        {"a b c d", {}},
        {"10,20,410,320", {}},
        {"10 20 410 320x", {}},
        {"10 20 - 320", {}},
        {"2147483648 0 0 0", {}},
        {"99999999999999999999 0 0 0", {}},
    };
    // A text is accepted as a whole or gives an empty rectangle. It needs exactly four decimal
    // numbers separated by blanks or tabs. Three or five numbers, commas, a trailing letter or a
    // lone minus sign are refused, and so is 2147483648, one above the 32-bit maximum.
    for (const Case& c : cases) {
        CMemorySettingsStore store;
        store.WriteString("Common", "EditWndRect", c.text);
        EXPECT_EQ(LoadSettings(store).editWndRect, c.expected) << c.text;
        // The parser called directly must agree with what loading gives for the same text.
        EXPECT_EQ(ParseRectText(c.text), c.expected) << c.text;
    }
    CMemorySettingsStore store;
    CSettings s;
    s.Set(store, &S::editWndRect, CRect{-5, 6, 700, 800});
    // Written with single blanks between the numbers, a form the parser reads back, as the next
    // line shows.
    EXPECT_EQ(store.GetString("Common", "EditWndRect"), "-5 6 700 800");
    EXPECT_EQ(LoadSettings(store).editWndRect, (CRect{-5, 6, 700, 800}));
}

TEST(Settings, EffectiveValuesLeaveTheStoredOnes) {
    struct Case {
        // The value written to the three settings, then what each is expected to give in use. For
        // 1440 the grid size stays 1440, the recall time is held at 1439, and the group falls back
        // to 0. For -5 the first two rise to 1 and the group is 0.
        int32_t stored, grid, recall, group;
    } cases[] = {
        {0, 1, 1, 0}, {-5, 1, 1, 0},         {3, 3, 3, 3},          {4, 4, 4, 4},
        {5, 5, 5, 0}, {1439, 1439, 1439, 0}, {1440, 1440, 1439, 0}, {INT32_MIN, 1, 1, 0},
    };
    for (const Case& c : cases) {
        CMemorySettingsStore store;
        store.WriteInt("Common", "GridSize", c.stored);
        store.WriteInt("Common", "RecallTime", c.stored);
        store.WriteInt("Common", "DisplayGrp", c.stored);
        const CSettings s = LoadSettings(store);
        EXPECT_EQ(s.EffectiveGridSize(), c.grid) << c.stored;
        EXPECT_EQ(s.EffectiveRecallTime(), c.recall) << c.stored;
        EXPECT_EQ(DisplayGroupIndex(s.displayGrp), c.group) << c.stored;
        // The limits apply to the returned values alone. The fields keep what was stored, even
        // when it is out of range.
        EXPECT_EQ(s.gridSize, c.stored);
        EXPECT_EQ(s.recallTime, c.stored);
        EXPECT_EQ(s.displayGrp, c.stored);
    }
    CSettings s;
    s.comMark = "";
    // Loading leaves an empty mark empty, so the fallback to the default happens here, at the time
    // of use.
    EXPECT_EQ(s.EffectiveComMark(), "\x5C\x5C\x5C");
    s.comMark = "#";
    EXPECT_EQ(s.EffectiveComMark(), "#");
}

TEST(Settings, HotKeys) {
    CMemorySettingsStore store;
    CSettings s;
    EXPECT_TRUE(s.SetHotkey(store, 3, CHotkey{2, 0x41}));
    EXPECT_TRUE(s.SetHotkey(store, 7, CHotkey{9, 0x7B}));
    // Actions run from 0 to 7, so 8 is refused.
    EXPECT_FALSE(s.SetHotkey(store, 8, CHotkey{1, 1}));
    EXPECT_EQ(store.GetInt("HotKey", "Flag3"), 2);
    EXPECT_EQ(store.GetInt("HotKey", "VKey3"), 0x41);
    const CSettings reloaded = LoadSettings(store);
    // Actions that were not set must still be empty after reloading, which shows that a write to
    // one does not reach its neighbours.
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(reloaded.Hotkey(n).modifiers, n == 3 ? 2 : n == 7 ? 9 : 0) << n;
        EXPECT_EQ(reloaded.Hotkey(n).vKey, n == 3 ? 0x41 : n == 7 ? 0x7B : 0) << n;
        EXPECT_EQ(reloaded.Hotkey(n), reloaded.hotkeys[n]) << n;
    }
    // An action outside the range gives an empty hotkey, so a caller need not check the index
    // first.
    EXPECT_EQ(reloaded.Hotkey(-1), CHotkey{});
    EXPECT_EQ(reloaded.Hotkey(8), CHotkey{});
}

// A store whose writes fail: the value in memory still changes.
class CFailingStore : public CMemorySettingsStore {
public:
    // Overrides the integer write alone, which is the one that setting gridSize goes through.
    bool WriteInt(const std::string&, const std::string&, int32_t) override { return false; }
};

TEST(Settings, FailedWriteKeepsTheNewValue) {
    CFailingStore store;
    CSettings s;
    // The result reports the failed write, but the new value is not rolled back, so memory and
    // store differ from here on.
    EXPECT_FALSE(s.Set(store, &S::gridSize, 9));
    EXPECT_EQ(s.gridSize, 9);
}

}  // namespace
