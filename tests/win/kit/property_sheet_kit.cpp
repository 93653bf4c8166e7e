#include "property_sheet_kit.h"

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include "kit.h"

namespace kit {

HWND FindSheet(DWORD processId, const std::string& caption) {
    HWND sheet = nullptr;
    WaitFor([&] {
        for (HWND hwnd : TopLevelWindows(processId, "#32770")) {
            if (::IsWindowVisible(hwnd) && WindowText(hwnd) == caption && ::SendMessageA(hwnd, PSM_GETTABCONTROL, 0, 0)) {
                sheet = hwnd;
                return true;
            }
        }
        return false;
    });
    return sheet;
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
    if (index != current) return std::string();
    return ControlText(CurrentPage(sheet));
}

void ChoosePage(HWND sheet, int index) {
    ::SendMessageA(sheet, PSM_SETCURSEL, static_cast<WPARAM>(index), 0);
}

std::string ControlText(HWND control) {
    char text[1024] = {};
    ::SendMessageA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

void SetControlText(HWND control, const std::string& text) {
    ::SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Click(HWND button) {
    ::SendMessageA(button, BM_CLICK, 0, 0);
}

void MoveSlider(HWND page, int id, int pos) {
    HWND slider = ::GetDlgItem(page, id);
    ::SendMessageA(slider, TBM_SETPOS, TRUE, pos);
    ::SendMessageA(page, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, pos), reinterpret_cast<LPARAM>(slider));
}

void PressSheetButton(HWND sheet, int id) {
    ::PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(sheet, id)));
}

}  // namespace kit
