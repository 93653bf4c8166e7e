// Hotkeys from the settings: registered for the whole system at start-up,
// arriving as WM_HOTKEY when pressed, and freed at the exit.
#include "editor_kit.h"
#include "kit.h"
#include "data_fixtures.h"
#include "memo_files.h"
#include "window_order.h"
#include "resource.h"

namespace {

// Checks that hotkeys named in the settings are taken from the system while the program runs and
// act on its memos or display group. Settings are written before each start, and CombinationFree
// asks from outside whether a combination is still available.
class HotkeysTest : public kit::CTacknoteTest {};

TEST_F(HotkeysTest, AHotkeyFromTheSettingsIsPressedAndRunsItsAction) {
    kit::WriteProfileInt("HotKey", "Flag4", MOD_CONTROL | MOD_SHIFT);
    kit::WriteProfileInt("HotKey", "VKey4", VK_F12);
    PutFile("Tacknote.tnd", kit::MemoFileBytes({kit::Memo("memo", 0, {400, 100, 500, 140})}));
    // Must be free beforehand, or finding it taken later would prove nothing about the program.
    ASSERT_TRUE(kit::CombinationFree(MOD_CONTROL | MOD_SHIFT, VK_F12));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(kit::WaitFor([&] { return kit::CountVisible(MemoWindows()) == 1; }));
    // Registered once the memos are there.
    EXPECT_TRUE(kit::WaitFor([] { return !kit::CombinationFree(MOD_CONTROL | MOD_SHIFT, VK_F12); }));

    // The same keys toggle: the first press hides the memo, the second shows it again.
    kit::PressKeys({VK_CONTROL, VK_SHIFT}, VK_F12);
    EXPECT_TRUE(kit::WaitFor([&] { return kit::CountVisible(MemoWindows()) == 0; }));
    kit::PressKeys({VK_CONTROL, VK_SHIFT}, VK_F12);
    EXPECT_TRUE(kit::WaitFor([&] { return kit::CountVisible(MemoWindows()) == 1; }));

    ASSERT_NO_FATAL_FAILURE(Exit());
    EXPECT_TRUE(kit::CombinationFree(MOD_CONTROL | MOD_SHIFT, VK_F12));
}

TEST_F(HotkeysTest, OnlyTheSetHotkeysAreTakenAndAKeyTheMenusCannotNameStillIs) {
    kit::WriteProfileInt("HotKey", "Flag2", MOD_CONTROL);
    kit::WriteProfileInt("HotKey", "VKey2", 0x91);  // Scroll Lock: not in the key list
    kit::WriteProfileInt("HotKey", "Flag6", MOD_ALT);
    kit::WriteProfileInt("HotKey", "VKey6", 0);  // modifiers alone
    ASSERT_TRUE(kit::CombinationFree(MOD_CONTROL, 0x91));
    // Key code 0 with Alt alone counts as a set hotkey, so it is expected to be taken below.
    ASSERT_TRUE(kit::CombinationFree(MOD_ALT, 0));
    ASSERT_TRUE(kit::CombinationFree(MOD_CONTROL | MOD_ALT, VK_F11));
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_TRUE(kit::WaitFor([] { return !kit::CombinationFree(MOD_CONTROL, 0x91); }));
    EXPECT_FALSE(kit::CombinationFree(MOD_ALT, 0));
    // No setting names this combination, so it has to stay free.
    EXPECT_TRUE(kit::CombinationFree(MOD_CONTROL | MOD_ALT, VK_F11));
}

TEST_F(HotkeysTest, NextGroupFromAnyGroupOutsideOneAndTwoGoesToGroupOne) {
    // Pairs of stored group before and after: 2 goes to 3 and 3 to 4, while 4, 0, 1 and the
    // unknown 9 go to 2.
    const DWORD cases[][2] = {{4, 2}, {0, 2}, {1, 2}, {2, 3}, {3, 4}, {9, 2}};
    for (const auto& c : cases) {
        kit::WriteProfileInt("Common", "DisplayGrp", c[0]);
        ASSERT_NO_FATAL_FAILURE(Start());
        SendHotkey(ID_ACTION_NEXT_GROUP);
        DWORD stored = 0;
        EXPECT_TRUE(kit::ReadProfileInt("Common", "DisplayGrp", stored));
        EXPECT_EQ(stored, c[1]) << "from " << c[0];
        ASSERT_NO_FATAL_FAILURE(Exit());
    }
}

}  // namespace
