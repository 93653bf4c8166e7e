// "検索": shows the memos whose text holds the typed string and hides the
// others of the secret and numbered groups. It closes only when some memo
// matched; otherwise it says so and keeps the text selected for retyping.
// Only the windows' visibility changes: nothing is saved.
#pragma once

#include <string>

#include "framework/dialog.h"

class IMemoStore;

class CSearchDialog : public CDialog {
public:
    explicit CSearchDialog(IMemoStore& store);

    std::string searched;  // no length limit

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    // Shows and hides the memos; the number that matched.
    size_t Search();

    IMemoStore& store_;
};
