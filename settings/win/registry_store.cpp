/*
 * Reads and writes single values through a section key that each call opens for itself and closes
 * on return, so no handle is shared between calls. Names and texts are widened from CP932 on the
 * way in and narrowed on the way out. A getter returns nullopt for a missing value or one of
 * another type, a writer returns false on failure.
 */
#include "settings/win/registry_store.h"

#include <windows.h>

#include <vector>

#include "framework/wide_text.h"

namespace {

// An open section key, created when it does not exist yet.
class CSectionKey {
public:
    CSectionKey(const std::wstring& root, const std::string& section) {
        const std::wstring path = root + L"\\" + WidenCp932(section);
        // Creates a missing section even for a read. Both access rights are requested together, so
        // one class serves getters and writers; a failure leaves Get() null.
        if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr) != ERROR_SUCCESS)
            key_ = nullptr;
    }
    ~CSectionKey() {
        if (key_) RegCloseKey(key_);
    }
    // A copy would close the same handle a second time.
    CSectionKey(const CSectionKey&) = delete;
    CSectionKey& operator=(const CSectionKey&) = delete;

    HKEY Get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

}  // namespace

const wchar_t CRegistryStore::kProgramRoot[] = L"Software\\Nirado\\Tacknote";

std::optional<int32_t> CRegistryStore::GetInt(const std::string& section, const std::string& key) const {
    CSectionKey k(root_, section);
    if (!k.Get()) return std::nullopt;
    DWORD type = 0, value = 0, size = sizeof value;
    // The type is checked too, because four bytes of another type would also fit. A stored
    // 0xFFFFFFFF comes back as -1.
    if (RegQueryValueExW(k.Get(), WidenCp932(key).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof value)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<std::string> CRegistryStore::GetString(const std::string& section, const std::string& key) const {
    CSectionKey k(root_, section);
    if (!k.Get()) return std::nullopt;
    const std::wstring name = WidenCp932(key);
    DWORD type = 0, size = 0;
    if (RegQueryValueExW(k.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
        return std::nullopt;
    // The value may change between the two calls; retry with the new size.
    std::vector<wchar_t> buffer;
    LONG result;
    do {
        // One spare element rounds up an odd byte count and leaves room for a terminator: 10 bytes
        // give 6 elements.
        buffer.assign(size / sizeof(wchar_t) + 1, L'\0');
        // Capacity in bytes going in; the call replaces it with the stored size, or the needed
        // size on ERROR_MORE_DATA.
        size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        result = RegQueryValueExW(k.Get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size);
    } while (result == ERROR_MORE_DATA);
    // Checked again, as the value may have been replaced by one of another type since the size
    // query.
    if (result != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
    // Stored texts end with a terminator, which is not part of the value.
    size_t length = size / sizeof(wchar_t);
    while (length > 0 && buffer[length - 1] == L'\0') --length;
    return NarrowToCp932(std::wstring(buffer.data(), length));
}

bool CRegistryStore::WriteInt(const std::string& section, const std::string& key, int32_t value) {
    CSectionKey k(root_, section);
    if (!k.Get()) return false;
    const DWORD word = static_cast<DWORD>(value);
    return RegSetValueExW(k.Get(), WidenCp932(key).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&word),
                          sizeof word) == ERROR_SUCCESS;
}

bool CRegistryStore::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    CSectionKey k(root_, section);
    if (!k.Get()) return false;
    const std::wstring wide = WidenCp932(value);
    // REG_SZ sizes are in bytes and include the terminator: "abc" takes 8.
    const DWORD bytes = static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(k.Get(), WidenCp932(key).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                          bytes) == ERROR_SUCCESS;
}
