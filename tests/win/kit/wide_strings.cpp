/*
 * Converts between CP932 and UTF-16 and lays UTF-16 text out as raw bytes.
 */
#include "wide_strings.h"

#include <windows.h>

namespace kit {

namespace {

const UINT kCodePage = 932;

}  // namespace

// The first call only measures, the second fills. With the size given, no terminator is counted
// and embedded nulls survive; empty input gives an empty string.
std::wstring Wide(const std::string& cp932) {
    const int length = ::MultiByteToWideChar(kCodePage, 0, cp932.data(), static_cast<int>(cp932.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    ::MultiByteToWideChar(kCodePage, 0, cp932.data(), static_cast<int>(cp932.size()), &wide[0], length);
    return wide;
}

std::string Narrow(const std::wstring& wide) {
    const int length =
        ::WideCharToMultiByte(kCodePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(length), '\0');
    ::WideCharToMultiByte(kCodePage, 0, wide.data(), static_cast<int>(wide.size()), &narrow[0], length, nullptr,
                          nullptr);
    return narrow;
}

// Counts bytes, not units: "ab" gives 6 with the null, 4 without. c_str() guarantees a null there
// to copy.
std::string WideBytes(const std::u16string& text, bool withNul) {
    return std::string(reinterpret_cast<const char*>(text.c_str()),
                       (text.size() + (withNul ? 1 : 0)) * sizeof(char16_t));
}

}  // namespace kit
