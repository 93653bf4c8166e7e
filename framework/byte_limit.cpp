#include "framework/byte_limit.h"

#include <imm.h>

#include <string>

#include "base/cp932.h"
#include "framework/wide_text.h"

namespace {

// The edit's own procedure and its limit, kept with the window. The edit
// is subclassed as a Unicode window, so that the characters typed reach
// its own Unicode procedure whole.
const char kLimitProperty[] = "TacknoteByteLimit";

// The text of an edit and its selection, [from, to).
struct CEditState {
    std::u16string text;
    DWORD from = 0, to = 0;
};

struct CByteLimit {
    WNDPROC original;
    size_t maxBytes;
    // While an input method composes: the edit as it was before the
    // composition began. The composition string is the input method's own
    // until the user confirms it; cut meanwhile, it would leave the edit's
    // idea of where the composition stands behind the text it holds.
    bool composing = false;
    CEditState beforeComposition;
};

std::u16string TextOf(HWND edit) {
    const std::wstring text = WindowTextWide(edit);
    return std::u16string(text.begin(), text.end());
}

size_t BytesOf(const std::u16string& text) {
    return cp932::FromUtf16(text).size();
}

CEditState StateOf(HWND edit) {
    CEditState state;
    state.text = TextOf(edit);
    ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&state.from), reinterpret_cast<LPARAM>(&state.to));
    if (state.from > state.to) std::swap(state.from, state.to);
    if (state.to > state.text.size()) state.from = state.to = static_cast<DWORD>(state.text.size());
    return state;
}

// Messages through which the user puts text in: typing, pasting and an
// input method's result.
bool Inserts(UINT msg, LPARAM lParam) {
    if (msg == WM_IME_COMPOSITION) return (lParam & GCS_RESULTSTR) != 0;
    return msg == WM_CHAR || msg == WM_IME_CHAR || msg == WM_UNICHAR || msg == WM_PASTE || msg == EM_REPLACESEL ||
           msg == WM_IME_ENDCOMPOSITION;
}

// The longest head of inserted whose bytes fit in room, never splitting a
// surrogate pair.
std::u16string FittingHead(const std::u16string& inserted, size_t room) {
    size_t end = 0;
    while (end < inserted.size()) {
        size_t next = end + 1;
        if (next < inserted.size() && inserted[end] >= 0xD800 && inserted[end] <= 0xDBFF) ++next;
        if (BytesOf(inserted.substr(0, next)) > room) break;
        end = next;
    }
    return inserted.substr(0, end);
}

// After an insertion that passed the limit: before, with the selection
// [from, to) replaced by the part of the insertion that fits.
void KeepWhatFits(HWND edit, const CEditState& state, size_t maxBytes) {
    const std::u16string& before = state.text;
    const DWORD from = state.from, to = state.to;
    const std::u16string after = TextOf(edit);
    const std::u16string head = before.substr(0, from);
    const std::u16string tail = before.substr(to);
    std::u16string fitted;
    const bool replaced = after.size() >= head.size() + tail.size() && after.compare(0, head.size(), head) == 0 &&
                          after.compare(after.size() - tail.size(), tail.size(), tail) == 0;
    if (replaced) {
        const std::u16string inserted = after.substr(head.size(), after.size() - head.size() - tail.size());
        const size_t kept = BytesOf(head + tail);
        if (kept < maxBytes) fitted = FittingHead(inserted, maxBytes - kept);
    }
    const std::u16string result = replaced ? head + fitted + tail : before;
    ::SetWindowTextW(edit, reinterpret_cast<const wchar_t*>(result.c_str()));
    const WPARAM caret = replaced ? head.size() + fitted.size() : from;
    ::SendMessageW(edit, EM_SETSEL, caret, static_cast<LPARAM>(replaced ? caret : to));
    ::MessageBeep(MB_OK);
}

LRESULT CALLBACK LimitProc(HWND edit, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* limit = static_cast<CByteLimit*>(::GetPropA(edit, kLimitProperty));
    if (!limit) return ::DefWindowProcW(edit, msg, wParam, lParam);
    const WNDPROC original = limit->original;
    if (msg == WM_NCDESTROY) {
        ::SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        ::RemovePropA(edit, kLimitProperty);
        delete limit;
        return ::CallWindowProcW(original, edit, msg, wParam, lParam);
    }
    if (msg == WM_IME_STARTCOMPOSITION) {
        limit->composing = true;
        limit->beforeComposition = StateOf(edit);
    }
    if (!Inserts(msg, lParam)) return ::CallWindowProcW(original, edit, msg, wParam, lParam);
    // An input method's result replaces its composition: measured against
    // the edit as it was before the composition.
    const bool composed = limit->composing && (msg == WM_IME_COMPOSITION || msg == WM_IME_ENDCOMPOSITION);
    const CEditState before = composed ? limit->beforeComposition : StateOf(edit);
    const LRESULT result = ::CallWindowProcW(original, edit, msg, wParam, lParam);
    const size_t maxBytes = limit->maxBytes;
    const size_t beforeBytes = BytesOf(before.text);
    const size_t afterBytes = BytesOf(TextOf(edit));
    // A stored value already past the limit may shrink but not grow.
    if (afterBytes > maxBytes && afterBytes > beforeBytes) KeepWhatFits(edit, before, maxBytes);
    if (msg == WM_IME_ENDCOMPOSITION) limit->composing = false;
    // A composition that goes on after a result starts from what it left.
    else if (composed)
        limit->beforeComposition = StateOf(edit);
    return result;
}

}  // namespace

void LimitEditBytes(HWND edit, int maxBytes) {
    if (!edit || maxBytes <= 0) return;
    if (auto* limit = static_cast<CByteLimit*>(::GetPropA(edit, kLimitProperty))) {
        limit->maxBytes = static_cast<size_t>(maxBytes);
        return;
    }
    auto* limit = new CByteLimit{nullptr, static_cast<size_t>(maxBytes)};
    if (!::SetPropA(edit, kLimitProperty, limit)) {
        delete limit;
        return;
    }
    limit->original =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LimitProc)));
}
