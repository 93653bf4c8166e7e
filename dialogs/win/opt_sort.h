// Page 3 of the options, "整列": how memos are arranged, and when
// automatically.
#pragma once

#include "dialogs/win/option_page.h"

class COptSort : public COptionPage {
public:
    explicit COptSort(COptionContext& context);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;

private:
    // The gap is asked for only with equal gaps.
    void EnableGap();
};
