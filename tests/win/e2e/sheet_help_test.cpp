// F1 on the options sheet and on a memo's property sheet shows the sheet's
// help wherever the keyboard focus is: on a page's control, and on the tab
// strip right after a tab was clicked.
#include "data_fixtures.h"
#include "dialog_kit.h"
#include "editor_kit.h"
#include "kit.h"
#include "memo_input.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "resource.h"

namespace {

class SheetHelpTest : public kit::CMemoTest {
protected:
    void SetUp() override {
        kit::CMemoTest::SetUp();
        CopyIntoDataFolder(kit::ExeDir() + "Tacknote.chm", "Tacknote.chm");
    }
    // The help viewer's window, waited for.
    HWND WaitForHelp() {
        HWND found = nullptr;
        kit::WaitFor("the help window", [&] {
            for (HWND w : kit::TopLevelWindows(Process().Id()))
                if (::IsWindowVisible(w) && kit::WindowText(w) == "タックノート ヘルプ") found = w;
            return found != nullptr;
        });
        return found;
    }
    // Clicks the first tab of the sheet's tab strip, as the user does.
    ::testing::AssertionResult ClickFirstTab(HWND sheet) {
        HWND tabs = ::FindWindowExA(sheet, nullptr, "SysTabControl32", nullptr);
        if (!tabs) return ::testing::AssertionFailure() << "no tab strip";
        RECT r{};
        ::GetWindowRect(tabs, &r);
        if (!kit::PlaceCursor(POINT{r.left + 12, r.top + 8}) || !kit::Xdotool("click 1"))
            return ::testing::AssertionFailure() << "xdotool could not be run";
        return kit::WaitFor("the tab strip to have the keys",
                            [&] { return ::GetForegroundWindow() == sheet && kit::FocusOf(sheet) == tabs; });
    }
    // F1 with the focus on the tab strip, then on a control of the page:
    // the help comes each time and the sheet stays.
    void ExpectHelpFromTabsAndPage(HWND sheet) {
        ASSERT_TRUE(ClickFirstTab(sheet));
        kit::PressKeys({}, VK_F1);
        HWND help = WaitForHelp();
        ASSERT_NE(help, nullptr) << "F1 on the tab strip";
        ::PostMessageA(help, WM_CLOSE, 0, 0);
        ASSERT_TRUE(kit::WaitForGone(help));
        EXPECT_TRUE(::IsWindowVisible(sheet));

        HWND page = kit::CurrentPage(sheet);
        HWND control = ::GetNextDlgTabItem(page, nullptr, FALSE);
        ASSERT_NE(control, nullptr);
        RECT r{};
        ::GetWindowRect(control, &r);
        ASSERT_TRUE(kit::PlaceCursor(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
        ASSERT_TRUE(kit::Xdotool("click 1"));
        ASSERT_TRUE(kit::WaitFor("the page to have the keys", [&] {
            HWND focus = kit::FocusOf(sheet);
            return ::GetForegroundWindow() == sheet && focus && ::IsChild(page, focus);
        }));
        kit::PressKeys({}, VK_F1);
        help = WaitForHelp();
        ASSERT_NE(help, nullptr) << "F1 on the page";
        ::PostMessageA(help, WM_CLOSE, 0, 0);
        ASSERT_TRUE(kit::WaitForGone(help));
        EXPECT_TRUE(::IsWindowVisible(sheet));
    }
};

TEST_F(SheetHelpTest, TheOptionsSheetShowsItsHelpWhereverTheFocusIs) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ::PostMessageA(MainWindow(), WM_COMMAND, ID_OPTIONS, 0);
    HWND sheet = kit::WaitForDialog(Process().Id(), "オプション");
    ASSERT_NE(sheet, nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectHelpFromTabsAndPage(sheet));
    kit::PressSheetButton(sheet, IDCANCEL);
    EXPECT_TRUE(kit::WaitForGone(sheet));
}

TEST_F(SheetHelpTest, AMemosPropertySheetShowsItsHelpWhereverTheFocusIs) {
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo("助け", 0, CRect{200, 200, 400, 300})));
    ::PostMessageA(memo_, WM_COMMAND, ID_MEMO_PROP_LAYOUT, 0);
    HWND sheet = kit::FindSheet(Process().Id(), "プロパティ");
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(kit::WaitFor([&] { return kit::CurrentPage(sheet) != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(ExpectHelpFromTabsAndPage(sheet));
    kit::PressSheetButton(sheet, IDCANCEL);
    EXPECT_TRUE(kit::WaitForGone(sheet));
}

}  // namespace
