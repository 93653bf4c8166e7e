// The options sheet on the real program: every page's values through to
// the registry, the checks that keep the sheet open, the tidied texts,
// Cancel, and what a change does to the running program (memos laid out
// again, hotkeys registered again, the chime timer).
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <map>

#include "data_fixtures.h"
#include "dialog_kit.h"
#include "editor_kit.h"
#include "file_dialog.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_test.h"
#include "resource.h"
#include "screenshots.h"
#include "timer_probe.h"
#include "memo_windows.h"
#include "window_order.h"

namespace {

// Operates the options sheet of the running program through its controls and compares the outcome
// with the registry and with the program's behaviour. A test stores any starting values, starts
// the program, opens the sheet with OpenSheet, turns to a page with Page and changes its controls.
// Confirm then presses OK and returns once the changes are applied, while RefusalAfterOk is for
// values that keep the sheet open. StoredInt and StoredText return a marker for a value that is
// absent, which lets tests tell an unwritten setting from a stored one.
const char kSheetTitle[] = "オプション";
const char kProfileKey[] = "Software\\Nirado\\Tacknote";

// The sheet's pages, by their index.
constexpr int kCommon = 0;
// These indexes are also sent to the sheet in PSM_SETCURSEL, so they must follow the order in
// which the program adds its pages.
constexpr int kCommon2 = 1;
constexpr int kSort = 2;
constexpr int kHotkey = 3;
constexpr int kCountdown = 4;
constexpr int kFormat = 5;
constexpr int kWaveFile = 6;

// Every value under the program's key, by section and name, as stored bytes.
std::map<std::string, std::string> ProfileSnapshot() {
    // A program that has stored nothing has no key, which gives an empty map and not an error.
    std::map<std::string, std::string> values;
    HKEY root = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kProfileKey, 0, KEY_READ, &root) != ERROR_SUCCESS) return values;
    char section[256];
    for (DWORD i = 0;; ++i) {
        // Set again on each round, because the call replaces it with the length of the name it
        // returned.
        DWORD sectionLength = sizeof section;
        if (::RegEnumKeyExA(root, i, section, &sectionLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        HKEY key = nullptr;
        if (::RegOpenKeyExA(root, section, 0, KEY_READ, &key) != ERROR_SUCCESS) continue;
        for (DWORD j = 0;; ++j) {
            char name[256];
            // A value has to fit in here: the enumeration of a section stops at the first call
            // that fails, whether at its end or for lack of room.
            BYTE data[2048];
            DWORD nameLength = sizeof name, dataLength = sizeof data, type = 0;
            if (::RegEnumValueA(key, j, name, &nameLength, nullptr, &type, data, &dataLength) != ERROR_SUCCESS) break;
            // The type is kept in front of the bytes, so a value rewritten with another type also
            // counts as a change. The explicit length keeps zero bytes inside the data.
            values[std::string(section) + "\\" + name] =
                std::to_string(type) + ":" + std::string(reinterpret_cast<char*>(data), dataLength);
        }
        ::RegCloseKey(key);
    }
    ::RegCloseKey(root);
    return values;
}

// Paths the system hands back may differ from ours in case only.
bool SamePath(const std::string& a, const std::string& b) {
    return ::lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

DWORD StoredInt(const char* section, const char* key) {
    // Stays in place when the value is absent, so a test can expect it to prove that a setting was
    // never written.
    DWORD value = 0xDEADBEEF;
    kit::ReadProfileInt(section, key, value);
    return value;
}

std::string StoredText(const char* section, const char* key) {
    // The marker for an absent text, distinct from a stored empty one.
    std::string value = "(none)";
    kit::ReadProfileString(section, key, value);
    return value;
}

// Holds the handle of the open sheet in sheet_. Page, Confirm and RefusalAfterOk work on that
// handle, so OpenSheet must have succeeded first and must be called again after the sheet was
// closed.
class OptionsTest : public kit::CMemoTest {
protected:
    // The command is posted so that the test can go on to work the sheet while the program is
    // still busy with it.
    HWND OpenSheet() {
        ::PostMessageA(MainWindow(), WM_COMMAND, ID_OPTIONS, 0);
        sheet_ = kit::WaitForDialog(Process().Id(), kSheetTitle);
        return sheet_;
    }
    HWND Page(int page) { return kit::ShowSheetPage(sheet_, page); }
    // OK, the sheet gone and its changes applied.
    ::testing::AssertionResult Confirm() {
        // The order matters: the sheet disappears before its changes are applied, so the registry
        // may be read only after the main window has answered too.
        kit::PressSheetButton(sheet_, IDOK);
        if (!kit::WaitForGone(sheet_)) return ::testing::AssertionFailure() << "the sheet stayed open";
        if (!MainWindowAnswers()) return ::testing::AssertionFailure() << "the main window did not answer";
        return ::testing::AssertionSuccess();
    }
    // What OK or Cancel does runs after the sheet has gone; a message the
    // main window answers comes after it.
    bool MainWindowAnswers() {
        DWORD_PTR answer = 0;
        // WM_NULL asks for nothing; a nonzero return only says that the main window handled it
        // within the time limit.
        return ::SendMessageTimeoutA(MainWindow(), WM_NULL, 0, 0, SMTO_NORMAL, kit::kTimeoutMs, &answer) != 0;
    }
    // The message a refused value brings, closed again; the sheet stays.
    std::string RefusalAfterOk() {
        kit::PressSheetButton(sheet_, IDOK);
        // The sheet is itself a dialog of the process, so it is excluded from the search for the
        // message.
        HWND box = kit::WaitForOtherDialog(Process().Id(), sheet_);
        // This text matches no expected message, so a value that was wrongly accepted fails the
        // caller's comparison.
        if (!box) return "(no message)";
        const std::string text = kit::MessageBoxText(box);
        kit::PressButton(box, IDOK);
        kit::WaitForGone(box);
        return text;
    }
    // The key list's entry named name.
    static int KeyEntry(HWND page, const std::string& name) {
        for (int i = 0; i < kit::EntryCount(page, IDC_OPT_HOTKEY_KEY); ++i)
            if (kit::EntryText(page, IDC_OPT_HOTKEY_KEY, i) == name) return i;
        // No entry has that name.
        return -1;
    }
    // The action comes first: the key list is disabled until one is chosen, and the other controls
    // show the settings of the chosen action. The Win box is always cleared.
    void SetHotkey(HWND page, int action, bool ctrl, bool alt, bool shift, const std::string& key) {
        kit::Choose(page, IDC_OPT_HOTKEY_ACTION, action);
        kit::SetChecked(page, IDC_OPT_HOTKEY_CTRL, ctrl);
        kit::SetChecked(page, IDC_OPT_HOTKEY_ALT, alt);
        kit::SetChecked(page, IDC_OPT_HOTKEY_SHIFT, shift);
        kit::SetChecked(page, IDC_OPT_HOTKEY_WIN, false);
        kit::Choose(page, IDC_OPT_HOTKEY_KEY, KeyEntry(page, key));
    }

    HWND sheet_ = nullptr;
};

TEST_F(OptionsTest, EveryPageRoundTripsThroughTheRegistry) {
    // A stored name, so that emptying the field below can be seen to bring back the default name
    // and not the old one.
    kit::WriteProfileString("Common", "GroupName2", "家族");
    ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", "2026/05/08 10:00:00");
    // The program inherits the variable when it starts, which fixes its clock for the previews. It
    // is removed right after, so that programs started later do not get it.
    ASSERT_NO_FATAL_FAILURE(Start());
    ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", nullptr);
    ASSERT_NE(OpenSheet(), nullptr);

    HWND page = Page(kCommon);
    kit::SetItemText(page, IDC_OPT_GRID_SIZE, "9");
    // The largest value allowed, one minute less than a day: 24 * 60 - 1.
    kit::SetItemText(page, IDC_OPT_RECALL_TIME, "1439");
    kit::SetItemText(page, IDC_OPT_OUT_PATH, "C:\\Logs");
    kit::SetItemText(page, IDC_OPT_NEW_X, "240");
    kit::SetItemText(page, IDC_OPT_NEW_Y, "-5");  // kept as typed
    kit::SetItemText(page, IDC_OPT_GROUP_NAME1, "仕事");
    kit::SetItemText(page, IDC_OPT_GROUP_NAME2, "");
    kit::SetItemText(page, IDC_OPT_GROUP_NAME3, "趣味  ");
    kit::SetItemText(page, IDC_OPT_COM_MARK, "## ");

    page = Page(kCommon2);
    kit::SetChecked(page, IDC_OPT_DEL_CONFIRM, true);
    kit::SetChecked(page, IDC_OPT_IME, true);
    kit::SetChecked(page, IDC_OPT_EDIT_WND_TOP, false);
    kit::SetChecked(page, IDC_OPT_INSIDE_DTP, false);

    page = Page(kSort);
    EXPECT_TRUE(kit::IsItemEnabled(page, IDC_OPT_SORT_GAP));
    // Typed before the grid box disables the field; the 12 is still stored on OK.
    kit::SetItemText(page, IDC_OPT_SORT_GAP, "12");
    kit::Click(page, IDC_OPT_SORT_ON_GRID);
    EXPECT_FALSE(kit::IsItemEnabled(page, IDC_OPT_SORT_GAP));
    EXPECT_FALSE(kit::IsItemEnabled(page, IDC_OPT_SORT_GAP_SPIN));
    EXPECT_EQ(kit::EntryText(page, IDC_OPT_SORT_AUTO, 3), "内容順 - 右揃え");
    kit::Choose(page, IDC_OPT_SORT_AUTO, 3);
    kit::SetChecked(page, IDC_OPT_SORT_NEW, true);
    kit::SetChecked(page, IDC_OPT_SORT_MOD, true);
    kit::SetChecked(page, IDC_OPT_SORT_DEL, true);

    page = Page(kHotkey);
    // The count includes the entry for no key.
    EXPECT_EQ(kit::EntryCount(page, IDC_OPT_HOTKEY_KEY), 91);
    EXPECT_FALSE(kit::IsItemEnabled(page, IDC_OPT_HOTKEY_KEY));  // until an action is chosen
    // Action 3 gets Ctrl+Shift+A, stored as MOD_CONTROL | MOD_SHIFT in Flag3 and the letter's code
    // in VKey3.
    SetHotkey(page, 3, true, false, true, "A");

    page = Page(kCountdown);
    kit::SetItemText(page, IDC_OPT_REST, "残り @日");
    kit::Choose(page, IDC_OPT_PASS_MINUTE, 1);

    page = Page(kFormat);
    kit::SetItemText(page, IDC_OPT_STAMP, "%Y/%m/%d");
    // The preview formats the fixed clock and follows each change of the text, before anything is
    // stored.
    EXPECT_EQ(kit::ItemText(page, IDC_OPT_STAMP_PREVIEW), "2026/05/08");
    kit::Choose(page, IDC_OPT_CALENDAR, 4);  // "%#m月%#d日（%a）"
    // The # drops leading zeros, so month 05 and day 08 show as 5 and 8; that day is a Friday.
    EXPECT_EQ(kit::ItemText(page, IDC_OPT_CALENDAR_PREVIEW), "5月8日（金）");
    kit::SetItemText(page, IDC_OPT_CALENDAR, "");
    EXPECT_EQ(kit::ItemText(page, IDC_OPT_CALENDAR_PREVIEW), "");
    kit::SetItemText(page, IDC_OPT_CALENDAR, "%#m/%#d");

    page = Page(kWaveFile);
    kit::SetChecked(page, IDC_OPT_TIME_SIGNAL, true);
    kit::SetItemText(page, IDC_OPT_RESERVE_TIME, "0900/1200");
    // Sounds 0 and 2 are filled in and 1 is left alone, so that the absent WaveFile1 below shows
    // that untouched fields are not written.
    kit::SetItemText(page, IDC_OPT_WAVE_FILE0, "C:\\Sounds\\hour.wav");
    kit::SetItemText(page, IDC_OPT_WAVE_FILE2, "%EXEDIR%alarm.wav");

    ASSERT_TRUE(Confirm());
    EXPECT_EQ(StoredInt("Common", "GridSize"), 9u);
    EXPECT_EQ(StoredInt("Common", "RecallTime"), 1439u);
    // The path was typed without its last backslash; it is added on the way to the registry.
    EXPECT_EQ(StoredText("Common", "OutPath"), "C:\\Logs\\");
    EXPECT_EQ(StoredInt("Common", "NewX"), 240u);
    // Stored as an unsigned 32-bit value, so it is converted back to compare with the negative
    // number typed.
    EXPECT_EQ(static_cast<int>(StoredInt("Common", "NewY")), -5);
    EXPECT_EQ(StoredText("Common", "GroupName1"), "仕事");
    EXPECT_EQ(StoredText("Common", "GroupName2"), "グループ &2");
    // The trailing spaces typed after the name are gone, as they are from the comment mark below.
    EXPECT_EQ(StoredText("Common", "GroupName3"), "趣味");
    EXPECT_EQ(StoredText("Common", "ComMark"), "##");
    EXPECT_EQ(StoredInt("Common", "DelConfirm"), 1u);
    EXPECT_EQ(StoredInt("Common", "IME"), 1u);
    EXPECT_EQ(StoredInt("Common", "EditWndTop"), 0u);
    EXPECT_EQ(StoredInt("Common", "InsideDTP"), 0u);
    EXPECT_EQ(StoredInt("Sort", "SortGap"), 12u);
    EXPECT_EQ(StoredInt("Sort", "SortGrid"), 1u);
    EXPECT_EQ(StoredInt("Sort", "SortAuto"), 3u);
    EXPECT_EQ(StoredInt("Sort", "SortNew"), 1u);
    EXPECT_EQ(StoredInt("Sort", "SortMod"), 1u);
    EXPECT_EQ(StoredInt("Sort", "SortDel"), 1u);
    EXPECT_EQ(StoredInt("HotKey", "Flag3"), static_cast<DWORD>(MOD_CONTROL | MOD_SHIFT));
    EXPECT_EQ(StoredInt("HotKey", "VKey3"), static_cast<DWORD>('A'));
    // One changed hotkey stores all sixteen values.
    for (int n = 0; n < 8; ++n) {
        // Only the presence of each value is checked here; what they hold for action 3 was checked
        // above.
        DWORD value = 0;
        EXPECT_TRUE(kit::ReadProfileInt("HotKey", "Flag" + std::to_string(n), value)) << n;
        EXPECT_TRUE(kit::ReadProfileInt("HotKey", "VKey" + std::to_string(n), value)) << n;
    }
    EXPECT_EQ(StoredText("Format", "Rest"), "残り @日");
    // The entry was chosen by index, but its text is what is stored.
    EXPECT_EQ(StoredText("Format", "PassMinute"), "指定時間を経過しました");
    EXPECT_EQ(StoredText("Format", "TimeStump"), "%Y/%m/%d");
    EXPECT_EQ(StoredText("Format", "Calendar"), "%#m/%#d");
    EXPECT_EQ(StoredText("Format", "Today"), "(none)");  // untouched: not written
    EXPECT_EQ(StoredInt("Alarm", "TimeSignal"), 1u);
    EXPECT_EQ(StoredText("Alarm", "ReserveTime"), "0900/1200");
    EXPECT_EQ(StoredText("Alarm", "WaveFile0"), "C:\\Sounds\\hour.wav");
    EXPECT_EQ(StoredText("Alarm", "WaveFile2"), "%EXEDIR%alarm.wav");
    EXPECT_EQ(StoredText("Alarm", "WaveFile1"), "(none)");

    // The sheet opens again with what was stored.
    ASSERT_NE(OpenSheet(), nullptr);
    page = Page(kCommon);
    EXPECT_EQ(kit::ItemText(page, IDC_OPT_OUT_PATH), "C:\\Logs\\");
    EXPECT_EQ(kit::ItemText(page, IDC_OPT_GROUP_NAME2), "グループ &2");
    page = Page(kHotkey);
    // Choosing the action loads its stored modifiers and key into the controls.
    kit::Choose(page, IDC_OPT_HOTKEY_ACTION, 3);
    EXPECT_TRUE(kit::IsChecked(page, IDC_OPT_HOTKEY_CTRL));
    EXPECT_TRUE(kit::IsChecked(page, IDC_OPT_HOTKEY_SHIFT));
    EXPECT_FALSE(kit::IsChecked(page, IDC_OPT_HOTKEY_ALT));
    EXPECT_EQ(kit::EntryText(page, IDC_OPT_HOTKEY_KEY, kit::Selection(page, IDC_OPT_HOTKEY_KEY)), "A");
    kit::PressSheetButton(sheet_, IDCANCEL);
    EXPECT_TRUE(kit::WaitForGone(sheet_));
}

TEST_F(OptionsTest, ARefusedValueKeepsTheSheetOpenWithItsMessage) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(OpenSheet(), nullptr);
    HWND page = Page(kCommon);
    // 128 double-byte characters: within the edit's 255 characters, but
    // 256 bytes.
    std::string longPath;
    for (int i = 0; i < 128; ++i) longPath += "表";
    // Each row is one bad value and the message it must bring. Text limits count bytes: the group
    // name has 11 characters of 2 bytes each, 22 in all, against a limit of 20.
    const struct {
        int id;
        const char* typed;
        const char* message;
    } rows[] = {
        {IDC_OPT_GRID_SIZE, "0", "1 から 20 までの整数を入力してください。"},
        {IDC_OPT_GRID_SIZE, "21", "1 から 20 までの整数を入力してください。"},
        {IDC_OPT_GRID_SIZE, "x", "整数を入力してください。"},
        {IDC_OPT_RECALL_TIME, "1440", "1 から 1439 までの整数を入力してください。"},
        {IDC_OPT_NEW_X, "2.5", "整数を入力してください。"},
        {IDC_OPT_GROUP_NAME1, "あいうえおかきくけこさ", "20 文字以内で入力してください。"},
        {IDC_OPT_OUT_PATH, longPath.c_str(), "255 文字以内で入力してください。"},
    };
    for (const auto& row : rows) {
        // Put back after the row, so that each refusal comes from that row's value alone.
        const std::string before = kit::ItemText(page, row.id);
        kit::SetItemText(page, row.id, row.typed);
        EXPECT_EQ(RefusalAfterOk(), row.message) << row.typed;
        EXPECT_TRUE(::IsWindowVisible(sheet_)) << row.typed;
        kit::SetItemText(page, row.id, before);
    }
    // Leaving the page is refused the same way.
    kit::SetItemText(page, IDC_OPT_GRID_SIZE, "99");
    ::PostMessageA(sheet_, PSM_SETCURSEL, kCommon2, 0);
    HWND box = kit::WaitForOtherDialog(Process().Id(), sheet_);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(kit::MessageBoxText(box), "1 から 20 までの整数を入力してください。");
    kit::PressButton(box, IDOK);
    ASSERT_TRUE(kit::WaitForGone(box));
    // The page is asked for by handle and turned into an index, to show that the sheet did not
    // move on to the second page.
    HWND current = reinterpret_cast<HWND>(::SendMessageA(sheet_, PSM_GETCURRENTPAGEHWND, 0, 0));
    EXPECT_EQ(::SendMessageA(sheet_, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(current), 0), kCommon);
    // The value the field had at first, so this field is valid again and also counts as unchanged
    // when OK is pressed below.
    kit::SetItemText(page, IDC_OPT_GRID_SIZE, "6");

    page = Page(kSort);
    kit::SetItemText(page, IDC_OPT_SORT_GAP, "21");
    EXPECT_EQ(RefusalAfterOk(), "0 から 20 までの整数を入力してください。");
    // The upper limit itself is accepted, next to the 21 just refused.
    kit::SetItemText(page, IDC_OPT_SORT_GAP, "20");
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(StoredInt("Sort", "SortGap"), 20u);
    EXPECT_EQ(StoredInt("Common", "GridSize"), 0xDEADBEEF);  // unchanged, so never written
}

TEST_F(OptionsTest, CancelAfterChangingEveryPageChangesNothing) {
    kit::WriteProfileInt("HotKey", "Flag4", MOD_CONTROL | MOD_ALT);
    kit::WriteProfileInt("HotKey", "VKey4", VK_F10);
    // Must be free before the start, or the wait below could be satisfied by some other program
    // that holds it.
    ASSERT_TRUE(kit::CombinationFree(MOD_CONTROL | MOD_ALT, VK_F10));
    ASSERT_NO_FATAL_FAILURE(Start());
    kit::CSignalTimerProbe timer;
    ASSERT_TRUE(timer.Attach(MainWindow()));
    // Taken now, so the program has registered its hotkey and the check after Cancel has something
    // to lose.
    ASSERT_TRUE(kit::WaitFor([] { return !kit::CombinationFree(MOD_CONTROL | MOD_ALT, VK_F10); }));
    // Taken after the start, so that anything the program writes while starting is already in it.
    const auto before = ProfileSnapshot();
    ASSERT_NE(OpenSheet(), nullptr);
    kit::SetItemText(Page(kCommon), IDC_OPT_COM_MARK, "##");
    kit::SetChecked(Page(kCommon2), IDC_OPT_IME, true);
    kit::Click(Page(kSort), IDC_OPT_SORT_ON_GRID);
    // Sets the registered hotkey to none, which would free the combination if Cancel applied it.
    SetHotkey(Page(kHotkey), 4, false, false, false, "(未設定)");
    kit::SetItemText(Page(kCountdown), IDC_OPT_TODAY, "今日");
    kit::SetItemText(Page(kFormat), IDC_OPT_STAMP, "%c");
    kit::SetChecked(Page(kWaveFile), IDC_OPT_TIME_SIGNAL, true);
    kit::PressSheetButton(sheet_, IDCANCEL);
    ASSERT_TRUE(kit::WaitForGone(sheet_));
    // Work done after the sheet closes must be over, or an unwanted write could come after the
    // snapshot.
    ASSERT_TRUE(MainWindowAnswers());
    EXPECT_EQ(ProfileSnapshot(), before);
    // Still held: the hotkey was not given up.
    EXPECT_FALSE(kit::CombinationFree(MOD_CONTROL | MOD_ALT, VK_F10));
    // The hourly chime was ticked on the last page, yet its timer never ran.
    EXPECT_EQ(timer.Ticks(), 0);
}

TEST_F(OptionsTest, TheNewSizeCheckBoxSetsAndClearsTheSize) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(OpenSheet(), nullptr);
    HWND page = Page(kCommon);
    EXPECT_TRUE(kit::IsChecked(page, IDC_OPT_NEW_HAND));
    EXPECT_EQ(kit::ItemText(page, IDC_OPT_NEW_X), "200");
    kit::SetItemText(page, IDC_OPT_NEW_X, "320");
    // Clears the box, which sets both sizes to 0 and locks the fields.
    kit::Click(page, IDC_OPT_NEW_HAND);
    EXPECT_EQ(kit::ItemText(page, IDC_OPT_NEW_X), "0");
    EXPECT_EQ(kit::ItemText(page, IDC_OPT_NEW_Y), "0");
    EXPECT_FALSE(kit::IsItemEnabled(page, IDC_OPT_NEW_X));
    EXPECT_FALSE(kit::IsItemEnabled(page, IDC_OPT_NEW_Y));
    kit::Click(page, IDC_OPT_NEW_HAND);
    // Ticking the box again brings the default size of 200 by 50, not the 320 typed before.
    EXPECT_EQ(kit::ItemText(page, IDC_OPT_NEW_X), "200");
    EXPECT_EQ(kit::ItemText(page, IDC_OPT_NEW_Y), "50");
    EXPECT_TRUE(kit::IsItemEnabled(page, IDC_OPT_NEW_X));
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(StoredInt("Common", "NewHand"), 0xDEADBEEF);  // back where it was
}

