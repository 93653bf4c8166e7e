/*
 * Puts text into a window of another program in four ways: keys on the X display, Unicode key
 * events, posted WM_IME_CHAR messages and an input method's composition. Type picks the way. The
 * display way goes step by step and waits after each step until the reader shows a change; the
 * other three hand the text over and return. Display keys and Unicode events go to whatever has
 * the focus, so a field is made ready with ClickIntoField first. The composition way needs a probe
 * attached to the window's thread before it can compose.
 */
#include "typing.h"

#include "editor_kit.h"
#include "kit.h"
#include "memo_input.h"
#include "memo_windows.h"

namespace kit {

namespace {

bool IsOnKeyboard(wchar_t c) {
    // Space to tilde. The apostrophe is left out because TypeOnDisplay puts a run of these
    // characters between single quotes, which it would close.
    return c >= 0x20 && c < 0x7F && c != L'\'';
}

// Binds the spare key to c (unbinding the one bound before) and presses
// it, or with no character only unbinds.
bool PressBoundKey(const std::wstring& character) {
    const std::string script = std::string(TN_SOURCE_DIR) + "/tests/win/kit/display_keys.py";
    std::wstring line = L"/usr/bin/python3 '" + std::wstring(script.begin(), script.end()) + L"'";
    if (character.empty()) return RunUnixCommand(line + L" unbind");
    // The && keeps xdotool from typing when the binding failed.
    return RunUnixCommand(line + L" bind '" + character + L"' && /usr/bin/xdotool type '" + character + L"'");
}

}  // namespace

::testing::AssertionResult TypeOnDisplay(const std::wstring& text, const CTextReader& read) {
    // Wine loses a first key of a changed key map that comes before any
    // other key on its display connection: Shift alone, which types
    // nothing, goes first.
    if (!Xdotool("key shift")) return ::testing::AssertionFailure() << "xdotool could not be run";
    // Each round types one run of keyboard characters or a single other character: "abあc" takes
    // three rounds, "ab", "あ" and "c".
    size_t at = 0;
    bool bound = false;
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    while (at < text.size() && result) {
        // Read before the keys go out; read afterwards, it could already hold the new text, and
        // the wait below would see no change.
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
        // For a character on the spare key this wait is what allows the next round to bind the key
        // anew. A timeout makes result false, which ends the loop.
        result = WaitForMatch("a change of the text typed into after " + std::to_string(end - at) + " keys", read,
                              [&](const std::wstring& now) { return now != before; });
        at = end;
    }
    // Reached after a timed-out wait too, so the spare key does not stay bound then.
    if (bound) PressBoundKey(std::wstring());
    return result;
}

void TypeUnicode(const std::wstring& text) {
    // A wchar_t is one UTF-16 unit here, so a surrogate pair goes out as two presses, high unit
    // first.
    for (wchar_t unit : text) {
        INPUT keys[2] = {};
        for (INPUT& key : keys) {
            key.type = INPUT_KEYBOARD;
            key.ki.wScan = static_cast<WORD>(unit);
            key.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        // Press and release go in one SendInput call, so no other input can come between them. The
        // virtual key stays 0, as KEYEVENTF_UNICODE requires.
        keys[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        ::SendInput(2, keys, sizeof keys[0]);
    }
}

::testing::AssertionResult ClickIntoField(HWND top, HWND field) {
    RECT r{};
    ::GetWindowRect(field, &r);
    // The middle of the field in screen coordinates: edges 100 and 300 across, 50 and 70 down give
    // (200, 60).
    const POINT at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    // Nothing in front of it any more (a box that has just gone).
    ::testing::AssertionResult seen =
        WaitFor("the field to be in front", [&] { return ::WindowFromPoint(at) == field; });
    if (!seen) return seen;
    if (!PlaceCursor(at) || !Xdotool("click 1")) return ::testing::AssertionFailure() << "xdotool could not be run";
    ::testing::AssertionResult keys =
        WaitFor("the field to have the keys", [&] { return ::GetForegroundWindow() == top && FocusOf(top) == field; });
    // Keys pressed before the field has the focus would edit some other window.
    if (!keys) return keys;
    // The click leaves the caret anywhere in the text; from its end, Shift+Home selects the whole
    // line.
    PressKeys({}, VK_END);
    PressKeys({VK_SHIFT}, VK_HOME);
    PressKeys({}, VK_DELETE);
    return WaitForValue(
        "the field emptied", [&] { return ViewText(field); }, std::wstring());
}

// The hook goes before the library, since its procedure lies in that library. The checks cover an
// Attach that stopped half way.
CCompositionProbe::~CCompositionProbe() {
    if (hook_) ::UnhookWindowsHookEx(hook_);
    if (module_) ::FreeLibrary(module_);
}

// Call it once per object and before Compose: it stores the window Compose sends to, and a second
// call would overwrite the handles the destructor gives back.
bool CCompositionProbe::Attach(HWND window) {
    window_ = window;
    module_ = ::LoadLibraryA((ExeDir() + "tn_menu_probe.dll").c_str());
    if (!module_) return false;
    auto proc = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(::GetProcAddress(module_, "TnCompositionProbe")));
    if (!proc) return false;
    // WH_CALLWNDPROC sees sent messages, not posted ones, so Compose has to send. The thread id
    // keeps the hook to the window's own thread.
    hook_ = ::SetWindowsHookExA(WH_CALLWNDPROC, proc, module_, ::GetWindowThreadProcessId(window, nullptr));
    return hook_ != nullptr;
}

bool CCompositionProbe::Compose(const std::wstring& text) {
    // The text goes as a global atom's name: the message carries no memory.
    const ATOM atom = ::GlobalAddAtomW(text.c_str());
    if (!atom) return false;
    DWORD_PTR answer = 0;
    // The registered name gives the same message number in both processes. The atom is deleted
    // only after the send has returned.
    const bool taken = ::SendMessageTimeoutW(window_, ::RegisterWindowMessageA("TnComposeProbe"), atom, 0, SMTO_NORMAL,
                                             kTimeoutMs, &answer) != 0;
    ::GlobalDeleteAtom(atom);
    return taken;
}

const char* TypingName(ETyping way) {
    switch (way) {
        case ETyping::display:
            return "xdotool";
        case ETyping::unicodeInput:
            return "SendInput KEYEVENTF_UNICODE";
        case ETyping::postedImeChar:
            return "WM_IME_CHAR posted";
        case ETyping::composition:
            return "input method composition";
    }
    return "?";
}

::testing::AssertionResult Type(ETyping way, HWND field, const std::wstring& text, const CTextReader& read) {
    switch (way) {
        case ETyping::display:
            return TypeOnDisplay(text, read);
        case ETyping::unicodeInput:
            TypeUnicode(text);
            break;
        case ETyping::postedImeChar:
            for (wchar_t unit : text) ::PostMessageW(field, WM_IME_CHAR, unit, 1);
            break;
        case ETyping::composition: {
            // Lives for this case alone: the hook is removed on leaving it, after Compose has
            // returned.
            CCompositionProbe probe;
            if (!probe.Attach(field)) return ::testing::AssertionFailure() << "the composition hook could not be set";
            if (!probe.Compose(text))
                return ::testing::AssertionFailure() << "the program did not take the composition";
            break;
        }
    }
    // For these three ways success means the input was handed over, not that the field shows it
    // yet; the caller waits for that.
    return ::testing::AssertionSuccess();
}

}  // namespace kit
