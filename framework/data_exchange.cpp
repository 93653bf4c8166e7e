/*
 * Moves dialog values to controls or back, one call per control, in the direction saving_ gives.
 * The first refused input sets failed_, and the exchange calls after it return at once, so the
 * user sees one message and the focus stays on that control. Values read before the refusal have
 * already been stored.
 */
#include "framework/data_exchange.h"

#include "base/dialog_input.h"
#include "base/text_format.h"
#include "framework/byte_limit.h"
#include "framework/composition_guard.h"
#include "framework/message_box.h"
#include "framework/wide_text.h"

std::string GetWindowTextString(HWND hwnd) {
    return NarrowToCp932(WindowTextWide(hwnd));
}

// Selects the whole text too, so that typing replaces the refused input.
void CDataExchange::Fail(int id) {
    failed_ = true;
    HWND control = ::GetDlgItem(dialog_, id);
    if (control) {
        ::SetFocus(control);
        ::SendMessageA(control, EM_SETSEL, 0, -1);
    }
}

void CDataExchange::Text(int id, std::string& value, int maxBytes) {
    if (failed_) return;
    HWND control = ::GetDlgItem(dialog_, id);
    if (!control) return;
    if (saving_) {
        // A text nobody changed keeps its bytes (CP932 codes some
        // characters twice; the way back would pick one of them).
        const std::wstring shown = WindowTextWide(control);
        std::string text = shown == WidenCp932(value) ? value : NarrowToCp932(shown);
        // Typing is limited already: a longer value was stored or pasted.
        if (maxBytes > 0) {
            const std::string message = TextLengthMessage(text, static_cast<size_t>(maxBytes));
            if (!message.empty()) {
                Refuse(id, message);
                return;
            }
        }
        value = std::move(text);
    } else {
        // The limit watches insertions, not the text set below, so an overlong stored value is
        // shown whole. The guard goes on second: on a first fill its procedure is then the outer
        // one and drops stray composition messages before the limit sees them.
        LimitEditBytes(control, maxBytes);
        GuardCompositions(control);
        ::SetWindowTextA(control, value.c_str());
    }
}

void CDataExchange::Refuse(int id, const std::string& message) {
    // The message comes first, since closing its box gives the focus back to the dialog and Fail
    // must set it after that.
    ShowMessage(dialog_, message, nullptr, MB_ICONEXCLAMATION | MB_OK);
    Fail(id);
}

void CDataExchange::Int(int id, int& value) {
    IntChecked(id, value, false, 0, 0);
}

void CDataExchange::Int(int id, int& value, int minValue, int maxValue) {
    IntChecked(id, value, true, minValue, maxValue);
}

void CDataExchange::IntChecked(int id, int& value, bool ranged, int minValue, int maxValue) {
    if (failed_) return;
    HWND control = ::GetDlgItem(dialog_, id);
    if (!control) return;
    if (!saving_) {
        ::SetDlgItemTextA(dialog_, id, ToDecimal(value).c_str());
        return;
    }
    const std::string text = GetWindowTextString(control);
    const CIntInput input = ranged ? ParseIntInput(text, minValue, maxValue) : ParseIntInput(text);
    if (!input.ok) {
        Refuse(id, input.message);
        return;
    }
    value = input.value;
}

void CDataExchange::Check(int id, int& value) {
    if (failed_) return;
    if (saving_)
        value = ::IsDlgButtonChecked(dialog_, id) == BST_CHECKED ? 1 : 0;
    else
        ::CheckDlgButton(dialog_, id, value ? BST_CHECKED : BST_UNCHECKED);
}

void CDataExchange::Radio(int firstId, int count, int& value) {
    if (failed_) return;
    if (saving_) {
        // With no button checked, value stays as it was; with firstId 100, count 3 and button 102
        // checked, it becomes 2.
        for (int i = 0; i < count; ++i)
            if (::IsDlgButtonChecked(dialog_, firstId + i) == BST_CHECKED) value = i;
    } else {
        for (int i = 0; i < count; ++i)
            ::CheckDlgButton(dialog_, firstId + i, i == value ? BST_CHECKED : BST_UNCHECKED);
    }
}

void CDataExchange::ComboIndex(int id, int& value) {
    if (failed_) return;
    HWND control = ::GetDlgItem(dialog_, id);
    if (!control) return;
    char cls[16] = {};
    ::GetClassNameA(control, cls, sizeof cls);
    // Both kinds of control use -1 for no selection, in reading as in setting, so -1 in value
    // survives the round trip.
    bool list = lstrcmpiA(cls, "ListBox") == 0;
    if (saving_)
        value = static_cast<int>(::SendMessageA(control, list ? LB_GETCURSEL : CB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(control, list ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(value), 0);
}
