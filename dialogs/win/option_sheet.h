// "オプション": the options sheet with its seven pages. It works on a copy
// of the settings; the caller applies the copy when the user chose OK.
#pragma once

#include <windows.h>

#include "dialogs/win/opt_cmn.h"
#include "dialogs/win/opt_cmn2.h"
#include "dialogs/win/opt_fmt.h"
#include "dialogs/win/opt_hotkey.h"
#include "dialogs/win/opt_sort.h"
#include "dialogs/win/opt_wave_file.h"
#include "dialogs/win/opt_zan.h"
#include "dialogs/win/option_page.h"
#include "framework/dialog_open.h"
#include "framework/property_page.h"

class COption {
public:
    COption(const CSettings& current, const CDataFolder& data, const IClock& clock);
    COption(const COption&) = delete;
    COption& operator=(const COption&) = delete;

    // Runs the sheet modally, first page first; true when it was closed
    // with OK, and Values() holds what the pages hold then.
    bool Run(HINSTANCE instance, HWND owner, CDialogOpenFlag* flag = nullptr);
    const CSettings& Values() const { return context_.values; }

private:
    COptionContext context_;
    COptCmn common_;
    COptCmn2 common2_;
    COptSort sort_;
    COptHotKey hotkey_;
    COptZan countdown_;
    COptFmt format_;
    COptWaveFile waveFile_;
    CPropertySheet sheet_;
};
