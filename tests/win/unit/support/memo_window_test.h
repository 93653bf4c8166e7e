// Memo windows inside the test process over a fake program of the test's
// (fake_memo_host.h) and a fresh data folder: made from records, driven
// through their own operations, and their pixels as the screen shows them.
#pragma once

#include <memory>

#include "fake_memo_host.h"
#include "memo_test_base.h"
#include "memowindow/win/memo_wnd.h"

class CMemoWindowTest : public CMemoTestBase {
protected:
    void MakeProgram() override;
    void DestroyMemos() override;
    void ReleaseProgram() override;

    // Creates the window, adds it to the memo list and lets it paint. The
    // new memo does not keep the activation (so it draws no active dot).
    CMemoWnd& AddMemo(const CMemoData& record);

    using CMemoTestBase::Capture;
    using CMemoTestBase::Repaint;
    void Repaint(const CMemoWnd& memo) { Repaint(memo.Handle()); }
    CShot Capture(const CMemoWnd& memo) { return Capture(memo.Handle()); }

    CFakeMemoHost& Host() { return *host_; }
    CSettings& Settings() { return host_->Settings(); }

    std::unique_ptr<CFakeMemoHost> host_;
};
