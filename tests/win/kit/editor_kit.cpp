/*
 * Finds the editor window of another process, reads its text view through messages and types into
 * it with system-wide key input. Key presses go to whatever has the focus, so FocusEditor must
 * succeed before TypeKeys or PressKeys is called.
 */
#include "editor_kit.h"

#include "kit.h"
#include "memo_input.h"
#include "resource.h"
#include "window_identity.h"

namespace kit {

namespace {

void Tap(WORD vKey) {
    SendKey(vKey, false);
    SendKey(vKey, true);
}

}  // namespace

std::vector<HWND> EditorWindows(DWORD processId) {
    std::vector<HWND> shown;
    for (HWND hwnd : TopLevelWindows(processId, TN_EDITOR_WINDOW_CLASS))
        if (::IsWindowVisible(hwnd)) shown.push_back(hwnd);
    return shown;
}

HWND WaitForEditor(DWORD processId) {
    HWND editor = nullptr;
    WaitFor([&] {
        const std::vector<HWND> editors = EditorWindows(processId);
        editor = editors.empty() ? nullptr : editors[0];
        return editor != nullptr;
    });
    return editor;
}

HWND EditorView(HWND editor) {
    return ::GetDlgItem(editor, IDC_EDITOR_TEXT);
}

// The size is given in characters, not bytes, and text past 8191 of them is cut off. The timeout
// keeps a hung editor from blocking the test.
std::wstring ViewText(HWND view) {
    wchar_t text[8192] = {};
    DWORD_PTR length = 0;
    ::SendMessageTimeoutW(view, WM_GETTEXT, sizeof text / sizeof text[0], reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                          kTimeoutMs, &length);
    return std::wstring(text, length);
}

void ViewSelection(HWND view, DWORD& start, DWORD& end) {
    // Both ends come packed in the result when no pointers are given.
    const DWORD packed = static_cast<DWORD>(::SendMessageW(view, EM_GETSEL, 0, 0));
    // A result of 0x00050002 means start 2 and end 5. Each end has only 16 bits, so this serves
    // positions up to 65535.
    start = LOWORD(packed);
    end = HIWORD(packed);
}

bool HasKeys(HWND editor) {
    return ::GetForegroundWindow() == editor && FocusOf(editor) == EditorView(editor);
}

bool FocusEditor(HWND editor) {
    ::SetForegroundWindow(editor);
    return WaitFor([&] { return HasKeys(editor); });
}

void TypeKeys(const std::string& text) {
    for (char c : text) {
        if (c == '\r') {
            Tap(VK_RETURN);
            continue;
        }
        // The low byte is the virtual key and 0x100 means Shift: 'A' gives 0x141 on a US layout,
        // so Shift is held around key 0x41.
        const SHORT key = ::VkKeyScanA(c);
        const bool shift = (key & 0x100) != 0;
        if (shift) SendKey(VK_SHIFT, false);
        Tap(LOBYTE(key));
        if (shift) SendKey(VK_SHIFT, true);
    }
}

void PressKeys(std::initializer_list<WORD> modifiers, WORD key) {
    // A named object, so that it lasts until after the Tap.
    CHeldKeys held(modifiers);
    Tap(key);
}

}  // namespace kit
