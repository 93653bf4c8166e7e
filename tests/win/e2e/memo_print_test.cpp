// Printing a memo's text. The machine running the tests has no printer:
// the print dialog then says so, holds the program's dialog gate while it
// is up, and leaves everything as it was.
#include "kit.h"
#include "memo_test.h"
#include "data_fixtures.h"
#include "memo_files.h"
#include "memo_input.h"
#include "memo_windows.h"
#include "resource.h"

namespace {

class MemoPrintTest : public kit::CMemoTest {
protected:
    void StartWithOneMemo(const std::string& text) {
        ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo(text, 0, {200, 200, 300, 300})));
    }
};

TEST_F(MemoPrintTest, CtrlPOpensThePrintDialogUnderTheDialogGate) {
    ASSERT_NO_FATAL_FAILURE(StartWithOneMemo("print me"));
    const std::string file = kit::ReadFileBytes(DataPath("Tacknote.tnd"));
    HWND box = nullptr;
    {
        kit::CHeldKeys ctrl({VK_CONTROL});
        kit::PressKey(memo_, 'P');
        box = kit::FindMessageBox(Process().Id());
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(kit::WindowText(box), "印刷");
    // Show or hide all does nothing while it is up.
    SendHotkey(ID_ACTION_SHOW_HIDE);
    EXPECT_TRUE(::IsWindowVisible(memo_));
    kit::PressButton(box, IDOK);
    ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(box); }));
    EXPECT_EQ(kit::ReadFileBytes(DataPath("Tacknote.tnd")), file);
    // The print dialog behind the message goes a moment after it.
    EXPECT_TRUE(kit::WaitFor([&] { return kit::TopLevelWindows(Process().Id(), "#32770").empty(); }));
    EXPECT_TRUE(HideAllOnceHeard(memo_));
}

TEST_F(MemoPrintTest, CtrlPOnAMemoWithoutTextPrintsNothing) {
    ASSERT_NO_FATAL_FAILURE(StartWithOneMemo(""));
    kit::CHeldKeys ctrl({VK_CONTROL});
    EXPECT_TRUE(kit::SendKeyPress(memo_, 'P'));
    EXPECT_EQ(kit::TopLevelWindows(Process().Id(), "#32770").size(), 0u);
}

}  // namespace