TEST_F(OptionsTest, AChangedHotkeyIsRegisteredAgainAndOneHeldElsewhereIsNamed) {
    kit::WriteProfileInt("HotKey", "Flag4", MOD_CONTROL | MOD_ALT);
    kit::WriteProfileInt("HotKey", "VKey4", VK_F10);
    StartWith({kit::Memo("memo", 0, {400, 100, 500, 140})});
    ASSERT_TRUE(kit::WaitFor([] { return !kit::CombinationFree(MOD_CONTROL | MOD_ALT, VK_F10); }));
    // Another program holds Ctrl+Alt+F9.
    ASSERT_TRUE(::RegisterHotKey(nullptr, 0xB002, MOD_CONTROL | MOD_ALT, VK_F9));
    ASSERT_TRUE(kit::CombinationFree(MOD_CONTROL | MOD_SHIFT, VK_F11));

    ASSERT_NE(OpenSheet(), nullptr);
    HWND page = Page(kHotkey);
    // One action gets a free combination and the next a taken one, so that success and failure
    // come from the same OK.
    SetHotkey(page, 4, true, false, true, "F11");
    SetHotkey(page, 5, true, true, false, "F9");
    // Confirm is not used here, because a message is expected after OK and has to be answered.
    kit::PressSheetButton(sheet_, IDOK);
    HWND box = kit::WaitForOtherDialog(Process().Id(), sheet_);
    ASSERT_NE(box, nullptr);
    const std::string text = kit::MessageBoxText(box);
    // The message names the refused combination together with the title of its action.
    EXPECT_NE(text.find("Ctrl+Alt+F9（全メモのアクティブ化）"), std::string::npos) << text;
    // The combination that could be registered is not mentioned.
    EXPECT_EQ(text.find("F11"), std::string::npos) << text;
    kit::PressButton(box, IDOK);
    EXPECT_TRUE(kit::WaitForGone(box));
    ::UnregisterHotKey(nullptr, 0xB002);

    // The old combination is free again, the new one works.
    EXPECT_TRUE(kit::WaitFor([] { return kit::CombinationFree(MOD_CONTROL | MOD_ALT, VK_F10); }));
    // Checks that it is taken; the key press below then shows that it is the program that holds it
    // and that it hides the memo.
    EXPECT_FALSE(kit::CombinationFree(MOD_CONTROL | MOD_SHIFT, VK_F11));
    EXPECT_EQ(StoredInt("HotKey", "VKey4"), static_cast<DWORD>(VK_F11));
    kit::PressKeys({VK_CONTROL, VK_SHIFT}, VK_F11);
    EXPECT_TRUE(kit::WaitFor([&] { return kit::CountVisible(MemoWindows()) == 0; }));
}

