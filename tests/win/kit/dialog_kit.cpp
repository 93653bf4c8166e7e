#include "dialog_kit.h"

#include <commctrl.h>
#include <prsht.h>

#include "kit.h"

namespace kit {

namespace {

const char kTickProperty[] = "TnSignalTicks";

}  // namespace

HWND WaitForDialog(DWORD processId, const std::string& title) {
    return WaitForVisibleDialog(processId, "the dialog \"" + title + "\"",
                                [&](HWND hwnd) { return WindowText(hwnd) == title; });
}

HWND WaitForOtherDialog(DWORD processId, HWND except) {
    return WaitForVisibleDialog(processId, "another dialog or box", [&](HWND hwnd) { return hwnd != except; });
}

HWND ShowSheetPage(HWND sheet, int index) {
    ChoosePage(sheet, index);
    HWND page = nullptr;
    WaitFor([&] {
        page = reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        return page != nullptr &&
               ::SendMessageA(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(page), 0) == index;
    });
    return page;
}

void PressSheetOk(HWND sheet) {
    ::PostMessageA(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
}

void PressSheetCancel(HWND sheet) {
    ::PostMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
}

std::string ItemText(HWND dialog, int id) {
    return ControlText(::GetDlgItem(dialog, id));
}

void SetItemText(HWND dialog, int id, const std::string& text) {
    HWND control = ::GetDlgItem(dialog, id);
    SetControlText(control, text);
    if (ClassName(control) == "ComboBox")
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_EDITCHANGE), reinterpret_cast<LPARAM>(control));
}

bool IsChecked(HWND dialog, int id) {
    return ::SendMessageA(::GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void SetChecked(HWND dialog, int id, bool checked) {
    if (IsChecked(dialog, id) != checked) Click(dialog, id);
}

void Click(HWND dialog, int id) {
    Click(::GetDlgItem(dialog, id));
}

bool IsItemEnabled(HWND dialog, int id) {
    return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE;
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
    if (::SendMessageW(control, IsList(control) ? LB_GETTEXT : CB_GETLBTEXT, static_cast<WPARAM>(index),
                       reinterpret_cast<LPARAM>(wide)) < 0)
        return std::string();
    char text[1024] = {};
    ::WideCharToMultiByte(932, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    return text;
}

int EntryCount(HWND dialog, int id) {
    HWND control = ::GetDlgItem(dialog, id);
    return static_cast<int>(::SendMessageA(control, IsList(control) ? LB_GETCOUNT : CB_GETCOUNT, 0, 0));
}

CSignalTimerProbe::~CSignalTimerProbe() {
    if (hook_) ::UnhookWindowsHookEx(hook_);
    if (module_) ::FreeLibrary(module_);
}

bool CSignalTimerProbe::Attach(HWND mainWindow) {
    main_ = mainWindow;
    module_ = ::LoadLibraryA((ExeDir() + "tn_menu_probe.dll").c_str());
    if (!module_) return false;
    auto proc = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(::GetProcAddress(module_, "TnTimerProbe")));
    if (!proc) return false;
    hook_ = ::SetWindowsHookExA(WH_GETMESSAGE, proc, module_, ::GetWindowThreadProcessId(mainWindow, nullptr));
    return hook_ != nullptr;
}

int CSignalTimerProbe::Ticks() const {
    return static_cast<int>(reinterpret_cast<INT_PTR>(::GetPropA(main_, kTickProperty)));
}

}  // namespace kit
