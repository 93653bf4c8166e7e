// Dialogs and sheets opened from the tray icon's menu: in the middle of the
// work area of the monitor with the cursor, with the keys (typed text goes
// into them, not into the tray window that was clicked).
#include "dialog_kit.h"
#include "editor_kit.h"
#include "kit.h"
#include "memo_input.h"
#include "memo_windows.h"
#include "menu_probe.h"
#include "pattern_window.h"
#include "resource.h"
#include "screenshots.h"
#include "tray_kit.h"
#include "typing.h"

namespace {

// Below Wine's tray window at the top left of the display and its tooltips.
const int kBelowTheTray = 120;

class TrayDialogTest : public kit::CTacknoteTest {
protected:
    void TearDown() override {
        kit::CloseMenus(Process().Id());
        kit::CTacknoteTest::TearDown();
    }
    // Right-clicks the program's tray icon as the user does and chooses
    // the item of the submenu by their mnemonics.
    void ChooseFromTrayMenu(char submenu, char item) {
        const std::vector<HWND> icons = kit::TrayIconWindows();
        ASSERT_EQ(icons.size(), 1u);
        RECT r{};
        ::GetWindowRect(icons[0], &r);
        ASSERT_TRUE(kit::PlaceCursor(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
        // Under Wine the first right click on the icon after a dialog of
        // the program went opens no menu: clicked again until one shows.
        ASSERT_TRUE(kit::WaitFor("the tray menu", [&] {
            kit::Xdotool("click 3");
            return kit::WaitFor([&] { return !kit::MenuWindows(Process().Id()).empty(); }, 2000);
        }));
        HWND menu = kit::WaitForMenuWindow(Process().Id());
        ASSERT_NE(menu, nullptr);
        kit::PressMenuKey(menu, submenu);
        ASSERT_TRUE(kit::WaitFor([&] { return kit::MenuWindows(Process().Id()).size() == 2; }));
        kit::PressMenuKey(kit::MenuWindows(Process().Id()).back(), item);
    }
    // The dialog stands in the middle of the work area of the monitor the
    // cursor is on.
    static ::testing::AssertionResult Centred(HWND dialog) {
        POINT cursor{};
        ::GetCursorPos(&cursor);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        ::GetMonitorInfoA(::MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT& area = monitor.rcWork;
        RECT r{};
        ::GetWindowRect(dialog, &r);
        const long dx = (r.left - area.left) - (area.right - r.right);
        const long dy = (r.top - area.top) - (area.bottom - r.bottom);
        if (dx < -1 || dx > 1 || dy < -1 || dy > 1)
            return ::testing::AssertionFailure()
                   << "at " << r.left << "," << r.top << "-" << r.right << "," << r.bottom << " in " << area.left << ","
                   << area.top << "-" << area.right << "," << area.bottom;
        return ::testing::AssertionSuccess();
    }
    static ::testing::AssertionResult HasTheKeys(HWND dialog) {
        return kit::WaitFor("the dialog to have the keys", [&] {
            HWND focus = kit::FocusOf(dialog);
            return ::GetForegroundWindow() == dialog && focus && (focus == dialog || ::IsChild(dialog, focus)) &&
                   kit::HasDisplayFocus(dialog);
        });
    }
};

TEST_F(TrayDialogTest, EachDialogOfTheTrayMenuOpensCentredWithTheKeys) {
    const struct {
        char submenu, item;
        const char* title;
    } cases[] = {{'o', 'o', "オプション"}, {'v', 'f', "検索"}, {'h', 'a', "バージョン情報"}};
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_NO_FATAL_FAILURE(ChooseFromTrayMenu(c.submenu, c.item));
        HWND dialog = kit::WaitForDialog(Process().Id(), c.title);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(Centred(dialog));
        EXPECT_TRUE(HasTheKeys(dialog));
        ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(kit::WaitForGone(dialog));
    }
}

TEST_F(TrayDialogTest, TextTypedIntoTheSearchDialogFromTheTrayGoesIntoIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(ChooseFromTrayMenu('v', 'f'));
    HWND dialog = kit::WaitForDialog(Process().Id(), "検索");
    ASSERT_NE(dialog, nullptr);
    HWND field = ::GetDlgItem(dialog, IDC_SEARCH_TEXT);
    ASSERT_TRUE(HasTheKeys(dialog));
    EXPECT_EQ(kit::FocusOf(dialog), field);
    // No click on it first: the keys go where the dialog put its focus.
    ASSERT_TRUE(kit::TypeOnDisplay(L"メモ", [field] { return kit::ViewText(field); }));
    EXPECT_TRUE(kit::WaitForValue(
        "the search text", [&] { return kit::ViewText(field); }, std::wstring(L"メモ")));
    ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(kit::WaitForGone(dialog));
}

TEST_F(TrayDialogTest, TheOptionsSheetOpenedFromTheTrayLooksAsItShould) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(ChooseFromTrayMenu('o', 'o'));
    HWND sheet = kit::WaitForDialog(Process().Id(), "オプション");
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(HasTheKeys(sheet));
    // The display below the tray window (whose tooltip comes and goes with
    // the pointer): the sheet in the middle, its caption button drawn as a
    // glyph.
    ASSERT_TRUE(kit::PlaceCursor(POINT{::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1}));
    RECT screen{0, kBelowTheTray, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    EXPECT_TRUE(kit::ScreenAreaMatches(screen, "options-from-tray", 24, 8));
    ::PostMessageA(sheet, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(kit::WaitForGone(sheet));
}

// A hotkey while another program's window has the keys: the dialog
// comes in front of it, and a key typed goes to the dialog.
TEST_F(TrayDialogTest, ADialogOpenedByAHotkeyTakesTheKeysFromAnotherProgram) {
    ASSERT_NO_FATAL_FAILURE(Start());
    kit::CPatternWindow other(RECT{300, 300, 700, 600});
    ASSERT_TRUE(other.WaitShown());
    ASSERT_TRUE(kit::PlaceCursor(POINT{500, 450}));
    ASSERT_TRUE(kit::Xdotool("click 1"));
    ASSERT_TRUE(
        kit::WaitFor("the other program to have the keys", [&] { return ::GetForegroundWindow() == other.Handle(); }));
    // The system posts a hotkey's message.
    ::PostMessageA(MainWindow(), WM_HOTKEY, ID_ACTION_NEW_VOICE, 0);
    HWND dialog = kit::WaitForDialog(Process().Id(), "音声の録音");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Centred(dialog));
    ASSERT_TRUE(HasTheKeys(dialog));
    ASSERT_TRUE(kit::Xdotool("key Escape"));
    EXPECT_TRUE(kit::WaitForGone(dialog)) << "Escape went elsewhere";
}

}  // namespace