TEST_F(OptionsTest, AStoredKeyTheListLacksShowsUnsetAndIsStoredAsNone) {
    kit::WriteProfileInt("HotKey", "Flag2", MOD_CONTROL);
    kit::WriteProfileInt("HotKey", "VKey2", 0x91);  // Scroll Lock
    // A key without a stored flag, and one that the list does have; it must come through the same
    // OK unchanged.
    kit::WriteProfileInt("HotKey", "VKey1", 'Q');
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(OpenSheet(), nullptr);
    HWND page = Page(kHotkey);
    kit::Choose(page, IDC_OPT_HOTKEY_ACTION, 1);
    EXPECT_EQ(kit::EntryText(page, IDC_OPT_HOTKEY_KEY, kit::Selection(page, IDC_OPT_HOTKEY_KEY)), "Q");
    kit::Choose(page, IDC_OPT_HOTKEY_ACTION, 2);
    EXPECT_EQ(kit::EntryText(page, IDC_OPT_HOTKEY_KEY, kit::Selection(page, IDC_OPT_HOTKEY_KEY)), "(未設定)");
    // The modifiers are still shown although the key itself is not.
    EXPECT_TRUE(kit::IsChecked(page, IDC_OPT_HOTKEY_CTRL));
    ASSERT_TRUE(Confirm());
    // Nothing was edited on the page, yet the unlisted key is replaced by 0 on OK, while its
    // modifier stays.
    EXPECT_EQ(StoredInt("HotKey", "VKey2"), 0u);
    EXPECT_EQ(StoredInt("HotKey", "Flag2"), static_cast<DWORD>(MOD_CONTROL));
    EXPECT_EQ(StoredInt("HotKey", "VKey1"), static_cast<DWORD>('Q'));
}

