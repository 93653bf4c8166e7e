#include "framework/property_page.h"

HPROPSHEETPAGE CPropertyPage::CreatePage(HINSTANCE instance) {
    PROPSHEETPAGEA psp{};
    psp.dwSize = sizeof psp;
    psp.hInstance = instance;
    psp.pszTemplate = MAKEINTRESOURCEA(templateId_);
    psp.pfnDlgProc = &CPropertyPage::StaticProc;
    psp.lParam = reinterpret_cast<LPARAM>(this);
    return ::CreatePropertySheetPageA(&psp);
}

bool CPropertyPage::OnInitDialog() {
    UpdateData(false);
    return true;
}

bool CPropertyPage::OnMessage(UINT, WPARAM, LPARAM, INT_PTR&) { return false; }

bool CPropertyPage::UpdateData(bool saving) {
    CDataExchange dx(hwnd_, saving);
    DoDataExchange(dx);
    return !dx.Failed();
}

void CPropertyPage::SetModified(bool modified) {
    HWND sheet = ::GetParent(hwnd_);
    if (sheet) ::SendMessageA(sheet, modified ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(hwnd_), 0);
}

INT_PTR CALLBACK CPropertyPage::StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    CPropertyPage* self;
    if (msg == WM_INITDIALOG) {
        auto* psp = reinterpret_cast<PROPSHEETPAGEA*>(lParam);
        self = reinterpret_cast<CPropertyPage*>(psp->lParam);
        self->hwnd_ = hwnd;
        ::SetWindowLongPtrA(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<CPropertyPage*>(::GetWindowLongPtrA(hwnd, DWLP_USER));
    }
    if (!self) return FALSE;
    try {
        switch (msg) {
        case WM_INITDIALOG:
            return self->OnInitDialog() ? TRUE : FALSE;
        case WM_COMMAND:
            return self->OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)) ? TRUE : FALSE;
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            LONG_PTR answer = 0;
            bool handled = true;
            switch (header->code) {
            case PSN_SETACTIVE:
                answer = self->OnSetActive() ? 0 : -1;
                break;
            case PSN_KILLACTIVE:
                answer = self->OnKillActive() ? FALSE : TRUE;
                break;
            case PSN_APPLY:
                answer = self->OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
                break;
            default:
                handled = false;
            }
            if (handled) {
                ::SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, answer);
                return TRUE;
            }
            break;
        }
        }
        INT_PTR result = 0;
        if (self->OnMessage(msg, wParam, lParam, result)) {
            ::SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, result);
            return TRUE;
        }
    } catch (...) {
    }
    return FALSE;
}

INT_PTR CPropertySheet::DoModal(HINSTANCE instance, HWND owner, int startPage, CDialogOpenFlag* flag) {
    std::vector<HPROPSHEETPAGE> handles;
    for (CPropertyPage* page : pages_) handles.push_back(page->CreatePage(instance));
    PROPSHEETHEADERA psh{};
    psh.dwSize = sizeof psh;
    psh.dwFlags = PSH_NOAPPLYNOW;
    psh.hwndParent = owner;
    psh.hInstance = instance;
    psh.pszCaption = caption_.c_str();
    psh.nPages = static_cast<UINT>(handles.size());
    psh.nStartPage = startPage < 0 || startPage >= static_cast<int>(handles.size()) ? 0 : static_cast<UINT>(startPage);
    psh.phpage = handles.data();
    if (flag) flag->Raise();
    INT_PTR result = ::PropertySheetA(&psh);
    if (flag) flag->Lower();
    return result > 0 ? IDOK : IDCANCEL;
}
