/*
 * Both types share one map entry per section and key, and isText tells which was written last.
 * Reading the other type finds nothing, and writing the other type replaces the value instead of
 * adding a second one.
 */
#include "settings/memory_settings_store.h"

std::optional<int32_t> CMemorySettingsStore::GetInt(const std::string& section, const std::string& key) const {
    auto it = values_.find(CName(section, key));
    if (it == values_.end() || it->second.isText) return std::nullopt;
    return static_cast<int32_t>(it->second.word);
}

std::optional<std::string> CMemorySettingsStore::GetString(const std::string& section, const std::string& key) const {
    auto it = values_.find(CName(section, key));
    if (it == values_.end() || !it->second.isText) return std::nullopt;
    return it->second.text;
}

bool CMemorySettingsStore::WriteInt(const std::string& section, const std::string& key, int32_t value) {
    // operator[] makes a new entry when the name is not there yet; the text is emptied so that an
    // entry turned integer keeps nothing of its old form.
    CValue& v = values_[CName(section, key)];
    v.isText = false;
    v.word = static_cast<uint32_t>(value);
    v.text.clear();
    return true;
}

bool CMemorySettingsStore::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    CValue& v = values_[CName(section, key)];
    v.isText = true;
    v.word = 0;
    v.text = value;
    return true;
}
