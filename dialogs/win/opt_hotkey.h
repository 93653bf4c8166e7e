// Page 4 of the options, "ホットキー": the modifiers and the key of each of
// the eight actions, one action at a time.
#pragma once

#include "dialogs/option_rules.h"
#include "dialogs/win/option_page.h"

class COptHotKey : public COptionPage {
public:
    explicit COptHotKey(COptionContext& context);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;

private:
    int Action() const;
    void OnActionChosen();
    void OnModifierClicked();
    void OnKeyChosen();

    CHotkeys hotkeys_;  // the page's copy, taken over when the pages are saved
};
