/*
 * Links the option pages to one shared context and wraps control messages they repeat; applying a
 * page marks the whole sheet as confirmed.
 */
#include "dialogs/win/option_page.h"

#include <commctrl.h>

#include "store/help_topics.h"
#include "store/win/shell_helpers.h"

// Only a reference to the context is kept, so it must outlive the page.
COptionPage::COptionPage(int templateId, COptionContext& context) : CPropertyPage(templateId), context_(context) {
    SetHasHelp(true);
}

void COptionPage::OnHelp() {
    ShowHelpTopic(context_.data, kHelpOptions);
}

bool COptionPage::OnApply() {
    // Every page that was shown hears of OK; the values are already ours.
    context_.confirmed = true;
    return true;
}

void COptionPage::Enable(int id, bool enabled) {
    ::EnableWindow(Item(id), enabled ? TRUE : FALSE);
}

void COptionPage::SetSpinRange(int id, int minValue, int maxValue) {
    ::SendMessageA(Item(id), UDM_SETRANGE32, static_cast<WPARAM>(minValue), static_cast<LPARAM>(maxValue));
}

// Emptying the list first keeps a second fill from doubling the entries.
void COptionPage::FillCombo(int id, std::initializer_list<const char*> items) {
    HWND combo = Item(id);
    ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (const char* item : items) ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
}
