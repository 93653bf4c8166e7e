// Memo windows inside the test process: an application object over a
// fresh data folder, memo windows made from records, and their pixels as
// the screen shows them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "memowindow/win/memo_wnd.h"
#include "memo_files.h"
#include "records/memo_record.h"
#include "shell/win/app.h"

// A window's pixels, as 0x00BBGGRR (COLORREF) values.
struct CShot {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

class CMemoHarness : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the window, adds it to the memo list and lets it paint. The
    // new memo does not keep the activation (so it draws no active dot).
    CMemoWnd& AddMemo(const CMemoData& record);
    // Activates a window of the test's own, in the bottom-right corner.
    void ActivateElsewhere();
    // Handles every message waiting, paints included.
    void Pump();
    // Paints the window now, whatever it asked for.
    void Repaint(const CMemoWnd& memo);

    std::string DataPath(const std::string& name) const { return folder_ + name; }
    void PutFile(const std::string& name, const std::string& bytes);
    // The memo file as the last save left it; empty when there is none.
    std::vector<CMemoData> SavedMemos() const;
    bool MemoFileExists() const;

    // What the window drew, read from the window itself: the display gets
    // it from Wine only later, when the thread is idle.
    CShot Capture(const CMemoWnd& memo);

    CTacknoteApp& App() { return *app_; }
    CSettings& Settings() { return app_->Settings(); }

    std::string folder_;
    std::unique_ptr<CTacknoteApp> app_;
    HWND elsewhere_ = nullptr;
};
