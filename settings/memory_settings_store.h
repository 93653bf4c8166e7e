// A settings store held in memory, for tests and for running without a
// registry. Integers are kept as 32-bit words, the registry's DWORD form.
#pragma once

#include <map>
#include <utility>

#include "settings/settings_store.h"

class CMemorySettingsStore : public ISettingsStore {
public:
    std::optional<int32_t> GetInt(const std::string& section, const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& section, const std::string& key) const override;
    bool WriteInt(const std::string& section, const std::string& key, int32_t value) override;
    bool WriteString(const std::string& section, const std::string& key, const std::string& value) override;

    size_t ValueCount() const { return values_.size(); }

private:
    struct CValue {
        bool isText = false;
        uint32_t word = 0;
        std::string text;
    };
    using CName = std::pair<std::string, std::string>;
    std::map<CName, CValue> values_;
};
