/*
 * Wraps a Unicode edit control for an editor that works in CP932. SetText cuts the memo into
 * characters and keeps them in shown_; Text later matches the control's contents against that list
 * to give untouched characters their own bytes back. Selection and ReplaceSelection go past the
 * list and convert directly. Create has to succeed first, because the other methods work on hwnd_.
 */
#include "editor/win/edit_view.h"

#include "base/cp932.h"
#include "framework/composition_guard.h"
#include "framework/wide_text.h"
#include "resource.h"

namespace {

const UINT kCp932 = 932;

// One CP932 character as the system reads it; 0 when it is none.
char16_t ReadCharacter(const std::string& character) {
    // Room for two units, so that a character mapping to a pair returns length 2 and counts as
    // none, just as a failed call with its 0 does. The view relies on one unit per character.
    wchar_t unit[2] = {};
    const int length = ::MultiByteToWideChar(kCp932, MB_ERR_INVALID_CHARS, character.data(),
                                             static_cast<int>(character.size()), unit, 2);
    return length == 1 ? static_cast<char16_t>(unit[0]) : 0;
}

}  // namespace

bool CEditViewEX::Create(HWND frame) {
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE | ES_AUTOHSCROLL |
                        ES_AUTOVSCROLL | ES_NOHIDESEL;
    hwnd_ = ::CreateWindowExW(0, L"EDIT", L"", style, 0, 0, 0, 0, frame,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_EDITOR_TEXT)),
                              ::GetModuleHandleW(nullptr), nullptr);
    if (!hwnd_) return false;
    // A memo may hold more than the control takes by default.
    ::SendMessageW(hwnd_, EM_SETLIMITTEXT, 0, 0);
    GuardCompositions(hwnd_);
    return true;
}

std::wstring CEditViewEX::WideText() const {
    return WindowTextWide(hwnd_);
}

std::string CEditViewEX::Text() const {
    const std::wstring wide = WideText();
    // shown_ stays as SetText left it, so typed characters are converted anew on each call.
    return KeepShownBytes(shown_, std::u16string(wide.begin(), wide.end()));
}

void CEditViewEX::SetText(const CEditorText& text) {
    shown_ = ShownCharacters(text.text, ReadCharacter);
    const std::u16string units = ShownUnits(shown_);
    ::SetWindowTextW(hwnd_, reinterpret_cast<const wchar_t*>(units.c_str()));
    // The caret's byte offset as the control counts: one unit a character.
    WPARAM caret = 0;
    // Counts the characters that end at or before text.caret. With the bytes 41 95 5C and caret 3,
    // the lengths 1 and 2 add up to 3, so the control's caret is 2.
    for (size_t bytes = 0; caret < shown_.size() && bytes + shown_[caret].bytes.size() <= text.caret; ++caret)
        bytes += shown_[caret].bytes.size();
    ::SendMessageW(hwnd_, EM_SETSEL, caret, static_cast<LPARAM>(caret));
    ::SendMessageW(hwnd_, EM_SCROLLCARET, 0, 0);
    // From here on the flag tells only of changes made after the text was set.
    SetModified(false);
}

bool CEditViewEX::IsEmpty() const {
    return ::GetWindowTextLengthW(hwnd_) == 0;
}

bool CEditViewEX::HasSelection() const {
    DWORD start = 0, end = 0;
    ::SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start != end;
}

std::string CEditViewEX::Selection() const {
    DWORD start = 0, end = 0;
    ::SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::wstring text = WideText();
    // substr throws for a start past the end, so a range that does not fit the text gives an empty
    // string.
    if (start > end || end > text.size()) return std::string();
    return NarrowToCp932(text.substr(start, end - start));
}

void CEditViewEX::ReplaceSelection(const std::string& text) {
    ::SendMessageW(hwnd_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(WidenCp932(text).c_str()));
}

bool CEditViewEX::IsModified() const {
    return ::SendMessageW(hwnd_, EM_GETMODIFY, 0, 0) != 0;
}

void CEditViewEX::SetModified(bool modified) {
    ::SendMessageW(hwnd_, EM_SETMODIFY, modified ? TRUE : FALSE, 0);
}

bool CEditViewEX::CanUndo() const {
    return ::SendMessageW(hwnd_, EM_CANUNDO, 0, 0) != 0;
}

void CEditViewEX::Edit(UINT message) {
    ::SendMessageW(hwnd_, message, 0, 0);
}

void CEditViewEX::SelectAll() {
    ::SendMessageW(hwnd_, EM_SETSEL, 0, -1);
}

void CEditViewEX::Focus() {
    ::SetFocus(hwnd_);
}
