// Settings in the current user's registry profile: one sub-key per
// section under HKEY_CURRENT_USER\<root>, integers as REG_DWORD (negative
// values through their 32-bit pattern), texts as REG_SZ. Program texts are
// CP932 and are converted with code page 932 explicitly, so the process
// code page does not matter.
#pragma once

#include <string>

#include "settings/settings_store.h"

class CRegistryStore : public ISettingsStore {
public:
    static const wchar_t kProgramRoot[];  // Software\Nirado\Tacknote

    explicit CRegistryStore(const std::wstring& root = kProgramRoot) : root_(root) {}

    std::optional<int32_t> GetInt(const std::string& section, const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& section, const std::string& key) const override;
    bool WriteInt(const std::string& section, const std::string& key, int32_t value) override;
    bool WriteString(const std::string& section, const std::string& key, const std::string& value) override;

private:
    std::wstring root_;
};
