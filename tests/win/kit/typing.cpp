#include "typing.h"

#include "memo_windows.h"

namespace kit {

namespace {

bool IsOnKeyboard(wchar_t c) {
    return c >= 0x20 && c < 0x7F && c != L'\'';
}

// Binds the spare key to c (unbinding the one bound before) and presses
// it, or with no character only unbinds.
bool PressBoundKey(const std::wstring& character) {
    const std::string script = std::string(TN_SOURCE_DIR) + "/tests/win/kit/display_keys.py";
    std::wstring line = L"/usr/bin/python3 '" + std::wstring(script.begin(), script.end()) + L"'";
    if (character.empty()) return RunUnixCommand(line + L" unbind");
    return RunUnixCommand(line + L" bind '" + character + L"' && /usr/bin/xdotool type '" + character + L"'");
}

}  // namespace

::testing::AssertionResult TypeOnDisplay(const std::wstring& text, const CTextReader& read) {
    size_t at = 0;
    bool bound = false;
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    while (at < text.size() && result) {
        const std::wstring before = read();
        size_t end = at + 1;
        if (IsOnKeyboard(text[at])) {
            while (end < text.size() && IsOnKeyboard(text[end])) ++end;
            if (!Xdotool("type --delay 30 '" + std::string(text.begin() + at, text.begin() + end) + "'"))
                return ::testing::AssertionFailure() << "xdotool could not be run";
        } else {
            bound = true;
            if (!PressBoundKey(text.substr(at, 1))) return ::testing::AssertionFailure() << "xdotool could not be run";
        }
        result = WaitForMatch(
            "a change of the text typed into after " + std::to_string(end - at) + " keys", read,
            [&](const std::wstring& now) { return now != before; });
        at = end;
    }
    if (bound) PressBoundKey(std::wstring());
    return result;
}

void TypeUnicode(const std::wstring& text) {
    for (wchar_t unit : text) {
        INPUT keys[2] = {};
        for (INPUT& key : keys) {
            key.type = INPUT_KEYBOARD;
            key.ki.wScan = static_cast<WORD>(unit);
            key.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        keys[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        ::SendInput(2, keys, sizeof keys[0]);
    }
}

const char* TypingName(ETyping way) {
    return way == ETyping::display ? "xdotool" : "SendInput KEYEVENTF_UNICODE";
}

::testing::AssertionResult Type(ETyping way, const std::wstring& text, const CTextReader& read) {
    if (way == ETyping::display) return TypeOnDisplay(text, read);
    TypeUnicode(text);
    return ::testing::AssertionSuccess();
}

}  // namespace kit