TEST_F(OptionsTest, ANewCommentMarkLaysTheMemosOutAgain) {
    // The stored rectangle is only 20 by 20; the size comes from the text, whose second line is
    // much the longer.
    CMemoData memo = kit::PlainMemo(CRect{300, 100, 320, 120}, "AAAA\r\n## BBBBBBBBBBBBBBBBBBBBBBBBBB");
    memo.sizeMode = size_mode::kFitText;
    StartWithMemo(memo);
    RECT wide{};
    // Wait for the memo to reach the width of its long line, since that width is the measure for
    // the comparison below.
    ASSERT_TRUE(kit::WaitFor([&] {
        ::GetWindowRect(memo_, &wide);
        return wide.right - wide.left > 100;
    }));
    ASSERT_NE(OpenSheet(), nullptr);
    kit::SetItemText(Page(kCommon), IDC_OPT_COM_MARK, "##");
    ASSERT_TRUE(Confirm());
    RECT narrow{};
    EXPECT_TRUE(kit::WaitFor([&] {
        ::GetWindowRect(memo_, &narrow);
        // With the mark set, the line that begins with it no longer counts: the width falls to
        // that of the short line and the height loses a line.
        return narrow.right - narrow.left < (wide.right - wide.left) / 2 &&
               narrow.bottom - narrow.top < wide.bottom - wide.top;
    }));
}

