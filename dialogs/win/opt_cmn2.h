// Page 2 of the options, "設定": four switches.
#pragma once

#include "dialogs/win/option_page.h"

class COptCmn2 : public COptionPage {
public:
    explicit COptCmn2(COptionContext& context);

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
