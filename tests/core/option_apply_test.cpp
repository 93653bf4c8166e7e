/*
 * Checks how the settings edited in the option sheet are taken over. ApplyOptions compares the
 * current settings with the edited copy, writes what differs to the profile, updates the current
 * ones and returns flags for what changed. CRecordingStore notes the order of the writes and still
 * stores the values, so both can be checked. Hotkeys take another path: they are copied and
 * reported, but not written here. HotkeyFailureMessage is tested separately, from a list of hotkey
 * indexes.
 */
#include "dialogs/option_apply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/memory_settings_store.h"
#include "settings/settings.h"

namespace {

// Remembers the order in which the values were written.
class CRecordingStore : public CMemorySettingsStore {
public:
    // Notes the key, then passes the call on, so GetInt can read the value afterwards. The key is
    // noted before the result is known, so a write that fails is listed too.
    bool WriteInt(const std::string& section, const std::string& key, int32_t value) override {
        written.push_back(key);
        return CMemorySettingsStore::WriteInt(section, key, value);
    }
    // Adds to the same list as WriteInt, which keeps the order between numbers and texts visible.
    bool WriteString(const std::string& section, const std::string& key, const std::string& value) override {
        written.push_back(key);
        return CMemorySettingsStore::WriteString(section, key, value);
    }
    // Grows over the life of the store. Clear it before a second ApplyOptions whose writes are to
    // be seen alone.
    std::vector<std::string> written;
};

TEST(ApplyOptions, NothingChangedWritesNothing) {
    CSettings current;
    CRecordingStore profile;
    // The same object is both the target and the edited copy, so no field can differ and any key
    // in the list would come from an unconditional write.
    const COptionEffects effects = ApplyOptions(current, profile, current);
    EXPECT_TRUE(profile.written.empty());
    EXPECT_FALSE(effects.comMarkChanged);
    EXPECT_FALSE(effects.hotkeysChanged);
    EXPECT_FALSE(effects.signalChanged);
}

TEST(ApplyOptions, EveryChangeIsWrittenInTheSheetsOrder) {
    CSettings current;
    // Starting from a copy makes the assignments below the only differences. Each has to differ
    // from the default, or its key would be missing from the expected list; insideDTP is set to 0
    // for that reason.
    CSettings edited = current;
    // Changed in the reverse order of applying, so the order seen is ours.
    edited.waveFile2 = "c.wav";
    edited.waveFile0 = "a.wav";
    edited.reserveTime = "0900/";
    edited.timeSignal = 1;
    edited.calendar = "%x";
    edited.timeStump = "%c";
    edited.now = "★";
    edited.rest = "残 @";
    edited.sortGap = 7;
    edited.sortAuto = 32836;
    edited.sortGrid = 1;
    edited.sortNew = 1;
    edited.insideDTP = 0;
    edited.ime = 1;
    edited.comMark = "##";
    edited.groupName3 = "趣味";
    edited.outPath = "C:\\Logs\\";
    edited.newY = 60;
    edited.gridSize = 8;
    CRecordingStore profile;
    const COptionEffects effects = ApplyOptions(current, profile, edited);
    const std::vector<std::string> order = {
        "GridSize", "NewY",       "OutPath",     "GroupName3", "ComMark",   "IME", "InsideDTP",
        "SortNew",  "SortGrid",   "SortAuto",    "SortGap",    "Rest",      "Now", "TimeStump",
        "Calendar", "TimeSignal", "ReserveTime", "WaveFile0",  "WaveFile2",
    };
    EXPECT_EQ(profile.written, order);
    // The flags are independent of each other: the mark and the time signal settings were edited,
    // the hotkeys were not.
    EXPECT_TRUE(effects.comMarkChanged);
    EXPECT_TRUE(effects.signalChanged);
    EXPECT_FALSE(effects.hotkeysChanged);
    // What was written is what the program now holds.
    EXPECT_EQ(current.sortAuto, 32836);
    // The arrange commands start at 32834, so 32836 is stored as 32836 - 32834 = 2.
    EXPECT_EQ(profile.GetInt("Sort", "SortAuto"), 2);  // stored as the mode, not the command
    EXPECT_EQ(profile.GetString("Common", "OutPath"), "C:\\Logs\\");
    EXPECT_EQ(current.comMark, "##");
}

// Changes 16 numbers and 21 texts and expects 37 keys. Numbers flip between zero and nonzero, so
// each differs whatever its default is. A setting added to the sheet belongs in one of the two
// loops and, at its place in the writing order, in the list.
TEST(ApplyOptions, EverySettingOfThePagesIsWrittenPageByPage) {
    CSettings current;
    CSettings edited = current;
    using S = CSettings;
    // Changed in the table's order, which is not the order of writing.
    for (int32_t S::*field : {&S::gridSize, &S::ime, &S::delConfirm, &S::recallTime, &S::newHand, &S::newX, &S::newY,
                              &S::editWndTop, &S::insideDTP, &S::sortNew, &S::sortMod, &S::sortDel, &S::sortGrid,
                              &S::sortAuto, &S::sortGap, &S::timeSignal})
        edited.*field = edited.*field == 0 ? 1 : 0;
    // Appending a character changes a text whether its default is empty or not, so the test need
    // not know the defaults.
    for (std::string S::*field :
         {&S::outPath, &S::groupName1, &S::groupName2, &S::groupName3,  &S::comMark,   &S::rest,       &S::pass,
          &S::today,   &S::restDate,   &S::passDate,   &S::restHour,    &S::passHour,  &S::restMinute, &S::passMinute,
          &S::now,     &S::timeStump,  &S::calendar,   &S::reserveTime, &S::waveFile0, &S::waveFile1,  &S::waveFile2})
        edited.*field += "+";
    CRecordingStore profile;
    ApplyOptions(current, profile, edited);
    const std::vector<std::string> order = {
        "GridSize",   "RecallTime",  "NewHand",   "NewX",       "NewY",       "OutPath",   "GroupName1", "GroupName2",
        "GroupName3", "ComMark",     "IME",       "DelConfirm", "EditWndTop", "InsideDTP", "SortNew",    "SortMod",
        "SortDel",    "SortGrid",    "SortAuto",  "SortGap",    "Rest",       "Pass",      "Today",      "RestMinute",
        "PassMinute", "RestDate",    "PassDate",  "RestHour",   "PassHour",   "Now",       "TimeStump",  "Calendar",
        "TimeSignal", "ReserveTime", "WaveFile0", "WaveFile1",  "WaveFile2",
    };
    // Comparing the whole list also catches a key that is written twice or not at all.
    EXPECT_EQ(profile.written, order);
}

// These fields differ between the two copies just as an edited option would. If ApplyOptions
// compared them as well, the older values of the sheet's copy would replace the newer ones: posX
// would drop from 300 back to its default, and the profile would get that too.
TEST(ApplyOptions, TheProgramsOwnSettingsAreLeftAsTheProgramHoldsThem) {
    // Changed while the sheet was open: by the tray, the editor, a new memo.
    CSettings current;
    current.taskIcon = 3;
    current.displayGrp = 2;
    current.editWndRect = CRect{10, 20, 410, 320};
    current.outFile = "D:\\memo.txt";
    current.runPath = "D:\\run.exe";
    current.wavPath = "D:\\a.wav";
    current.bmpPath = "D:\\a.bmp";
    current.posX = 300;
    current.posY = 400;
    const CSettings edited;  // the copy the sheet was opened with
    CRecordingStore profile;
    const COptionEffects effects = ApplyOptions(current, profile, edited);
    EXPECT_TRUE(profile.written.empty());
    EXPECT_FALSE(effects.comMarkChanged || effects.hotkeysChanged || effects.signalChanged);
    EXPECT_EQ(current.taskIcon, 3);
    EXPECT_EQ(current.displayGrp, 2);
    EXPECT_EQ(current.editWndRect, (CRect{10, 20, 410, 320}));
    EXPECT_EQ(current.outFile, "D:\\memo.txt");
    EXPECT_EQ(current.runPath, "D:\\run.exe");
    EXPECT_EQ(current.wavPath, "D:\\a.wav");
    EXPECT_EQ(current.bmpPath, "D:\\a.bmp");
    EXPECT_EQ(current.posX, 300);
    EXPECT_EQ(current.posY, 400);
}

// The fields are assigned in exactly the reverse of the expected order, so the result cannot come
// from the order of the edits. After Pass and Today come the pairs for minute, date and hour, each
// with Rest before Pass.
TEST(ApplyOptions, FormatsGoInTheirOwnOrder) {
    CSettings current;
    CSettings edited = current;
    edited.passHour = "1";
    edited.restHour = "2";
    edited.passDate = "3";
    edited.restDate = "4";
    edited.passMinute = "5";
    edited.restMinute = "6";
    edited.today = "7";
    edited.pass = "8";
    CRecordingStore profile;
    ApplyOptions(current, profile, edited);
    EXPECT_EQ(profile.written, (std::vector<std::string>{"Pass", "Today", "RestMinute", "PassMinute", "RestDate",
                                                         "PassDate", "RestHour", "PassHour"}));
}

// The two names differ only in the case of one letter. A comparison that ignored case would find
// them equal and lose the edit.
TEST(ApplyOptions, TextsAreComparedByteForByte) {
    CSettings current;
    current.groupName1 = "Work";
    CSettings edited = current;
    edited.groupName1 = "work";
    CRecordingStore profile;
    ApplyOptions(current, profile, edited);
    EXPECT_EQ(profile.written, (std::vector<std::string>{"GroupName1"}));
}

TEST(ApplyOptions, ChangedHotkeysAreTakenOverForRegistering) {
    CSettings current;
    // Set before the copy is made, so slot 1 is equal on both sides and slot 3 is the only
    // difference. The last check shows that slot 1 survives the takeover.
    current.hotkeys[1] = CHotkey{2, 'C'};
    CSettings edited = current;
    edited.hotkeys[3] = CHotkey{6, 'A'};
    CRecordingStore profile;
    const COptionEffects effects = ApplyOptions(current, profile, edited);
    EXPECT_TRUE(effects.hotkeysChanged);
    // Storing all sixteen belongs to registering them again.
    EXPECT_TRUE(profile.written.empty());
    // The new key must already be in current when ApplyOptions returns, because registering comes
    // afterwards and needs the new values.
    EXPECT_EQ(current.hotkeys[3].modifiers, 6);
    EXPECT_EQ(current.hotkeys[3].vKey, 'A');
    EXPECT_EQ(current.hotkeys[1].vKey, 'C');
}

TEST(ApplyOptions, SortGridIsStoredAsZeroOrOne) {
    CSettings current;
    current.sortGrid = 0;
    CSettings edited = current;
    edited.sortGrid = 1;
    CRecordingStore profile;
    ApplyOptions(current, profile, edited);
    EXPECT_EQ(profile.GetInt("Sort", "SortGrid"), 1);
    // A stored value outside 0 and 1 is put right when the page says 1.
    current.sortGrid = 5;
    // Without this the key from the first call would still be in the list and SortGrid would
    // appear twice.
    profile.written.clear();
    // Both 5 and 1 count as switched on, so comparing them as booleans would find no change and
    // leave the 5 in place. They have to be compared as numbers.
    ApplyOptions(current, profile, edited);
    EXPECT_EQ(profile.written, (std::vector<std::string>{"SortGrid"}));
    EXPECT_EQ(current.sortGrid, 1);
}

// An index selects both the key from settings.hotkeys and the name of the action. An empty list
// gives an empty text, so a caller can tell that there is nothing to report.
TEST(HotkeyFailureMessage, NamesEachKeyAndAction) {
    CSettings settings;
    settings.hotkeys[0] = CHotkey{6, 'A'};
    settings.hotkeys[5] = CHotkey{1, 0x60};
    EXPECT_EQ(HotkeyFailureMessage({}, settings), "");
    const std::string text = HotkeyFailureMessage({0, 5}, settings);
    // Modifiers 6 are Ctrl (2) plus Shift (4), 1 is Alt, and key 0x60 is the 0 of the numeric
    // keypad. The newline in the searched text checks that each entry starts a line of its own.
    EXPECT_NE(text.find("\nCtrl+Shift+A（新規 - テキスト入力）"), std::string::npos) << text;
    EXPECT_NE(text.find("\nAlt+10key 0（全メモのアクティブ化）"), std::string::npos) << text;
}

}  // namespace