TEST_F(OptionsTest, SwitchingTheHourlyChimeOnStartsTheTimer) {
    ASSERT_NO_FATAL_FAILURE(Start());
    kit::CSignalTimerProbe timer;
    ASSERT_TRUE(timer.Attach(MainWindow()));
    ASSERT_NE(OpenSheet(), nullptr);
    // Nothing ticks while the chime is off, so later ticks come from the change.
    EXPECT_EQ(timer.Ticks(), 0);
    kit::SetChecked(Page(kWaveFile), IDC_OPT_TIME_SIGNAL, true);
    ASSERT_TRUE(Confirm());
    // Two ticks show a timer that repeats.
    EXPECT_TRUE(kit::WaitFor([&] { return timer.Ticks() >= 2; }));
}

TEST_F(OptionsTest, WhileTheSheetIsOpenHotkeysAndTheTrayDoNothing) {
    StartWith({kit::Memo("memo", 0, {400, 100, 500, 140})});
    ASSERT_NE(OpenSheet(), nullptr);
    SendHotkey(ID_ACTION_SHOW_HIDE);
    // The memo is still visible, so the hotkey had no effect.
    EXPECT_EQ(kit::CountVisible(MemoWindows()), 1u);
    kit::PressSheetButton(sheet_, IDCANCEL);
    ASSERT_TRUE(kit::WaitForGone(sheet_));
    // The same hotkey works once the sheet is gone, which shows that it was the sheet that held it
    // back.
    SendHotkey(ID_ACTION_SHOW_HIDE);
    EXPECT_TRUE(kit::WaitFor([&] { return kit::CountVisible(MemoWindows()) == 0; }));
}

