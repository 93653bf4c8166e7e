// Page 5 of the options, "残経過日時": the wording of the countdowns ("@"
// days, "#" hours, "$" minutes), each typed or chosen from its list.
#pragma once

#include "dialogs/win/option_page.h"

class COptZan : public COptionPage {
public:
    explicit COptZan(COptionContext& context);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
};
