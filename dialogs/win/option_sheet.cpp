/*
 * Builds the options sheet from seven pages that all edit one shared copy of the settings, and
 * reports whether it was confirmed.
 */
#include "dialogs/win/option_sheet.h"

// context_ has to be declared before the pages, since their constructors take it and some already
// read its values.
COption::COption(const CSettings& current, const CDataFolder& data, const IClock& clock)
    : context_(current, data, clock),
      common_(context_),
      common2_(context_),
      sort_(context_),
      hotkey_(context_),
      countdown_(context_),
      format_(context_),
      waveFile_(context_),
      sheet_("オプション") {
    // In the order of EOptionPage (settings/sheet_use.h).
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&common_, &common2_, &sort_, &hotkey_, &countdown_,
                                                                     &format_, &waveFile_})
        sheet_.AddPage(page);
}

bool COption::Run(HINSTANCE instance, HWND owner, CDialogOpenFlag* flag) {
    // Cleared so that an earlier OK does not count for this run.
    context_.confirmed = false;
    sheet_.DoModal(instance, owner, 0, flag);
    return context_.confirmed;
}
