/*
 * Checks the rules behind the option sheet as plain functions on values, with no window open. They
 * tidy typed text, fill in defaults, find where a browser starts, and translate between list
 * positions, check boxes and stored numbers. Some return their result, while NormalizeCommonPage,
 * ToggleNewSize and ChooseHotkeyAction change what they are given, so the order of calls within a
 * test matters.
 */
#include "dialogs/option_rules.h"

#include <gtest/gtest.h>

#include "settings/settings.h"

namespace {

using namespace options;

// Trailing blanks go first, then a backslash is added if none is there. What is empty after
// trimming stays empty, because a lone backslash would mean the root of the drive.
TEST(OptionRules, OutPathGetsOneTrailingBackslash) {
    struct {
        const char* typed;
        const char* stored;
    } rows[] = {
        {"C:\\Logs", "C:\\Logs\\"},
        {"C:\\Logs\\", "C:\\Logs\\"},
        {"C:\\Logs  \t", "C:\\Logs\\"},
        {"", ""},
        {"   ", ""},
        {"C:\\", "C:\\"},
        // 表 ends in the byte 0x5C, which is no backslash there.
        {"C:\\表", "C:\\表\\"},
        {"C:\\表\\", "C:\\表\\"},
    };
    for (const auto& row : rows) EXPECT_EQ(NormalizeOutPath(row.typed), row.stored) << row.typed;
}

// Blanks are trimmed before the test for empty, so a name of a space and a tab gets its default as
// well.
TEST(OptionRules, EmptyNamesAndMarkGetTheirDefaults) {
    CSettings values;
    values.groupName1 = "仕事  ";
    values.groupName2 = "";
    values.groupName3 = " \t";
    values.comMark = "";
    values.outPath = "D:\\out";
    NormalizeCommonPage(values);
    EXPECT_EQ(values.groupName1, "仕事");
    EXPECT_EQ(values.groupName2, "グループ &2");
    EXPECT_EQ(values.groupName3, "グループ &3");
    EXPECT_EQ(values.comMark, "\\\\\\");
    EXPECT_EQ(values.outPath, "D:\\out\\");

    values.comMark = "## ";
    NormalizeCommonPage(values);
    EXPECT_EQ(values.comMark, "##");
}

// Switching off sets both numbers to 0. Switching on fills in only a number that is 0, which is
// why the width becomes 200 while the height stays 120.
TEST(OptionRules, NewSizeCheckBox) {
    int32_t width = 300, height = 80;
    ToggleNewSize(false, width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    ToggleNewSize(true, width, height);
    EXPECT_EQ(width, 200);
    EXPECT_EQ(height, 50);
    // A size typed while it was on is kept when it is switched on again.
    width = 0;
    height = 120;
    ToggleNewSize(true, width, height);
    EXPECT_EQ(width, 200);
    EXPECT_EQ(height, 120);
}

// The browser gets the folder without its trailing backslash, except for a drive root, since "C:"
// alone means the current folder on that drive. OutPathOfFolder puts the backslash back, once.
TEST(OptionRules, FolderBrowser) {
    EXPECT_EQ(FolderBrowseStart("C:\\Logs\\"), "C:\\Logs");
    EXPECT_EQ(FolderBrowseStart("C:\\"), "C:\\");
    EXPECT_EQ(FolderBrowseStart(""), "");
    EXPECT_EQ(FolderBrowseStart("C:\\表"), "C:\\表");
    EXPECT_EQ(OutPathOfFolder("C:\\Logs"), "C:\\Logs\\");
    EXPECT_EQ(OutPathOfFolder("C:\\"), "C:\\");
    EXPECT_EQ(OutPathOfFolder("C:"), "C:\\");
    EXPECT_EQ(OutPathOfFolder("D:\\表"), "D:\\表\\");
}

// The path is split after its last backslash, which stays with the folder. An empty field falls
// back to the second argument; a bare file name does not and gives an empty folder.
TEST(OptionRules, WaveBrowserStartsInTheFieldsFolder) {
    CFileBrowseStart start = WaveBrowseStart("C:\\Sounds\\chime.wav", "C:\\Tacknote\\");
    EXPECT_EQ(start.folder, "C:\\Sounds\\");
    EXPECT_EQ(start.fileName, "chime.wav");
    start = WaveBrowseStart("", "C:\\Tacknote\\");
    EXPECT_EQ(start.folder, "C:\\Tacknote\\");
    EXPECT_EQ(start.fileName, "");
    // A 0x5C trail byte is no separator.
    start = WaveBrowseStart("C:\\音\\表.wav", "C:\\Tacknote\\");
    EXPECT_EQ(start.folder, "C:\\音\\");
    EXPECT_EQ(start.fileName, "表.wav");
    start = WaveBrowseStart("chime.wav", "C:\\Tacknote\\");
    EXPECT_EQ(start.folder, "");
    EXPECT_EQ(start.fileName, "chime.wav");
}

TEST(OptionRules, ChoosingAnActionSelectsItsKey) {
    CHotkeys table;
    table[2] = CHotkey{2, 'B'};
    table[5] = CHotkey{2, 0x91};  // Scroll Lock: not offered
    size_t count = 0;
    const CKeyName* names = HotkeyKeyNames(count);
    const int b = ChooseHotkeyAction(table, 2);
    // A result of -1 means no position in the list, so it has to be ruled out before names is
    // indexed.
    ASSERT_GE(b, 0);
    EXPECT_EQ(names[b].vKey, 'B');
    EXPECT_EQ(table[2].vKey, 'B');
    // The code the list lacks becomes 0 and "(未設定)" is what shows.
    const int unset = ChooseHotkeyAction(table, 5);
    EXPECT_STREQ(names[unset].name, "(未設定)");
    // Only the key code is cleared in the table; the modifiers keep their value of 2.
    EXPECT_EQ(table[5].vKey, 0);
    EXPECT_EQ(table[5].modifiers, 2);
    EXPECT_EQ(ChooseHotkeyAction(table, 8), -1);
}

// Each check box adds a bit of its own: the first gives 1, the second and third together 2 + 4 =
// 6, and all four 15.
TEST(OptionRules, ModifierChecks) {
    EXPECT_EQ(ModifiersOfChecks(false, false, false, false), 0);
    EXPECT_EQ(ModifiersOfChecks(true, false, false, false), 1);
    EXPECT_EQ(ModifiersOfChecks(false, true, true, false), 6);
    EXPECT_EQ(ModifiersOfChecks(true, true, true, true), 15);
}

TEST(OptionRules, ArrangeModeList) {
    EXPECT_EQ(ArrangeModeIndex(32834), 0);
    EXPECT_EQ(ArrangeModeIndex(32837), 3);
    EXPECT_EQ(ArrangeModeIndex(32838), -1);
    EXPECT_EQ(ArrangeModeIndex(32833), -1);
    // The smallest 32-bit number would overflow if 32834 were subtracted before the range check.
    // It is written as a difference because 2147483648 does not fit an int.
    EXPECT_EQ(ArrangeModeIndex(-2147483647 - 1), -1);
    EXPECT_EQ(ArrangeModeOfIndex(2), 32836);
}

TEST(OptionRules, FormatPreview) {
    const CSettings values;
    // A fixed time keeps the result independent of the clock, and 9:05 shows that hour and minute
    // are padded to two digits.
    const CDateTime now = CDateTime::FromParts(2026, 12, 18, 9, 5, 0);
    EXPECT_EQ(FormatPreview("%Y/%m/%d %H:%M", now, values), "2026/12/18 09:05");
    EXPECT_EQ(FormatPreview("%#m/%#d", now, values), "12/18");
    EXPECT_EQ(FormatPreview("", now, values), "");
}

}  // namespace
