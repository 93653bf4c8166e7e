// Property pages and the sheet that runs them. A page exchanges its data
// when it is left (validation) and writes it to its owner's working state
// in OnApply, which runs for every page when the sheet is confirmed.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <string>
#include <vector>

#include "framework/dialog_base.h"
#include "framework/dialog_open.h"

class CPropertyPage : public CDialogBase {
public:
    explicit CPropertyPage(int templateId) : templateId_(templateId) {}
    // A page from a template in memory (it must outlive the sheet's run).
    explicit CPropertyPage(const DLGTEMPLATE* indirect) : indirect_(indirect) {}

    HPROPSHEETPAGE CreatePage(HINSTANCE instance);
    bool HasHelp() const { return hasHelp_; }
    // The page's help, when it has one; false when it has none.
    bool ShowHelp();

protected:
    // A page with help shows the sheet's Help button; the button and F1
    // on the page call OnHelp.
    void SetHasHelp(bool hasHelp) { hasHelp_ = hasHelp; }
    virtual void OnHelp() {}

    virtual bool OnSetActive() { return true; }
    // Leaving the page: false keeps the user on it.
    virtual bool OnKillActive() { return UpdateData(true); }
    virtual bool OnApply() { return true; }
    bool OnNotify(const NMHDR& header, INT_PTR& result) override;
    bool OnHelpRequest() override { return ShowHelp(); }

private:
    static INT_PTR CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    int templateId_ = 0;
    const DLGTEMPLATE* indirect_ = nullptr;
    bool hasHelp_ = false;
};

class CPropertySheet {
public:
    explicit CPropertySheet(std::string caption) : caption_(std::move(caption)) {}
    virtual ~CPropertySheet() = default;
    CPropertySheet(const CPropertySheet&) = delete;
    CPropertySheet& operator=(const CPropertySheet&) = delete;

    void AddPage(CPropertyPage* page) { pages_.push_back(page); }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // Runs modally; IDOK when the user confirmed. startPage selects the
    // page shown first.
    INT_PTR DoModal(HINSTANCE instance, HWND owner, int startPage = 0, CDialogOpenFlag* flag = nullptr);
    HWND Handle() const { return hwnd_; }

protected:
    // The sheet's window exists, before any page is created.
    virtual void OnCreated() {}
    // A command sent to the sheet's window; true when handled.
    virtual bool OnCommand(int /*id*/) { return false; }
    // F1 anywhere in the sheet (WM_HELP, which a page without help of its
    // own and the tab strip hand up to the sheet): the shown page's help.
    virtual bool OnHelp();

private:
    static int CALLBACK SheetCallback(HWND hwnd, UINT msg, LPARAM lParam);
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR data);

    std::string caption_;
    std::vector<CPropertyPage*> pages_;
    HWND hwnd_ = nullptr;
};
