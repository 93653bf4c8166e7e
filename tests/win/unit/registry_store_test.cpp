/*
 * Checks the settings store against the real registry. Values are written and read through the
 * store, and the fixture's Query opens the same key directly to see the stored type and bytes. The
 * tests share one scratch section, which is deleted after each of them, so every test starts
 * without values from the one before. The last test loads and changes whole settings through a
 * store rooted at that section.
 */
#include "settings/win/registry_store.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "framework/wide_text.h"
#include "settings/settings.h"

namespace {

// A section of its own under the program's real key, removed afterwards
// so that the program's settings are not touched.
const char kSection[] = "RegistryStoreTest";

class RegistryStoreTest : public ::testing::Test {
protected:
    // Runs after a failed test too. The result is ignored, as a test may have left no key behind.
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, SectionPath().c_str()); }

    static std::wstring SectionPath() {
        return std::wstring(CRegistryStore::kProgramRoot) + L"\\" + WidenCp932(kSection);
    }

    // The raw value as the registry holds it.
    static bool Query(const char* key, DWORD& type, std::vector<BYTE>& data) {
        HKEY k;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, SectionPath().c_str(), 0, KEY_QUERY_VALUE, &k) != ERROR_SUCCESS)
            return false;
        DWORD size = 0;
        // The first call asks for type and size alone; the second fetches the data. For text the
        // size is in bytes and includes the stored terminator.
        LONG r = RegQueryValueExW(k, WidenCp932(key).c_str(), nullptr, &type, nullptr, &size);
        data.resize(size);
        // An empty value needs no second call and counts as success with no data.
        if (r == ERROR_SUCCESS && size > 0)
            r = RegQueryValueExW(k, WidenCp932(key).c_str(), nullptr, &type, data.data(), &size);
        RegCloseKey(k);
        return r == ERROR_SUCCESS;
    }

    CRegistryStore store;
};

TEST_F(RegistryStoreTest, TextIsStoredAsUnicodeFromCodePage932) {
    const std::string text = "グループ &1 表示\\";  // CP932, with a 0x5C trail byte
    ASSERT_TRUE(store.WriteString(kSection, "Text", text));
    EXPECT_EQ(store.GetString(kSection, "Text"), text);

    DWORD type = 0;
    std::vector<BYTE> data;
    // Reading back through the store would not reveal a conversion that is wrong in both
    // directions, so the raw value is examined as well.
    ASSERT_TRUE(Query("Text", type, data));
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    const std::wstring expected = L"\u30B0\u30EB\u30FC\u30D7 &1 \u8868\u793A\\";
    // Eleven UTF-16 units and the terminator, so 12 * 2 = 24 bytes.
    ASSERT_EQ(data.size(), (expected.size() + 1) * sizeof(wchar_t));
    EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(data.data()), expected.size()), expected);

    ASSERT_TRUE(store.WriteString(kSection, "Empty", ""));
    // Stored empty text is an empty string, which is different from the nullopt of an absent
    // value.
    EXPECT_EQ(store.GetString(kSection, "Empty"), std::string());
}

TEST_F(RegistryStoreTest, NumbersAreDwords) {
    ASSERT_TRUE(store.WriteInt(kSection, "Number", -120));
    EXPECT_EQ(store.GetInt(kSection, "Number"), -120);
    DWORD type = 0;
    std::vector<BYTE> data;
    ASSERT_TRUE(Query("Number", type, data));
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    ASSERT_EQ(data.size(), 4u);
    DWORD word;
    memcpy(&word, data.data(), 4);
    // -120 in two's complement: 0x100000000 - 0x78 = 0xFFFFFF88.
    EXPECT_EQ(word, 0xFFFFFF88u);
}

TEST_F(RegistryStoreTest, MissingAndMistypedValues) {
    EXPECT_EQ(store.GetInt(kSection, "Absent"), std::nullopt);
    EXPECT_EQ(store.GetString(kSection, "Absent"), std::nullopt);
    // The digit would convert to a number, but the store goes by the registry type. Writing the
    // number afterwards replaces the type along with the value.
    store.WriteString(kSection, "Mixed", "8");
    EXPECT_EQ(store.GetInt(kSection, "Mixed"), std::nullopt);
    store.WriteInt(kSection, "Mixed", 8);
    EXPECT_EQ(store.GetString(kSection, "Mixed"), std::nullopt);
}

TEST_F(RegistryStoreTest, SettingsLoadThroughTheRegistry) {
    // A store rooted at the scratch key, so the program's own values stay.
    CRegistryStore scratch(SectionPath());
    CSettings s = LoadSettings(scratch);
    EXPECT_EQ(s.groupName1, "グループ &1");
    s.Set(scratch, &CSettings::posX, -300);
    s.Set(scratch, &CSettings::groupName2, "仕事");
    // A second load into a new object shows that Set wrote to the registry and not just to s.
    const CSettings reloaded = LoadSettings(scratch);
    EXPECT_EQ(reloaded.posX, -300);
    EXPECT_EQ(reloaded.groupName2, "仕事");
}

}  // namespace
