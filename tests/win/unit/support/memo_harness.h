// Memo windows inside the test process in a whole application object over
// a fresh data folder, as the memo editors need them: the memos made as
// the program makes them, through its memo list.
#pragma once

#include <memory>

#include "memo_test_base.h"
#include "memowindow/win/memo_wnd.h"
#include "shell/win/app.h"

class CMemoHarness : public CMemoTestBase {
protected:
    void MakeProgram() override;
    void DestroyMemos() override;
    void ReleaseProgram() override;

    // Creates the window through the memo list and lets it paint. The new
    // memo does not keep the activation (so it draws no active dot).
    CMemoWnd& AddMemo(const CMemoData& record);

    CTacknoteApp& App() { return *app_; }
    CSettings& Settings() { return app_->Settings(); }

    std::unique_ptr<CTacknoteApp> app_;
};