TEST_F(OptionsTest, TheHelpButtonAndF1ShowTheOptionsHelp) {
    // The help file has to be in the data folder before the button can open it.
    CopyIntoDataFolder(kit::ExeDir() + "Tacknote.chm", "Tacknote.chm");
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(OpenSheet(), nullptr);
    // Polls for a visible window with the help's title and gives null if none appears in time.
    auto helpWindow = [&] {
        HWND found = nullptr;
        kit::WaitFor([&] {
            for (HWND w : kit::TopLevelWindows(Process().Id()))
                if (::IsWindowVisible(w) && kit::WindowText(w) == "タックノート ヘルプ") found = w;
            return found != nullptr;
        });
        return found;
    };
    HWND page = Page(kSort);
    kit::PressButton(sheet_, IDHELP);
    HWND help = helpWindow();
    ASSERT_NE(help, nullptr);
    ::PostMessageA(help, WM_CLOSE, 0, 0);
    // The first help window must be gone, or the search after F1 would find it again and prove
    // nothing.
    ASSERT_TRUE(kit::WaitForGone(help));

    ::SetForegroundWindow(sheet_);
    // F1 is typed as a real key and goes to the foreground window, so the sheet has to be there
    // first.
    ASSERT_TRUE(kit::WaitFor([&] { return ::GetForegroundWindow() == sheet_; }));
    kit::PressKeys({}, VK_F1);
    EXPECT_NE(helpWindow(), nullptr);
    // The sheet stays as it was.
    EXPECT_TRUE(::IsWindowVisible(sheet_));
    kit::PressSheetButton(sheet_, IDCANCEL);
    EXPECT_TRUE(kit::WaitForGone(sheet_));
}

