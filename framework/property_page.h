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

    int TemplateId() const { return templateId_; }
    HPROPSHEETPAGE CreatePage(HINSTANCE instance);

protected:
    virtual bool OnSetActive() { return true; }
    // Leaving the page: false keeps the user on it.
    virtual bool OnKillActive() { return UpdateData(true); }
    virtual bool OnApply() { return true; }
    bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

    void SetModified(bool modified = true);

private:
    static INT_PTR CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    int templateId_;
};

class CPropertySheet {
public:
    explicit CPropertySheet(std::string caption) : caption_(std::move(caption)) {}
    void AddPage(CPropertyPage* page) { pages_.push_back(page); }
    // Runs modally; IDOK when the user confirmed. startPage selects the
    // page shown first.
    INT_PTR DoModal(HINSTANCE instance, HWND owner, int startPage = 0, CDialogOpenFlag* flag = nullptr);

private:
    std::string caption_;
    std::vector<CPropertyPage*> pages_;
};
