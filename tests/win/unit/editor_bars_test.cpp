// The editor's bars inside the test process: where they dock, showing and
// hiding them with their check marks, the layout kept under "EditWnd",
// the prompts in the status bar, the tooltips and the lock-key panes.
#include <windows.h>
#include <commctrl.h>

#include <cstring>

#include "editor_harness.h"
#include "framework/strings.h"
#include "kit.h"
#include "resource.h"

namespace {

class EditorBarsTest : public CEditorHarness {
protected:
    // Gives the child's rectangle in the frame's client coordinates, so that it can be compared
    // with GetClientRect and with the other bars. The 2 tells MapWindowPoints to convert both
    // corners of the RECT.
    static RECT ChildRect(const CEditWnd* editor, int id) {
        RECT r{};
        HWND child = ::GetDlgItem(editor->Handle(), id);
        ::GetWindowRect(child, &r);
        ::MapWindowPoints(nullptr, editor->Handle(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    // Finds the bar by elimination and takes the first child left over, so another child with an
    // ID outside the tested ones could be taken for it.
    static RECT AssistRect(const CEditWnd* editor) {
        // The bar is the frame's child that is none of the others.
        for (HWND child = ::GetWindow(editor->Handle(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            const int id = ::GetDlgCtrlID(child);
            // The range test relies on the IDs of the three toolbars lying together, from the main
            // bar to the style bar.
            if (id == IDC_EDITOR_TEXT || id == ID_EDITOR_STATUS_BAR ||
                (id >= ID_EDITOR_MAIN_BAR && id <= ID_EDITOR_STYLE_BAR))
                continue;
            RECT r{};
            ::GetWindowRect(child, &r);
            ::MapWindowPoints(nullptr, editor->Handle(), reinterpret_cast<POINT*>(&r), 2);
            return r;
        }
        // An empty rectangle means that no such child was found, and the comparisons with the
        // client's right edge then fail.
        return RECT{};
    }
    // IsWindowVisible also asks that the parents be visible, so the editor itself has to be shown.
    static bool Visible(const CEditWnd* editor, int id) {
        return ::IsWindowVisible(::GetDlgItem(editor->Handle(), id));
    }
    // The check marks of the "表示(&V)" menu as it opens.
    static bool Checked(const CEditWnd* editor, int id) {
        // Menu positions count from 0, so this is the fourth menu. WM_INITMENUPOPUP is sent as if
        // the menu were opening, because that is when the marks are brought up to date. Read
        // without it, they could be those of an earlier opening.
        HMENU view = ::GetSubMenu(::GetMenu(editor->Handle()), 3);
        ::SendMessageA(editor->Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(view), 3);
        return (::GetMenuState(view, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    static std::string StatusPane(const CEditWnd* editor, int pane) {
        HWND status = ::GetDlgItem(editor->Handle(), ID_EDITOR_STATUS_BAR);
        char text[256] = {};
        ::SendMessageA(status, SB_GETTEXTA, pane, reinterpret_cast<LPARAM>(text));
        return text;
    }
};

// The expected edges are tied to each other and to the client area instead of to a window size;
// only the bars' thickness of 28 is a fixed number.
TEST_F(EditorBarsTest, TheBarsDockAroundTheText) {
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    RECT client{};
    ::GetClientRect(editor->Handle(), &client);
    const RECT main = ChildRect(editor, ID_EDITOR_MAIN_BAR), style = ChildRect(editor, ID_EDITOR_STYLE_BAR);
    const RECT edit = ChildRect(editor, ID_EDITOR_EDIT_BAR), status = ChildRect(editor, ID_EDITOR_STATUS_BAR);
    const RECT view = ChildRect(editor, IDC_EDITOR_TEXT), assist = AssistRect(editor);
    // The main toolbar at the top left, the style toolbar beside it.
    EXPECT_EQ(main.left, 0);
    EXPECT_EQ(main.top, 0);
    EXPECT_EQ(main.bottom - main.top, 28);
    // The style bar starts just where the main bar ends, so the two share one row.
    EXPECT_EQ(style.left, main.right);
    EXPECT_EQ(style.top, 0);
    EXPECT_EQ(style.bottom - style.top, 28);
    // The edit toolbar on the left below them, standing up.
    EXPECT_EQ(edit.left, 0);
    // The edit bar begins under the 28 pixels of the top row, and its width equals the others'
    // height because it is turned upright.
    EXPECT_EQ(edit.top, 28);
    EXPECT_EQ(edit.right - edit.left, 28);
    EXPECT_GT(edit.bottom - edit.top, edit.right - edit.left);
    // The status bar at the bottom, the input assist on the right.
    EXPECT_EQ(status.bottom, client.bottom);
    EXPECT_EQ(status.right, client.right);
    EXPECT_EQ(assist.right, client.right);
    EXPECT_EQ(assist.top, 28);
    // The text between them.
    EXPECT_EQ(view.left, edit.right);
    EXPECT_EQ(view.top, 28);
    EXPECT_EQ(view.right, assist.left);
    EXPECT_EQ(view.bottom, status.top);
    // The captions the bars carry.
    EXPECT_EQ(kit::WindowText(::GetDlgItem(editor->Handle(), ID_EDITOR_MAIN_BAR)), "メイン");
    EXPECT_EQ(kit::WindowText(::GetDlgItem(editor->Handle(), ID_EDITOR_EDIT_BAR)), "編集");
    EXPECT_EQ(kit::WindowText(::GetDlgItem(editor->Handle(), ID_EDITOR_STYLE_BAR)), "スタイル");
}

TEST_F(EditorBarsTest, EachBarIsShownAndHiddenFromTheViewMenuWithItsCheckMark) {
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    for (int id :
         {ID_EDITOR_MAIN_BAR, ID_EDITOR_EDIT_BAR, ID_EDITOR_STYLE_BAR, ID_EDITOR_ASSIST_BAR, ID_EDITOR_STATUS_BAR})
        EXPECT_TRUE(Checked(editor, id)) << id;

    Command(editor, ID_EDITOR_EDIT_BAR);
    EXPECT_FALSE(Visible(editor, ID_EDITOR_EDIT_BAR));
    EXPECT_FALSE(Checked(editor, ID_EDITOR_EDIT_BAR));
    // The left edge was 28, the width of the edit bar, and falls to 0 when the bar goes.
    EXPECT_EQ(ChildRect(editor, IDC_EDITOR_TEXT).left, 0);  // the text takes the room

    Command(editor, ID_EDITOR_ASSIST_BAR);
    RECT client{};
    ::GetClientRect(editor->Handle(), &client);
    EXPECT_FALSE(Checked(editor, ID_EDITOR_ASSIST_BAR));
    EXPECT_EQ(ChildRect(editor, IDC_EDITOR_TEXT).right, client.right);

    // The main and style bars share the top row, so both have to go before the text can reach the
    // top.
    Command(editor, ID_EDITOR_MAIN_BAR);
    Command(editor, ID_EDITOR_STYLE_BAR);
    EXPECT_EQ(ChildRect(editor, IDC_EDITOR_TEXT).top, 0);
    Command(editor, ID_EDITOR_STATUS_BAR);
    EXPECT_EQ(ChildRect(editor, IDC_EDITOR_TEXT).bottom, client.bottom);

    // The same command shows the bar again, so it works as a switch.
    Command(editor, ID_EDITOR_EDIT_BAR);
    EXPECT_TRUE(Visible(editor, ID_EDITOR_EDIT_BAR));
    EXPECT_TRUE(Checked(editor, ID_EDITOR_EDIT_BAR));
}

TEST_F(EditorBarsTest, TheNextEditorOpensWithTheBarsTheLastOneShowed) {
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    Command(editor, ID_EDITOR_EDIT_BAR);
    Command(editor, ID_EDITOR_STATUS_BAR);
    ::SendMessageA(editor->Handle(), WM_CLOSE, 0, 0);
    // Starting from 1 makes sure that the 0 expected below was really read. For the next key, the
    // 0 left in the variable does the same for the expected 1.
    DWORD value = 1;
    // WM_CLOSE was sent, not posted, so the editor has already handled it when the profile is
    // read.
    ASSERT_TRUE(kit::ReadProfileInt("EditWnd", "EditToolBar", value));
    EXPECT_EQ(value, 0u);
    ASSERT_TRUE(kit::ReadProfileInt("EditWnd", "MainToolBar", value));
    EXPECT_EQ(value, 1u);

    // The old pointer belongs to the closed editor and is replaced before anything uses it again.
    editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(Visible(editor, ID_EDITOR_EDIT_BAR));
    EXPECT_FALSE(Visible(editor, ID_EDITOR_STATUS_BAR));
    EXPECT_TRUE(Visible(editor, ID_EDITOR_MAIN_BAR));
    EXPECT_TRUE(Visible(editor, ID_EDITOR_STYLE_BAR));
    EXPECT_FALSE(Checked(editor, ID_EDITOR_STATUS_BAR));
}

TEST_F(EditorBarsTest, EveryCommandHasAPromptAndEveryButtonATooltip) {
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    HMENU menu = ::GetMenu(editor->Handle());
    int commands = 0;
    for (int popup = 0; popup < ::GetMenuItemCount(menu); ++popup) {
        HMENU sub = ::GetSubMenu(menu, popup);
        for (int i = 0; i < ::GetMenuItemCount(sub); ++i) {
            const UINT id = ::GetMenuItemID(sub, i);
            // GetMenuItemID gives 0 for a separator and -1 for an item that opens a submenu,
            // neither of which has a prompt.
            if (id == 0 || id == UINT(-1)) continue;
            ++commands;
            // The string under a command's ID holds the status bar's prompt, a line break and then
            // the tooltip. An empty first part would leave the status bar blank.
            const std::string prompt = LoadStr(App().Instance(), id);
            EXPECT_FALSE(prompt.empty() || prompt[0] == '\n') << id;
        }
    }
    // The count keeps the loop from passing with nothing checked, and has to be changed when a
    // command joins or leaves these menus.
    EXPECT_EQ(commands, 27);
    for (int bar : {ID_EDITOR_MAIN_BAR, ID_EDITOR_EDIT_BAR, ID_EDITOR_STYLE_BAR}) {
        HWND toolbar = Toolbar(editor, bar);
        HWND tips = reinterpret_cast<HWND>(::SendMessageA(toolbar, TB_GETTOOLTIPS, 0, 0));
        ASSERT_NE(tips, nullptr) << bar;
        const int count = static_cast<int>(::SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            TBBUTTON button{};
            ::SendMessageA(toolbar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
            if (button.fsStyle & BTNS_SEP) continue;
            // What the tooltip shows, asked for as it asks when it appears.
            char text[128] = {};
            // The tooltip control finds a tool by its window and ID together; here these are the
            // toolbar and the button's command ID.
            TOOLINFOA tool{};
            tool.cbSize = sizeof tool;
            tool.hwnd = toolbar;
            tool.uId = static_cast<UINT_PTR>(button.idCommand);
            tool.lpszText = text;
            ::SendMessageA(tips, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
            const std::string prompt = LoadStr(App().Instance(), static_cast<UINT>(button.idCommand));
            // Without a line break, find gives npos, npos + 1 wraps to 0 and the whole string
            // would be compared. The next check therefore asks for the line break itself.
            EXPECT_EQ(std::string(text), prompt.substr(prompt.find('\n') + 1)) << button.idCommand;
            EXPECT_NE(prompt.find('\n'), std::string::npos) << button.idCommand;
        }
    }
}

TEST_F(EditorBarsTest, TheStatusBarShowsThePromptOfWhatIsPointedAt) {
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(StatusPane(editor, 0), "レディ");
    // The message names a menu item by its ID in the low word and the flags in the high word. With
    // MF_POPUP the low word is a position instead, so the 0 sent below is the first menu and no
    // command.
    HMENU file = ::GetSubMenu(::GetMenu(editor->Handle()), 0);
    ::SendMessageA(editor->Handle(), WM_MENUSELECT, MAKEWPARAM(ID_EDITOR_SAVE_CLOSE, MF_HILITE),
                   reinterpret_cast<LPARAM>(file));
    EXPECT_EQ(StatusPane(editor, 0), "作業中のﾃﾞｰﾀを保存してｳｲﾝﾄﾞｳを閉じる");
    ::SendMessageA(editor->Handle(), WM_MENUSELECT, MAKEWPARAM(0, MF_POPUP | MF_HILITE),
                   reinterpret_cast<LPARAM>(::GetMenu(editor->Handle())));
    EXPECT_EQ(StatusPane(editor, 0), "レディ");
    ::SendMessageA(editor->Handle(), WM_MENUSELECT, MAKEWPARAM(ID_EDITOR_TIMESTAMP, MF_HILITE),
                   reinterpret_cast<LPARAM>(file));
    // The prompt follows the ID sent, whatever menu handle comes with it.
    EXPECT_EQ(StatusPane(editor, 0), "ｶｰｿﾙの位置に現在の日時を挿入");
    ::SendMessageA(editor->Handle(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);  // the menu closed
    EXPECT_EQ(StatusPane(editor, 0), "レディ");

    // A button under the mouse: its prompt, and none once it is left.
    HWND toolbar = Toolbar(editor, ID_EDITOR_EDIT_BAR);
    ::SendMessageA(toolbar, TB_SETHOTITEM, 2, 0);  // "切り取り" after undo and a separator
    // The index counts separators too: 0 is undo, 1 the separator and 2 the cut button. Setting
    // the hot item makes the toolbar notify the editor as the mouse would, and -1 clears it.
    EXPECT_EQ(StatusPane(editor, 0), "選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存");
    ::SendMessageA(toolbar, TB_SETHOTITEM, static_cast<WPARAM>(-1), 0);
    EXPECT_EQ(StatusPane(editor, 0), "レディ");

    // The input-assist bar tells its controls' prompts through the editor.
    editor->ShowPrompt(ID_EDITOR_HALF_WIDTH);
    EXPECT_EQ(StatusPane(editor, 0), "選択範囲の全角文字を半角に変換");
    // An ID of 0 stands for no control and brings back the resting text.
    editor->ShowPrompt(0);
    EXPECT_EQ(StatusPane(editor, 0), "レディ");
}

TEST_F(EditorBarsTest, TheLockKeyPanesShowWhileTheirKeyIsOn) {
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    BYTE keys[256] = {};
    // The state is kept so that it can be put back at the end, since the keyboard table belongs to
    // the thread and would reach later tests.
    ASSERT_TRUE(::GetKeyboardState(keys));
    BYTE changed[256];
    std::memcpy(changed, keys, sizeof keys);
    // The lowest bit of a key's entry tells whether it is switched on; the highest would mean that
    // it is held down.
    changed[VK_CAPITAL] = 1;
    changed[VK_NUMLOCK] = 0;
    changed[VK_SCROLL] = 1;
    changed[VK_KANA] = 0;
    ::SetKeyboardState(changed);
    // SetKeyboardState sends no message, so the panes change only when the idle work runs, and the
    // test runs it itself.
    CFrameWnd::Idle();
    EXPECT_EQ(StatusPane(editor, 2), "CAP");
    EXPECT_EQ(StatusPane(editor, 3), "");
    EXPECT_EQ(StatusPane(editor, 4), "SCRL");
    // Pane 1 belongs to the kana key, and panes 2 to 4 to Caps Lock, Num Lock and Scroll Lock. An
    // empty text means that the key is off.
    EXPECT_EQ(StatusPane(editor, 1), "");
    changed[VK_CAPITAL] = 0;
    changed[VK_KANA] = 1;
    ::SetKeyboardState(changed);
    CFrameWnd::Idle();
    EXPECT_EQ(StatusPane(editor, 2), "");
    EXPECT_EQ(StatusPane(editor, 1), "ｶﾅ");
    ::SetKeyboardState(keys);
}

}  // namespace
