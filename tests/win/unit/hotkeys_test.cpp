// Registering the hotkeys from the profile, freeing them, storing the table.
#include <windows.h>

#include <gtest/gtest.h>

#include "resource.h"
#include "settings/memory_settings_store.h"
#include "settings/settings.h"
#include "shell/win/hotkeys.h"

namespace {

// Registrations made by Hotkeys are judged from outside, by trying to take the same combination:
// the system refuses one that is already held. A trial that succeeds is undone at once, so it
// can't disturb the next check. The fixture gives each test a fresh window, profile and table, and
// unregisters before destroying the window, as hotkeys are shared with other programs and a
// leftover would spoil later tests.
bool Free(UINT modifiers, UINT key) {
    if (!::RegisterHotKey(nullptr, 0xB001, modifiers, key)) return false;
    ::UnregisterHotKey(nullptr, 0xB001);
    return true;
}

class HotkeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = ::CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override {
        Hotkeys(window_, profile_, settings_, kHotkeysUnregister);
        ::DestroyWindow(window_);
    }
    HWND window_ = nullptr;
    CMemorySettingsStore profile_;
    CSettings settings_;
};

TEST_F(HotkeysTest, RegistersWhatTheProfileHoldsAndReadsItIntoTheTable) {
    profile_.WriteInt("HotKey", "Flag3", MOD_CONTROL | MOD_ALT);
    profile_.WriteInt("HotKey", "VKey3", VK_F9);
    settings_.flag5 = MOD_SHIFT;  // in memory only: the profile decides
    settings_.vKey5 = VK_F8;
    // The combination must be free beforehand, or the failed trial after registering would prove
    // nothing.
    ASSERT_TRUE(Free(MOD_CONTROL | MOD_ALT, VK_F9));

    EXPECT_TRUE(Hotkeys(window_, profile_, settings_, kHotkeysRegister).empty());
    EXPECT_FALSE(Free(MOD_CONTROL | MOD_ALT, VK_F9));
    EXPECT_TRUE(Free(MOD_SHIFT, VK_F8));
    EXPECT_EQ(settings_.flag3, MOD_CONTROL | MOD_ALT);
    EXPECT_EQ(settings_.vKey3, VK_F9);
    // The profile has no entry for slot 5, so it is read as 0 and overwrites what stood in memory.
    EXPECT_EQ(settings_.flag5, 0);
    EXPECT_EQ(settings_.vKey5, 0);

    Hotkeys(window_, profile_, settings_, kHotkeysUnregister);
    EXPECT_TRUE(Free(MOD_CONTROL | MOD_ALT, VK_F9));
}

TEST_F(HotkeysTest, AHotkeyTakenElsewhereLeavesTheOthersWorking) {
    profile_.WriteInt("HotKey", "Flag0", MOD_CONTROL | MOD_SHIFT);
    profile_.WriteInt("HotKey", "VKey0", VK_F7);
    profile_.WriteInt("HotKey", "Flag1", MOD_CONTROL | MOD_SHIFT);
    profile_.WriteInt("HotKey", "VKey1", VK_F6);
    // Held by the test under an id other than the one Free uses, so the trials can't release it.
    ASSERT_TRUE(::RegisterHotKey(nullptr, 0xB002, MOD_CONTROL | MOD_SHIFT, VK_F7));

    // The refused one is named, so that the options sheet can say so.
    EXPECT_EQ(Hotkeys(window_, profile_, settings_, kHotkeysRegister), std::vector<int>{0});
    EXPECT_FALSE(Free(MOD_CONTROL | MOD_SHIFT, VK_F6));
    ::UnregisterHotKey(nullptr, 0xB002);
    // The one refused stays unregistered: nothing of the program holds it.
    EXPECT_TRUE(Free(MOD_CONTROL | MOD_SHIFT, VK_F7));
}

TEST_F(HotkeysTest, StoreWritesTheWholeTable) {
    settings_.flag7 = MOD_WIN;
    settings_.vKey7 = 'Q';
    Hotkeys(window_, profile_, settings_, kHotkeysStore);
    // Slots that were never set are expected as zeros, so storing covers all eight and not just
    // the changed one.
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(profile_.GetInt("HotKey", "Flag" + std::to_string(n)), n == 7 ? MOD_WIN : 0) << n;
        EXPECT_EQ(profile_.GetInt("HotKey", "VKey" + std::to_string(n)), n == 7 ? 'Q' : 0) << n;
    }
}

}  // namespace