TEST_F(OptionsTest, TheFolderBrowserStartsAtTheOutputPathAndGivesItBack) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(OpenSheet(), nullptr);
    HWND page = Page(kCommon);
    // A folder of the system drive, with the trailing backslash the path
    // keeps (Wine's browser does not preselect on the drive of the tests'
    // folders).
    kit::SetItemText(page, IDC_OPT_OUT_PATH, "C:\\windows\\");
    kit::PressButton(page, IDC_OPT_OUT_PATH_BROWSE);
    // The sheet is excluded, so this is the folder browser opened on top of it.
    HWND browser = kit::WaitForOtherDialog(Process().Id(), sheet_);
    ASSERT_NE(browser, nullptr);
    EXPECT_NE(kit::WindowText(browser), kSheetTitle);
    // OK at once: the folder preselected is the one the path named.
    kit::PressButton(browser, IDOK);
    ASSERT_TRUE(kit::WaitForGone(browser));
    // The path comes back with its trailing backslash; only the case of its letters may differ.
    EXPECT_TRUE(SamePath(kit::ItemText(page, IDC_OPT_OUT_PATH), "C:\\windows\\"))
        << kit::ItemText(page, IDC_OPT_OUT_PATH);
    kit::PressSheetButton(sheet_, IDCANCEL);
    EXPECT_TRUE(kit::WaitForGone(sheet_));
}

