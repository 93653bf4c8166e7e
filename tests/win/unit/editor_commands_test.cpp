// The editor's commands inside the test process: when they can run, the
// keys, the width conversions, the timestamp, text put in by the input
// assist, the style selector, the input method, pasted Unicode text and
// the property sheet on the editor's record.
#include <windows.h>
#include <commctrl.h>
#include <imm.h>

#include <thread>
#include <vector>

#include "dialogs/win/property_sheet.h"
#include "editor_harness.h"
#include "kit.h"
#include "pixels.h"
#include "resource.h"
#include "timekeeping/date_format.h"

namespace {

using kit::PlainMemo;

class EditorCommandsTest : public CEditorHarness {
protected:
    // The toolbar itself is asked, so the answer is as old as its last update. The tests run
    // Idle() between a change of text or selection and this question.
    static bool ButtonEnabled(const CEditWnd* editor, int bar, int id) {
        return ::SendMessageA(Toolbar(editor, bar), TB_ISBUTTONENABLED, id, 0) != 0;
    }
    // WM_INITMENUPOPUP is what the system sends before a popup is shown, so the editor sets its
    // items without a menu being opened. For an id the popup lacks, GetMenuState gives -1, which
    // has the MF_GRAYED bit too; a false result therefore also shows that the item is there.
    static bool MenuGrayed(const CEditWnd* editor, int popup, int id) {
        HMENU sub = ::GetSubMenu(::GetMenu(editor->Handle()), popup);
        ::SendMessageA(editor->Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub), popup);
        return (::GetMenuState(sub, id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    }
    // Positions count UTF-16 units, not CP932 bytes; equal start and end place a caret and select
    // nothing.
    static void Select(const CEditWnd* editor, DWORD start, DWORD end) {
        ::SendMessageW(View(editor), EM_SETSEL, start, end);
    }
    static HWND Selector(const CEditWnd* editor) {
        return ::FindWindowExA(Toolbar(editor, ID_EDITOR_STYLE_BAR), nullptr, "COMBOBOX", nullptr);
    }
    // An entry chosen as the user chooses it: the list tells the toolbar.
    static void Choose(const CEditWnd* editor, int index) {
        // CB_SETCURSEL sends no CBN_SELCHANGE, so the notification is sent by hand, to the combo
        // box's parent as the control would do it.
        HWND combo = Selector(editor);
        ::SendMessageA(combo, CB_SETCURSEL, index, 0);
        ::SendMessageA(::GetParent(combo), WM_COMMAND, MAKEWPARAM(IDC_EDITOR_STYLES, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(combo));
    }
    // The frame, margin and line spacing are fixed at 4, 7 and 3; the test that chooses a style
    // looks for these numbers in the working record, so change them together.
    static CStyle Style(const char* name, ColorRef back, ColorRef ink, int height) {
        CStyle s = DefaultStyle();
        s.name = name;
        s.backColor = back;
        s.textColor = ink;
        s.font.height = height;
        s.frameKind = 4;
        s.marginX = 7;
        s.lineSpacing = 3;
        return s;
    }
    // The height is read from the font the view really uses, not from the record. The handle stays
    // the editor's and must not be deleted here.
    static LONG ViewFontHeight(const CEditWnd* editor) {
        HFONT font = reinterpret_cast<HFONT>(::SendMessageW(View(editor), WM_GETFONT, 0, 0));
        LOGFONTA lf{};
        ::GetObjectA(font, sizeof lf, &lf);
        return lf.lfHeight;
    }
};

TEST_F(EditorCommandsTest, SavingNeedsTextOrAPictureAndContinuingANewMemo) {
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    Idle();
    EXPECT_FALSE(ButtonEnabled(editor, ID_EDITOR_MAIN_BAR, ID_EDITOR_SAVE_CLOSE));
    EXPECT_FALSE(ButtonEnabled(editor, ID_EDITOR_MAIN_BAR, ID_EDITOR_SAVE_NEXT));
    EXPECT_TRUE(ButtonEnabled(editor, ID_EDITOR_MAIN_BAR, ID_EDITOR_CLOSE));
    EXPECT_TRUE(MenuGrayed(editor, 0, ID_EDITOR_SAVE_CLOSE));
    Type(editor, L"x");
    Idle();
    EXPECT_TRUE(ButtonEnabled(editor, ID_EDITOR_MAIN_BAR, ID_EDITOR_SAVE_CLOSE));
    EXPECT_TRUE(ButtonEnabled(editor, ID_EDITOR_MAIN_BAR, ID_EDITOR_SAVE_NEXT));
    EXPECT_FALSE(MenuGrayed(editor, 0, ID_EDITOR_SAVE_NEXT));
    // The editor still holds an unsaved "x"; CloseAll ends it without the close question, which
    // nothing here would answer.
    App().Editors().CloseAll();

    PutFile("picture.bmp", kit::SolidBmpFile(4, 4, 0x00FF00));
    CMemoData pictured = PlainMemo(CRect{100, 100, 200, 150}, "");
    pictured.imageFile = DataPath("picture.bmp");
    CMemoWnd& memo = AddMemo(pictured);
    editor = OpenFor(memo);
    ASSERT_NE(editor, nullptr);
    // The text is emptied, so the picture is all that can keep the save command enabled.
    Type(editor, L"");
    Idle();
    EXPECT_TRUE(ButtonEnabled(editor, ID_EDITOR_MAIN_BAR, ID_EDITOR_SAVE_CLOSE));  // the picture is worth it
    // With text present, an empty editor is ruled out as the reason for the disabled command
    // below; what remains is that the memo already exists.
    Type(editor, L"text");
    Idle();
    EXPECT_FALSE(ButtonEnabled(editor, ID_EDITOR_MAIN_BAR, ID_EDITOR_SAVE_NEXT));  // only for new memos
}

TEST_F(EditorCommandsTest, ConversionsAndTheClipboardCommandsNeedASelection) {
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    Type(editor, L"abc");
    // A caret inside the text with nothing selected: there is text to convert, yet the commands
    // must stay off.
    Select(editor, 1, 1);
    Idle();
    for (int id : {ID_EDITOR_HALF_WIDTH, ID_EDITOR_FULL_WIDTH, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_CLEAR}) {
        EXPECT_FALSE(ButtonEnabled(editor, ID_EDITOR_EDIT_BAR, id)) << id;
        EXPECT_TRUE(MenuGrayed(editor, 1, id)) << id;
    }
    Select(editor, 0, 2);
    Idle();
    for (int id : {ID_EDITOR_HALF_WIDTH, ID_EDITOR_FULL_WIDTH, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_CLEAR})
        EXPECT_TRUE(ButtonEnabled(editor, ID_EDITOR_EDIT_BAR, id)) << id;
    // The property sheet and the style-modify dialog are there.
    for (int id = ID_MEMO_PROP_COLOR; id <= ID_MEMO_PROP_ALARM; ++id) {
        // The loop counts from the colour id to the alarm id, so these ids must stay consecutive
        // in the resource header; an id put between them would be looked for as a button and a
        // menu item as well.
        EXPECT_TRUE(ButtonEnabled(editor, ID_EDITOR_STYLE_BAR, id)) << id;
        EXPECT_FALSE(MenuGrayed(editor, 2, id)) << id;
    }
    EXPECT_TRUE(ButtonEnabled(editor, ID_EDITOR_STYLE_BAR, ID_STYLE_MODIFY));
    EXPECT_FALSE(MenuGrayed(editor, 2, ID_STYLE_MODIFY));
    EXPECT_FALSE(MenuGrayed(editor, 4, ID_ABOUT));
}

TEST_F(EditorCommandsTest, TheKeysOfTheEditor) {
    HACCEL table = ::LoadAcceleratorsA(App().Instance(), MAKEINTRESOURCEA(IDR_EDITOR));
    ASSERT_NE(table, nullptr);
    // Called without a buffer, CopyAcceleratorTableA returns the number of entries, which sizes
    // the vector for the second call.
    std::vector<ACCEL> keys(static_cast<size_t>(::CopyAcceleratorTableA(table, nullptr, 0)));
    ::CopyAcceleratorTableA(table, keys.data(), static_cast<int>(keys.size()));
    // The modifiers must match exactly, so a Ctrl+Shift+S entry would not pass for Ctrl+S.
    // FNOINVERT is masked out because it has no say in which keys match.
    auto has = [&](BYTE modifiers, WORD key, int id) {
        for (const ACCEL& a : keys)
            if ((a.fVirt & ~FNOINVERT) == (FVIRTKEY | modifiers) && a.key == key && a.cmd == id) return true;
        return false;
    };
    const struct {
        BYTE modifiers;
        WORD key;
        int id;
    } expected[] = {
        {FCONTROL, 'S', ID_EDITOR_SAVE_CLOSE},
        {FCONTROL, 'N', ID_EDITOR_SAVE_NEXT},
        {FCONTROL, 'Z', ID_EDIT_UNDO},
        {FALT, VK_BACK, ID_EDIT_UNDO},
        {FCONTROL, 'X', ID_EDIT_CUT},
        {FSHIFT, VK_DELETE, ID_EDIT_CUT},
        {FCONTROL, 'C', ID_EDIT_COPY},
        {FCONTROL, VK_INSERT, ID_EDIT_COPY},
        {FCONTROL, 'V', ID_EDIT_PASTE},
        {FSHIFT, VK_INSERT, ID_EDIT_PASTE},
        {FCONTROL, 'A', ID_EDIT_SELECT_ALL},
        {FCONTROL, VK_LEFT, ID_EDITOR_HALF_WIDTH},
        {FCONTROL, VK_RIGHT, ID_EDITOR_FULL_WIDTH},
        {FCONTROL, 'T', ID_EDITOR_TIMESTAMP},
        {0, VK_F1, ID_EDITOR_HELP},
    };
    for (const auto& e : expected) EXPECT_TRUE(has(e.modifiers, e.key, e.id)) << e.id << " " << e.key;
    // The loop above finds missing keys, the count finds extra ones: a key added to the resource
    // fails here until it has its row in the list.
    EXPECT_EQ(keys.size(), sizeof expected / sizeof expected[0]);

    // A key of the table reaches the editor through the message loop's
    // translation, whichever of its windows has the focus.
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    Type(editor, L"abc");
    Select(editor, 0, 3);
    // The message is addressed to the text view, a child of the editor, as a key is when the view
    // has the focus.
    MSG msg{View(editor), WM_KEYDOWN, 'A', 0};
    BYTE state[256] = {};
    ::GetKeyboardState(state);
    BYTE ctrl[256];
    std::memcpy(ctrl, state, sizeof state);
    // The high bit marks a key as held down. The accelerator translation reads Ctrl from the
    // thread's key state, not from the message, so it has to be set there. The saved state is put
    // back afterwards, or later tests would run with Ctrl down.
    ctrl[VK_CONTROL] = 0x80;
    ::SetKeyboardState(ctrl);
    // The key tried is Ctrl+Right, the full-width conversion, in place of the 'A' the message was
    // built with.
    msg.wParam = VK_RIGHT;
    // True means the key was used up as a command, so the message loop would not pass it on to the
    // view.
    EXPECT_TRUE(CFrameWnd::PreTranslate(msg));
    ::SetKeyboardState(state);
    EXPECT_EQ(ViewText(editor), Wide("ａｂｃ"));
}

TEST_F(EditorCommandsTest, HalfAndFullWidthConvertAMixedSelection) {
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    Type(editor, Wide("前ＡＢＣ　１２３アイウ＂＇かな後"));
    // Units 1 to 14 are selected, from the first Ａ to な; 前 at 0 and 後 at 15 lie outside and must
    // not change.
    Select(editor, 1, 15);
    Command(editor, ID_EDITOR_HALF_WIDTH);
    // Letters, digits, the space, katakana and the quotes; kana stay.
    EXPECT_EQ(ViewText(editor), Wide("前ABC 123ｱｲｳ\"'かな後"));
    // The command must leave the focus in the text, so that typing can go on after a toolbar
    // click.
    EXPECT_EQ(::GetFocus(), View(editor));
    ::SendMessageW(View(editor), WM_UNDO, 0, 0);  // one undoable change
    EXPECT_EQ(ViewText(editor), Wide("前ＡＢＣ　１２３アイウ＂＇かな後"));

    Type(editor, Wide("前ABC 123ｱｲｳ\"'後"));
    // The text has 14 units, so this selection takes in 後 at 13 as well; a character without
    // another width must come through the conversion.
    Select(editor, 1, 14);
    Command(editor, ID_EDITOR_FULL_WIDTH);
    const std::wstring full = ViewText(editor);
    // The first 11 units end with ウ. The two quotes behind them are left out of the comparison, so
    // this test does not settle which full-width forms they take.
    EXPECT_EQ(full.substr(0, 11), Wide("前ＡＢＣ　１２３アイウ"));
    EXPECT_EQ(full.back(), Wide("後")[0]);
}

TEST_F(EditorCommandsTest, TheTimestampGoesWhereTheSelectionWas) {
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    Type(editor, L"[xx]");
    Settings().timeStump = "%Y/%m/%d 記録";
    Select(editor, 1, 3);
    Command(editor, ID_EDITOR_TIMESTAMP);
    // The Japanese part is added by hand instead of being formatted, so the test also shows that
    // text in the setting passes through unchanged.
    const std::string stamp = FormatDateTime("%Y/%m/%d", App().Now()) + " 記録";
    EXPECT_EQ(ViewText(editor), Wide("[" + stamp + "]"));
    // The caret stands alone after the insertion; a stamp left selected would be overwritten by
    // the next key.
    EXPECT_EQ(SelectionStart(editor), SelectionEnd(editor));
    ::SendMessageW(View(editor), WM_UNDO, 0, 0);
    EXPECT_EQ(ViewText(editor), L"[xx]");

    // An empty format must make the command do nothing at all, not replace the selection with an
    // empty text.
    Settings().timeStump.clear();
    Command(editor, ID_EDITOR_TIMESTAMP);
    EXPECT_EQ(ViewText(editor), L"[xx]");
}

TEST_F(EditorCommandsTest, TheInputAssistPutsItsTextInPlaceOfTheSelection) {
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    Type(editor, L"ab");
    Select(editor, 1, 2);
    // The calls go through the interface, as the input assist makes them, not through the editor's
    // own type.
    IInputAssistTarget& target = *editor;
    target.InsertText("12/25 Wed\r\n");
    EXPECT_EQ(ViewText(editor), L"a12/25 Wed\r\n");
    // The insertion must be undoable; setting the whole text anew would clear the view's undo
    // buffer.
    EXPECT_TRUE(::SendMessageW(View(editor), EM_CANUNDO, 0, 0));
    EXPECT_EQ(::GetFocus(), View(editor));
    // The addresses are compared: through the interface the assist must reach the editor's own
    // record, not a copy.
    EXPECT_EQ(&target.WorkingRecord(), &editor->WorkingRecord());
}

TEST_F(EditorCommandsTest, TheSelectorListsTheStylesInTheirColours) {
    // The second style has no name, which brings out the placeholder the list shows for it.
    App().Styles() = CStyleList({Style("会議", 0x0000FF, 0xFFFFFF, -20), Style("", 0x00FF00, 0x000000, -12)});
    CMemoWnd& memo = AddMemo(PlainMemo(CRect{100, 100, 200, 150}, "x"));
    CEditWnd* editor = OpenFor(memo);
    ASSERT_NE(editor, nullptr);
    HWND combo = Selector(editor);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(::GetDlgCtrlID(combo), IDC_EDITOR_STYLES);
    ASSERT_EQ(::SendMessageA(combo, CB_GETCOUNT, 0, 0), 2);
    char text[64] = {};
    ::SendMessageA(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "会議");
    ::SendMessageA(combo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "* ﾀｲﾄﾙ未設定 *");
    // No style is chosen for a memo that is opened, even though the list has entries.
    EXPECT_EQ(::SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(::SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0), 15);
    RECT r{};
    ::GetWindowRect(combo, &r);
    EXPECT_EQ(r.right - r.left, 150);

    // With no entry chosen the field shows the memo's own look.
    auto fieldColour = [&] {
        ::RedrawWindow(combo, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        // Right of the text, left of the drop button.
        kit::CPixelSurface surface(8, 4, 0);
        HDC dc = ::GetDC(combo);
        surface.CopyFrom(dc, 110, 8);
        ::ReleaseDC(combo, dc);
        return surface.At(0, 0);
    };
    EXPECT_EQ(fieldColour(), 0xFFFFFFu);  // the memo's white
    ::SendMessageA(combo, CB_SETCURSEL, 0, 0);
    // CB_SETCURSEL sent no notification, so the memo's record is unchanged; the red comes from the
    // entry alone. Colours are 0x00BBGGRR, which makes 0x0000FF red.
    EXPECT_EQ(fieldColour(), 0x0000FFu);  // the entry's red
}

TEST_F(EditorCommandsTest, ChoosingAStyleGivesTheMemoItsLook) {
    CStyle meeting = Style("会議", 0x0000FF, 0xFFFFFF, -20);
    // This template must stay out of the first editor, whose memo has a text, and must go into the
    // second, which is emptied first.
    meeting.templateText = "議題：@\r\n";
    App().Styles() = CStyleList({meeting});
    CMemoWnd& memo = AddMemo(PlainMemo(CRect{100, 100, 200, 150}, "本文"));
    CEditWnd* editor = OpenFor(memo);
    ASSERT_NE(editor, nullptr);
    Choose(editor, 0);
    const CMemoData& working = editor->WorkingRecord();
    EXPECT_EQ(working.backColor, 0x0000FFu);
    EXPECT_EQ(working.textColor, 0xFFFFFFu);
    EXPECT_EQ(working.font.height, -20);
    EXPECT_EQ(working.frameKind, 4);
    EXPECT_EQ(working.marginX, 7);
    EXPECT_EQ(working.lineSpacing, 3);
    EXPECT_EQ(ViewFontHeight(editor), -20);
    // The line break is the extra line the editor puts below a memo's text, not a part of the
    // template.
    EXPECT_EQ(ViewText(editor), Wide("本文\r\n"));  // a text is kept
    // A new look alone counts as a change, though no character was typed; otherwise closing would
    // drop it without a question.
    EXPECT_TRUE(::SendMessageW(View(editor), EM_GETMODIFY, 0, 0));
    EXPECT_EQ(::GetFocus(), View(editor));
    Command(editor, ID_EDITOR_SAVE_CLOSE);
    EXPECT_EQ(memo.Data().backColor, 0x0000FFu);
    // The save trims the extra line again, so choosing a style leaves the stored text as it was.
    EXPECT_EQ(memo.Data().text, "本文");

    // An empty editor takes the template too, the caret at its marker.
    CEditWnd* fresh = OpenNew();
    ASSERT_NE(fresh, nullptr);
    // A new memo already starts with the head style's template, which here is the same one.
    // Emptying the text first makes what follows the work of the choice.
    Type(fresh, L"");
    Choose(fresh, 0);
    EXPECT_EQ(ViewText(fresh), Wide("議題：\r\n"));
    // Three characters stand before the marker, and the marker itself is gone from the text.
    EXPECT_EQ(SelectionStart(fresh), 3u);
}

TEST_F(EditorCommandsTest, AStylesPictureIsTakenOnlyWhenItsFileIsThere) {
    PutFile("PICT\\style.bmp", kit::SolidBmpFile(4, 4, 0x00FF00));
    CStyle there = Style("there", 0xFFFFFF, 0, -15);
    // The variable stands for the folder DataPath() names, so the expected paths below are the
    // expanded ones.
    there.imageFile = "%EXEDIR%PICT\\style.bmp";
    CStyle gone = Style("gone", 0xFFFFFF, 0, -15);
    gone.imageFile = "%EXEDIR%PICT\\gone.bmp";
    App().Styles() = CStyleList({there, gone});
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->WorkingRecord().imageFile, DataPath("PICT\\style.bmp"));  // the head style's, for a new memo
    Choose(editor, 1);
    // The earlier picture must be cleared, not kept, when the chosen style's own file is missing.
    EXPECT_EQ(editor->WorkingRecord().imageFile, "");
    Choose(editor, 0);
    EXPECT_EQ(editor->WorkingRecord().imageFile, DataPath("PICT\\style.bmp"));
}

TEST_F(EditorCommandsTest, TheInputMethodIsSwitchedAsTheSettingSaysAndOffAtTheClose) {
    for (int32_t ime : {1, 0}) {
        // The setting has to be in place before the editor is opened, since its effect is looked
        // for right after the opening.
        Settings().ime = ime;
        CEditWnd* editor = OpenNew();
        ASSERT_NE(editor, nullptr);
        HIMC context = ::ImmGetContext(View(editor));
        ASSERT_NE(context, nullptr);
        // The two passes tell obeying the setting apart from a state that merely happened to be
        // right: 1 must open the input method and 0 must close it.
        EXPECT_EQ(::ImmGetOpenStatus(context) != FALSE, ime != 0) << ime;
        ::ImmReleaseContext(View(editor), context);
        ::SendMessageA(editor->Handle(), WM_CLOSE, 0, 0);
        EXPECT_FALSE(EditorOpen());
        // The context the editor's thread shares.
        context = ::ImmGetContext(elsewhere_);
        // The editor is gone, so the state is read through another window of the same thread.
        // There may be no context here, and then there is nothing to check or release.
        if (context) {
            EXPECT_FALSE(::ImmGetOpenStatus(context)) << ime;
            ::ImmReleaseContext(elsewhere_, context);
        }
    }
}

TEST_F(EditorCommandsTest, PastedTextKeepsItsCharactersUntilTheSave) {
    // Characters where the Unicode and the CP932 tables disagree, and one
    // CP932 cannot hold at all.
    const std::wstring pasted = L"a\u301C\u2212\U0001F600b";
    // wchar_t has 16 bits on Windows, so the units are copied one for one and the surrogate pair
    // of the last symbol stays whole.
    ASSERT_TRUE(kit::SetClipboardUnicodeText(std::u16string(pasted.begin(), pasted.end())));
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    Command(editor, ID_EDIT_PASTE);
    // Nothing is converted at the paste: the view holds Unicode, and even the symbol CP932 lacks
    // is still there.
    EXPECT_EQ(ViewText(editor), pasted);
    Command(editor, ID_EDITOR_SAVE_CLOSE);
    ASSERT_EQ(App().MemoWindows().size(), 1u);
    // The save goes through the program's own table: the wave dash becomes 81 60, the minus sign
    // 81 7C, and the two units of the surrogate pair together one question mark.
    EXPECT_EQ(App().MemoWindows()[0]->Data().text, "a\x81\x60\x81\x7C?b");
}

}  // namespace

namespace {

// The property sheet's working state changed on the sheet's own thread, as
// its colour and font pages change it.
WNDPROC sheetProc = nullptr;
const UINT kChangeLook = WM_APP + 77;
const ColorRef kNewBack = 0x0040C040;  // the same as 0x00RRGGBB
const ColorRef kNewInk = 0x00800080;

// A sent message is handled on the thread that owns the window, so the state changes where the
// sheet's pages would change it. Other messages go on to the sheet's former procedure, without
// which the dialog would stop working.
LRESULT CALLBACK ChangingSheet(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == kChangeLook) {
        CPropertyState& state = CProperty::Current()->State();
        state.font.height = -29;
        state.backColor = kNewBack;
        state.textColor = kNewInk;
        // The preview is renewed after the new height is in the state.
        CProperty::Current()->UpdatePreviewFont();
        return 1;
    }
    return ::CallWindowProcA(sheetProc, hwnd, msg, wParam, lParam);
}

class EditorPropertiesTest : public EditorCommandsTest {};

TEST_F(EditorPropertiesTest, OkGivesTheEditorTheFontAndTheSelectorTheColoursAndMarksTheText) {
    App().Styles() = CStyleList({Style("青", 0xFF0000, 0x000000, -12), Style("赤", 0x0000FF, 0x000000, -12)});
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    // A style is chosen so that the selector has an entry to lose. The choice also marks the text
    // as changed, so the mark is cleared next; one seen at the end can then come only from the
    // sheet.
    Choose(editor, 1);
    ::SendMessageW(View(editor), EM_SETMODIFY, FALSE, 0);
    HWND owner = nullptr;
    // The command below does not return while the sheet is open, so a second thread plays the
    // user, and it must be running before the command is sent.
    std::thread user([&] {
        HWND sheet = nullptr;
        // If the sheet never shows, the thread ends with owner still null, and the comparison with
        // the editor's handle fails.
        if (!kit::WaitFor("the property sheet", [&] {
                sheet = ::FindWindowA("#32770", "プロパティ");
                return sheet && ::IsWindowVisible(sheet);
            }))
            return;
        owner = ::GetWindow(sheet, GW_OWNER);
        // The sheet is subclassed to get code run on its own thread. The change is sent, so it is
        // finished before OK is posted; posting OK lets this thread end without waiting for the
        // sheet to close.
        sheetProc = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrA(sheet, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ChangingSheet)));
        ::SendMessageA(sheet, kChangeLook, 0, 0);
        ::PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    Command(editor, ID_MEMO_PROP_FONT);
    // The join comes before owner is read, as the other thread writes it.
    user.join();
    EXPECT_EQ(owner, editor->Handle());
    EXPECT_EQ(ViewFontHeight(editor), -29);
    // The view's font and the record are checked apart: the first is what is seen, the second what
    // a save would store.
    EXPECT_EQ(editor->WorkingRecord().font.height, -29);
    EXPECT_EQ(editor->WorkingRecord().backColor, kNewBack);
    EXPECT_EQ(editor->WorkingRecord().textColor, kNewInk);
    EXPECT_NE(::SendMessageW(View(editor), EM_GETMODIFY, 0, 0), 0);
    HWND selector = Selector(editor);
    // The new colours are no longer those of the chosen style, so the entry must be given up.
    EXPECT_EQ(::SendMessageA(selector, CB_GETCURSEL, 0, 0), CB_ERR);
    // The field shows the current style in the new fill, right of its text.
    ::RedrawWindow(selector, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    kit::CPixelSurface field(8, 4, 0);
    HDC dc = ::GetDC(selector);
    field.CopyFrom(dc, 110, 8);
    ::ReleaseDC(selector, dc);
    EXPECT_EQ(field.At(0, 0), kNewBack);
}

}  // namespace
