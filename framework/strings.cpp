#include "framework/strings.h"

std::string LoadStr(HINSTANCE instance, UINT id) {
    // The table holds UTF-16; convert with code page 932 explicitly so the
    // result does not depend on the thread's code page.
    const wchar_t* text = nullptr;
    int length = ::LoadStringW(instance, id, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || !text) return std::string();
    int bytes = ::WideCharToMultiByte(932, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(bytes), '\0');
    ::WideCharToMultiByte(932, 0, text, length, &out[0], bytes, nullptr, nullptr);
    return out;
}
