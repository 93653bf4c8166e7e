// Registering the settings' hotkeys, freeing them, storing them to the profile.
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
        UnregisterHotkeys(window_);
        ::DestroyWindow(window_);
    }
    HWND window_ = nullptr;
    CMemorySettingsStore profile_;
    CSettings settings_;
};

TEST_F(HotkeysTest, RegistersWhatTheSettingsHoldAndReadsNoProfile) {
    settings_.hotkeys[3] = CHotkey{MOD_CONTROL | MOD_ALT, VK_F9};
    profile_.WriteInt("HotKey", "Flag5", MOD_SHIFT);  // in the profile only: the settings decide
    profile_.WriteInt("HotKey", "VKey5", VK_F8);
    ASSERT_TRUE(Free(MOD_CONTROL | MOD_ALT, VK_F9));

    EXPECT_TRUE(RegisterHotkeys(window_, settings_.hotkeys).empty());
    EXPECT_FALSE(Free(MOD_CONTROL | MOD_ALT, VK_F9));
    EXPECT_TRUE(Free(MOD_SHIFT, VK_F8));
    EXPECT_EQ(settings_.hotkeys[3].modifiers, MOD_CONTROL | MOD_ALT);
    EXPECT_EQ(settings_.hotkeys[3].vKey, VK_F9);
    EXPECT_EQ(settings_.hotkeys[5].modifiers, 0);
    EXPECT_EQ(settings_.hotkeys[5].vKey, 0);
    EXPECT_EQ(profile_.ValueCount(), 2u);  // nothing written either

    UnregisterHotkeys(window_);
    EXPECT_TRUE(Free(MOD_CONTROL | MOD_ALT, VK_F9));
}

TEST_F(HotkeysTest, AHotkeyTakenElsewhereLeavesTheOthersWorking) {
    settings_.hotkeys[0] = CHotkey{MOD_CONTROL | MOD_SHIFT, VK_F7};
    settings_.hotkeys[1] = CHotkey{MOD_CONTROL | MOD_SHIFT, VK_F6};
    ASSERT_TRUE(::RegisterHotKey(nullptr, 0xB002, MOD_CONTROL | MOD_SHIFT, VK_F7));

    // The refused one is named, so that the options sheet can say so.
    EXPECT_EQ(RegisterHotkeys(window_, settings_.hotkeys), std::vector<int>{0});
    EXPECT_FALSE(Free(MOD_CONTROL | MOD_SHIFT, VK_F6));
    ::UnregisterHotKey(nullptr, 0xB002);
    // The one refused stays unregistered: nothing of the program holds it.
    EXPECT_TRUE(Free(MOD_CONTROL | MOD_SHIFT, VK_F7));
}

TEST_F(HotkeysTest, StoreWritesTheWholeTable) {
    settings_.hotkeys[7] = CHotkey{MOD_WIN, 'Q'};
    StoreHotkeys(profile_, settings_);
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(profile_.GetInt("HotKey", "Flag" + std::to_string(n)), n == 7 ? MOD_WIN : 0) << n;
        EXPECT_EQ(profile_.GetInt("HotKey", "VKey" + std::to_string(n)), n == 7 ? 'Q' : 0) << n;
    }
}

}  // namespace
