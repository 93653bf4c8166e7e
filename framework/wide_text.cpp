#include "framework/wide_text.h"

#include "base/cp932.h"

namespace {

const UINT kCp932 = 932;

}  // namespace

std::wstring WidenCp932(const std::string& text) {
    if (text.empty()) return std::wstring();
    const int size = static_cast<int>(text.size());
    const int length = ::MultiByteToWideChar(kCp932, 0, text.data(), size, nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<size_t>(length), L'\0');
    ::MultiByteToWideChar(kCp932, 0, text.data(), size, &wide[0], length);
    return wide;
}

std::string NarrowToCp932(const std::wstring& text) {
    return cp932::FromUtf16(std::u16string(text.begin(), text.end()));
}

std::wstring WindowTextWide(HWND hwnd) {
    const int length = ::GetWindowTextLengthW(hwnd);
    if (length <= 0) return std::wstring();
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int got = ::GetWindowTextW(hwnd, &text[0], length + 1);
    text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return text;
}
