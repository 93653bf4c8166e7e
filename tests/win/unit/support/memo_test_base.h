// What the tests of memo windows inside the test process share, whatever
// program the memos run in: a fresh data folder of the test's own, a
// window of the test's that takes the activation, the messages handled,
// the memo file read back and a window's pixels as the screen shows them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "memo_files.h"
#include "records/memo_record.h"
#include "store/win/win_file_system.h"

// A window's pixels, as 0x00BBGGRR (COLORREF) values.
struct CShot {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

class CMemoTestBase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program the memos run in, made over folder_ and let go again.
    virtual void MakeProgram() = 0;
    virtual void DestroyMemos() = 0;
    virtual void ReleaseProgram() = 0;

    // Activates a window of the test's own, in the bottom-right corner.
    void ActivateElsewhere();
    // Handles every message waiting, the memo windows' paints included.
    void Pump();
    // Paints the window now, whatever it asked for.
    static void Repaint(HWND window);
    // What the window drew, read from the window itself: the display gets
    // it from Wine only later, when the thread is idle.
    CShot Capture(HWND window);

    std::string DataPath(const std::string& name) const { return folder_ + name; }
    void PutFile(const std::string& name, const std::string& bytes);
    // The memo file as the last save left it; empty when there is none.
    std::vector<CMemoData> SavedMemos() const;
    bool MemoFileExists() const;

    std::string folder_;
    HWND elsewhere_ = nullptr;

private:
    mutable CWinFileSystem files_;
};
