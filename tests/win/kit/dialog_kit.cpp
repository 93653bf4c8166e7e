/*
 * Finds another process's dialogs by polling and works their controls through window messages. The
 * finders share WaitForVisibleDialog and differ only in the test they hand it; the window they
 * return is then passed to the sheet and control helpers, which keep no state and ask the window
 * anew on each call. Where setting a control by message does not tell its parent, the helper sends
 * the notification itself, after the change, so that a handler reads the new state.
 */
#include "dialog_kit.h"

#include <commctrl.h>
#include <prsht.h>

#include "kit.h"

namespace kit {

HWND WaitForVisibleDialog(DWORD processId, const std::string& what, const std::function<bool(HWND)>& wanted) {
    // Written only on a match, so it is still null when the wait runs out.
    HWND found = nullptr;
    WaitFor(what, [&] {
        for (HWND hwnd : TopLevelWindows(processId, "#32770"))
            if (::IsWindowVisible(hwnd) && wanted(hwnd)) {
                found = hwnd;
                return true;
            }
        return false;
    });
    return found;
}

HWND WaitForDialog(DWORD processId, const std::string& title) {
    return WaitForVisibleDialog(processId, "the dialog \"" + title + "\"",
                                [&](HWND hwnd) { return WindowText(hwnd) == title; });
}

HWND WaitForOtherDialog(DWORD processId, HWND except) {
    return WaitForVisibleDialog(processId, "another dialog or box", [&](HWND hwnd) { return hwnd != except; });
}

HWND FindSheet(DWORD processId, const std::string& caption) {
    return WaitForVisibleDialog(processId, "the sheet \"" + caption + "\"", [&](HWND hwnd) {
        // Sheets and plain dialogs share the class #32770. Asking for the tab control tells them
        // apart, so a plain dialog with the same caption is passed over.
        return WindowText(hwnd) == caption && ::SendMessageA(hwnd, PSM_GETTABCONTROL, 0, 0) != 0;
    });
}

namespace {

HWND TabOf(HWND sheet) {
    return reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
}

}  // namespace

// This message and TCM_GETCURSEL carry no pointers, so they work on a tab control in another
// process.
int PageCount(HWND sheet) {
    return static_cast<int>(::SendMessageA(TabOf(sheet), TCM_GETITEMCOUNT, 0, 0));
}

int CurrentPageIndex(HWND sheet) {
    return static_cast<int>(::SendMessageA(TabOf(sheet), TCM_GETCURSEL, 0, 0));
}

HWND CurrentPage(HWND sheet) {
    return reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

std::string TabText(HWND sheet, int index) {
    // The tab's item text lives in the other process; its page's window
    // carries the same caption.
    const int current = CurrentPageIndex(sheet);
    // Only the shown page can be asked, so any other index gives an empty string; bring the page
    // up with ShowSheetPage first.
    if (index != current) return std::string();
    return ControlText(CurrentPage(sheet));
}

void ChoosePage(HWND sheet, int index) {
    ::SendMessageA(sheet, PSM_SETCURSEL, static_cast<WPARAM>(index), 0);
}

HWND ShowSheetPage(HWND sheet, int index) {
    ChoosePage(sheet, index);
    HWND page = nullptr;
    WaitFor([&] {
        page = CurrentPage(sheet);
        // The window is turned back into an index because the old page stays current when it
        // refuses to be left; a window alone would not prove that the change happened.
        return page != nullptr && ::SendMessageA(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(page), 0) == index;
    });
    return page;
}

// Posted, unlike Click: the button may bring up a message box, and a sent message would block the
// test until that box was closed.
void PressSheetButton(HWND sheet, int id) {
    ::PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(sheet, id)));
}

// The system copies WM_GETTEXT text between processes, so a local buffer will do. Text beyond 1023
// bytes is cut off.
std::string ControlText(HWND control) {
    // Asked of the control itself: another process's edit has no caption.
    char text[1024] = {};
    ::SendMessageA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

void SetControlText(HWND control, const std::string& text) {
    ::SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::string ItemText(HWND dialog, int id) {
    return ControlText(::GetDlgItem(dialog, id));
}

void SetItemText(HWND dialog, int id, const std::string& text) {
    HWND control = ::GetDlgItem(dialog, id);
    SetControlText(control, text);
    // The dialog is told by hand that the combo box's edit text changed, once the new text is in
    // place.
    if (ClassName(control) == "ComboBox")
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_EDITCHANGE), reinterpret_cast<LPARAM>(control));
}

bool IsChecked(HWND dialog, int id) {
    // The third state of a three-state box, BST_INDETERMINATE, counts as not checked.
    return ::SendMessageA(::GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void SetChecked(HWND dialog, int id, bool checked) {
    // The state is read first because a click toggles an automatic check box: clicking one that is
    // already right would undo it.
    if (IsChecked(dialog, id) != checked) Click(dialog, id);
}

void Click(HWND button) {
    // Sent, so the dialog has handled the click when this returns.
    ::SendMessageA(button, BM_CLICK, 0, 0);
}

void Click(HWND dialog, int id) {
    Click(::GetDlgItem(dialog, id));
}

bool IsItemEnabled(HWND dialog, int id) {
    return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE;
}

// TBM_SETPOS moves the thumb without telling the parent, so the WM_HSCROLL of a drag follows it.
// The position travels in the high word there, which leaves it 16 bits.
void MoveSlider(HWND page, int id, int pos) {
    HWND slider = ::GetDlgItem(page, id);
    ::SendMessageA(slider, TBM_SETPOS, TRUE, pos);
    ::SendMessageA(page, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, pos), reinterpret_cast<LPARAM>(slider));
}

namespace {

bool IsList(HWND control) {
    return ClassName(control) == "ListBox";
}

}  // namespace

int Selection(HWND dialog, int id) {
    HWND control = ::GetDlgItem(dialog, id);
    return static_cast<int>(::SendMessageA(control, IsList(control) ? LB_GETCURSEL : CB_GETCURSEL, 0, 0));
}

// Setting the selection by message sends no LBN_SELCHANGE or CBN_SELCHANGE. The dialog gets it
// afterwards, so its handler already finds the new index selected.
void Choose(HWND dialog, int id, int index) {
    HWND control = ::GetDlgItem(dialog, id);
    const bool list = IsList(control);
    ::SendMessageA(control, list ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, list ? LBN_SELCHANGE : CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(control));
}

std::string EntryText(HWND dialog, int id, int index) {
    HWND control = ::GetDlgItem(dialog, id);
    // Asked for in UTF-16: between processes the entry's text comes so.
    wchar_t wide[512] = {};
    // Both controls answer a bad index with -1, which becomes an empty string.
    if (::SendMessageW(control, IsList(control) ? LB_GETTEXT : CB_GETLBTEXT, static_cast<WPARAM>(index),
                       reinterpret_cast<LPARAM>(wide)) < 0)
        return std::string();
    // In code page 932 a character takes at most two bytes, so 511 characters and the terminator
    // need up to 1023 bytes.
    char text[1024] = {};
    ::WideCharToMultiByte(932, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    return text;
}

int EntryCount(HWND dialog, int id) {
    HWND control = ::GetDlgItem(dialog, id);
    return static_cast<int>(::SendMessageA(control, IsList(control) ? LB_GETCOUNT : CB_GETCOUNT, 0, 0));
}

}  // namespace kit
