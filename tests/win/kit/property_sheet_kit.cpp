/*
 * Finds a property sheet of another process and works it with window messages. The handle from
 * FindSheet goes into the page and tab functions, which ask the sheet afresh for its tab control
 * or shown page, so nothing is remembered between calls. Messages are sent, and so handled on
 * return, except the button press of PressSheetButton, which is posted.
 */
#include "property_sheet_kit.h"

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include "kit.h"

namespace kit {

HWND WaitForVisibleDialog(DWORD processId, const std::string& what, const std::function<bool(HWND)>& wanted) {
    HWND found = nullptr;
    WaitFor(what, [&] {
        // "#32770" is the system's class for dialog boxes, property sheets included.
        for (HWND hwnd : TopLevelWindows(processId, "#32770"))
            if (::IsWindowVisible(hwnd) && wanted(hwnd)) {
                found = hwnd;
                return true;
            }
        return false;
    });
    return found;
}

HWND FindSheet(DWORD processId, const std::string& caption) {
    // The caption alone could belong to a plain dialog; a sheet also answers with its tab control.
    return WaitForVisibleDialog(processId, "the sheet \"" + caption + "\"", [&](HWND hwnd) {
        return WindowText(hwnd) == caption && ::SendMessageA(hwnd, PSM_GETTABCONTROL, 0, 0) != 0;
    });
}

namespace {
HWND TabOf(HWND sheet) {
    return reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
}
}  // namespace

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
    // Only the shown page can be asked, so any other index gives an empty text.
    if (index != current) return std::string();
    return ControlText(CurrentPage(sheet));
}

void ChoosePage(HWND sheet, int index) {
    ::SendMessageA(sheet, PSM_SETCURSEL, static_cast<WPARAM>(index), 0);
}

std::string ControlText(HWND control) {
    // Asked of the control itself: another process's edit has no caption.
    char text[1024] = {};
    ::SendMessageA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

void SetControlText(HWND control, const std::string& text) {
    ::SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Click(HWND button) {
    // Sent, so the dialog has handled the click when this returns.
    ::SendMessageA(button, BM_CLICK, 0, 0);
}

void MoveSlider(HWND page, int id, int pos) {
    // TBM_SETPOS does not notify the page, hence the WM_HSCROLL that follows, with the position in
    // its high word.
    HWND slider = ::GetDlgItem(page, id);
    ::SendMessageA(slider, TBM_SETPOS, TRUE, pos);
    ::SendMessageA(page, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, pos), reinterpret_cast<LPARAM>(slider));
}

// Posted, so the caller is not held up if a page answers with a message box.
void PressSheetButton(HWND sheet, int id) {
    ::PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(sheet, id)));
}

}  // namespace kit
