/*
 * Overrides the LogPixels registry value of the current user for the lifetime of an object. The
 * constructor reads the old value before writing dpi, and the destructor writes it back. Nested
 * objects must go in reverse order of creation, or an inner density is what remains.
 */
#include "display_density.h"

namespace kit {

namespace {

const char kDesktopKey[] = "Control Panel\\Desktop";
const char kLogPixels[] = "LogPixels";

bool Read(DWORD& value) {
    DWORD size = sizeof value;
    return ::RegGetValueA(HKEY_CURRENT_USER, kDesktopKey, kLogPixels, RRF_RT_REG_DWORD, nullptr, &value, &size) ==
           ERROR_SUCCESS;
}

}  // namespace

CDisplayDensity::CDisplayDensity(DWORD dpi) {
    had_ = Read(before_);
    Set(dpi);
}

CDisplayDensity::~CDisplayDensity() {
    if (had_) {
        Set(before_);
        return;
    }
    // There was no value to read before, so it is deleted rather than set to some default.
    HKEY key;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, kDesktopKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    ::RegDeleteValueA(key, kLogPixels);
    ::RegCloseKey(key);
}

bool CDisplayDensity::Set(DWORD dpi) {
    HKEY key;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kDesktopKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    const bool ok = ::RegSetValueExA(key, kLogPixels, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi) ==
                    ERROR_SUCCESS;
    ::RegCloseKey(key);
    return ok;
}

}  // namespace kit