TEST_F(OptionsTest, TheSoundBrowserOffersTheFieldsFileAndFillsInTheChosenOne) {
    // Both files exist, so that one can be offered by the dialog and the other chosen in its
    // place.
    PutFile("chime.wav", "RIFF");
    PutFile("other.wav", "RIFF");
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(OpenSheet(), nullptr);
    HWND page = Page(kWaveFile);
    kit::SetItemText(page, IDC_OPT_WAVE_FILE1, DataPath("chime.wav"));
    kit::PressButton(page, IDC_OPT_WAVE_BROWSE1);
    HWND dialog = kit::WaitForOtherDialog(Process().Id(), sheet_);
    ASSERT_NE(dialog, nullptr);
    // Polled, as the dialog may appear before its name box is filled. The box shows the bare file
    // name, without the folder from the field.
    EXPECT_TRUE(kit::WaitFor([&] { return kit::ItemText(dialog, 0x047C) == "chime.wav"; }))  // the name box
        << kit::ItemText(dialog, 0x047C);
    ASSERT_TRUE(kit::ChooseFile(dialog, DataPath("other.wav")));
    ASSERT_TRUE(kit::WaitForGone(dialog));
    EXPECT_TRUE(SamePath(kit::ItemText(page, IDC_OPT_WAVE_FILE1), DataPath("other.wav")))
        << kit::ItemText(page, IDC_OPT_WAVE_FILE1);
    ASSERT_TRUE(Confirm());
    // The chosen path went through the field to the registry, not only into the sheet.
    EXPECT_TRUE(SamePath(StoredText("Alarm", "WaveFile1"), DataPath("other.wav")));
}

TEST_F(OptionsTest, TheFirstPageOnTheScreen) {
    // Stored before the start, so that the pictured fields have known contents.
    kit::WriteProfileString("Common", "OutPath", "C:\\Users\\Public\\メモ\\");
    kit::WriteProfileString("Common", "GroupName1", "仕事");
    kit::WriteProfileString("Common", "GroupName2", "家族");
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NE(OpenSheet(), nullptr);
    ::SetWindowPos(sheet_, HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    HWND page = Page(kCommon);
    ASSERT_NE(page, nullptr);
    // Moves the cursor well away from the sheet's corner at 40, 40, so that it does not disturb
    // the picture.
    kit::PlaceCursor(POINT{1200, 1000});
    // Measured after the sheet was moved, so the area compared is where it now stands.
    RECT area{};
    ::GetWindowRect(sheet_, &area);
    EXPECT_TRUE(kit::ScreenAreaMatches(area, "options-common", 24, 40));
    kit::PressSheetButton(sheet_, IDCANCEL);
    EXPECT_TRUE(kit::WaitForGone(sheet_));
}

}  // namespace
