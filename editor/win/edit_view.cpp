#include "editor/win/edit_view.h"

#include "base/cp932.h"
#include "framework/wide_text.h"
#include "resource.h"

namespace {

std::vector<CShownChar> Characters(const std::string& text) {
    std::vector<CShownChar> chars;
    for (size_t i = 0; i < text.size();) {
        const size_t length = cp932::CharLen(text, i);
        const std::wstring wide = WidenCp932(text.substr(i, length));
        chars.push_back(CShownChar{text.substr(i, length), std::u16string(wide.begin(), wide.end())});
        i += length;
    }
    return chars;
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
    return true;
}

std::wstring CEditViewEX::WideText() const {
    return WindowTextWide(hwnd_);
}

std::string CEditViewEX::Text() const {
    const std::wstring wide = WideText();
    return KeepShownBytes(shown_, std::u16string(wide.begin(), wide.end()));
}

void CEditViewEX::SetText(const CEditorText& text) {
    ::SetWindowTextW(hwnd_, WidenCp932(text.text).c_str());
    shown_ = Characters(text.text);
    // The caret's byte offset as the control counts: in UTF-16 units.
    const WPARAM caret = WidenCp932(text.text.substr(0, text.caret)).size();
    ::SendMessageW(hwnd_, EM_SETSEL, caret, static_cast<LPARAM>(caret));
    ::SendMessageW(hwnd_, EM_SCROLLCARET, 0, 0);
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
