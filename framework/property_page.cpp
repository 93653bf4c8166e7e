#include "framework/property_page.h"

#include <optional>

#include "framework/dialog_place.h"

namespace {

// The sheet whose PropertySheetA call is running on this thread: the
// creation callback carries no pointer of its own.
thread_local CPropertySheet* startingSheet = nullptr;
const UINT_PTR kSheetSubclass = 1;

}  // namespace

HPROPSHEETPAGE CPropertyPage::CreatePage(HINSTANCE instance) {
    PROPSHEETPAGEA psp{};
    psp.dwSize = sizeof psp;
    psp.dwFlags = hasHelp_ ? PSP_HASHELP : 0;
    psp.hInstance = instance;
    if (indirect_) {
        psp.dwFlags |= PSP_DLGINDIRECT;
        psp.pResource = indirect_;
    } else {
        psp.pszTemplate = MAKEINTRESOURCEA(templateId_);
    }
    psp.pfnDlgProc = &CPropertyPage::StaticProc;
    // StaticProc gets this pointer back with WM_INITDIALOG, the first message at which the page
    // object can be tied to its window.
    psp.lParam = reinterpret_cast<LPARAM>(this);
    return ::CreatePropertySheetPageA(&psp);
}

bool CPropertyPage::ShowHelp() {
    if (!hasHelp_) return false;
    OnHelp();
    return true;
}

bool CPropertyPage::OnNotify(const NMHDR& header, INT_PTR& result) {
    switch (header.code) {
        case PSN_HELP:
            ShowHelp();
            return true;
        case PSN_SETACTIVE:
            result = OnSetActive() ? 0 : -1;
            return true;
        case PSN_KILLACTIVE:
            result = OnKillActive() ? FALSE : TRUE;
            return true;
        case PSN_APPLY:
            result = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
            return true;
    }
    return false;
}

INT_PTR CALLBACK CPropertyPage::StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    CDialogBase* self = msg == WM_INITDIALOG
                            ? reinterpret_cast<CPropertyPage*>(reinterpret_cast<PROPSHEETPAGEA*>(lParam)->lParam)
                            : Attached(hwnd);
    return Dispatch(self, hwnd, msg, wParam, lParam);
}

int CALLBACK CPropertySheet::SheetCallback(HWND hwnd, UINT msg, LPARAM) {
    if (msg != PSCB_INITIALIZED || !startingSheet) return 0;
    CPropertySheet* self = startingSheet;
    self->hwnd_ = hwnd;
    ::SetWindowSubclass(hwnd, &CPropertySheet::SubclassProc, kSheetSubclass, reinterpret_cast<DWORD_PTR>(self));
    try {
        self->OnCreated();
    } catch (...) {
        // Nothing may unwind into comctl32.
    }
    PlaceOpeningDialog(hwnd);
    return 0;
}

bool CPropertySheet::OnHelp() {
    HWND shown = hwnd_ ? reinterpret_cast<HWND>(::SendMessageA(hwnd_, PSM_GETCURRENTPAGEHWND, 0, 0)) : nullptr;
    for (CPropertyPage* page : pages_)
        if (page->Handle() && page->Handle() == shown) return page->ShowHelp();
    return false;
}

LRESULT CALLBACK CPropertySheet::SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR data) {
    auto* self = reinterpret_cast<CPropertySheet*>(data);
    if (msg == WM_COMMAND && self) {
        try {
            // A command that is not handled, or whose handler throws, still goes on to the sheet's
            // own procedure.
            if (self->OnCommand(LOWORD(wParam))) return 0;
        } catch (...) {
        }
    } else if (msg == WM_HELP && self) {
        try {
            if (self->OnHelp()) return TRUE;
        } catch (...) {
        }
    } else if (msg == WM_NCDESTROY) {
        ::RemoveWindowSubclass(hwnd, &CPropertySheet::SubclassProc, kSheetSubclass);
        if (self) self->hwnd_ = nullptr;
    }
    return ::DefSubclassProc(hwnd, msg, wParam, lParam);
}

INT_PTR CPropertySheet::DoModal(HINSTANCE instance, HWND owner, int startPage, CDialogOpenFlag* flag) {
    std::vector<HPROPSHEETPAGE> handles;
    // PropertySheetA destroys the page handles itself, so nothing frees them here and each run
    // makes new ones.
    for (CPropertyPage* page : pages_) handles.push_back(page->CreatePage(instance));
    PROPSHEETHEADERA psh{};
    psh.dwSize = sizeof psh;
    psh.dwFlags = PSH_NOAPPLYNOW | PSH_USECALLBACK | PSH_NOCONTEXTHELP;
    for (CPropertyPage* page : pages_)
        if (page->HasHelp()) psh.dwFlags |= PSH_HASHELP;
    psh.hwndParent = owner;
    psh.hInstance = instance;
    psh.pszCaption = caption_.c_str();
    psh.nPages = static_cast<UINT>(handles.size());
    // An index out of range falls back to the first page: with 3 pages, both -1 and 3 give 0.
    psh.nStartPage = startPage < 0 || startPage >= static_cast<int>(handles.size()) ? 0 : static_cast<UINT>(startPage);
    psh.phpage = handles.data();
    psh.pfnCallback = &CPropertySheet::SheetCallback;
    std::optional<CDialogOpenScope> open;
    if (flag) open.emplace(*flag);
    // Saved and put back, so that a sheet run from within another one's call does not lose the
    // outer pointer.
    CPropertySheet* outer = startingSheet;
    startingSheet = this;
    const INT_PTR result = ::PropertySheetA(&psh);
    startingSheet = outer;
    hwnd_ = nullptr;
    // Zero means cancelled and a negative value a failure; both come back as IDCANCEL.
    return result > 0 ? IDOK : IDCANCEL;
}
