// Page 1 of the options, "初期値": grid, alarm reminder, output folder,
// the size of new memos, the group names and the comment mark.
#pragma once

#include "dialogs/win/option_page.h"

class COptCmn : public COptionPage {
public:
    explicit COptCmn(COptionContext& context);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;

private:
    void EnableSizeFields();
    void OnNewSizeClicked();
    void OnBrowseOutPath();
};
