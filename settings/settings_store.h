// Where settings live: named integer and text values in sections. The
// program uses the registry; tests use the in-memory store. A value that
// does not exist (or has the other type) reads as missing, which is not the
// same as an existing empty text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;
    virtual std::optional<int32_t> GetInt(const std::string& section, const std::string& key) const = 0;
    virtual std::optional<std::string> GetString(const std::string& section, const std::string& key) const = 0;
    // False when the value could not be written; callers do not report it.
    virtual bool WriteInt(const std::string& section, const std::string& key, int32_t value) = 0;
    virtual bool WriteString(const std::string& section, const std::string& key, const std::string& value) = 0;
};
