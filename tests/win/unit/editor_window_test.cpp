// The memo editor inside the test process: what it opens with, saving a
// new memo and an edited one, the close question, the end of the session,
// a memo that goes while it is edited, a window that cannot be made, and
// where the window opens.
#include <cstring>

#include "box_answerer.h"
#include "editor_harness.h"
#include "framework/strings.h"
#include "kit.h"
#include "resource.h"
#include "store/win/memo_creation.h"
#include "timekeeping/date_format.h"
#include "window_identity.h"

namespace {

using kit::PlainMemo;

class EditorWindowTest : public CEditorHarness {
protected:
    // The list gets this one style, which makes it the head style a new memo starts from. Call it
    // before OpenNew(), or the editor opens with the earlier styles.
    void SetStyles(const std::string& templateText) {
        CStyle style = DefaultStyle();
        style.templateText = templateText;
        style.backColor = 0x00E0FF;
        App().Styles() = CStyleList({style});
    }
    // The format comes from the program's own string resource, so a changed format there does not
    // break the expected titles.
    std::string Stamp(const CDateTime& t) { return FormatDateTime(LoadStr(App().Instance(), IDS_STAMP_FORMAT), t); }
    RECT EditorRect(const CEditWnd* editor) {
        RECT r{};
        ::GetWindowRect(editor->Handle(), &r);
        return r;
    }
};

TEST_F(EditorWindowTest, ANewMemoStartsWithTheTemplateAndTheCaretWhereItsMarkerStood) {
    SetStyles("表題：@\r\n内容：");
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(App().DialogOpen().IsSet());
    EXPECT_EQ(ViewText(editor), Wide("表題：\r\n内容："));
    EXPECT_EQ(SelectionStart(editor), 3u);  // three characters, six bytes
    EXPECT_EQ(SelectionEnd(editor), 3u);
    // The template does not count as a change, so a new memo that nobody wrote in can be closed
    // without a question.
    EXPECT_EQ(::SendMessageW(View(editor), EM_GETMODIFY, 0, 0), 0);
    const std::string title = kit::WindowText(editor->Handle());
    // Finding the prefix at position 0 checks the start of the title alone; the time that follows
    // depends on when the test runs.
    EXPECT_EQ(title.rfind("メモの編集 - 新規：", 0), 0u) << title;
    EXPECT_EQ(::GetFocus(), View(editor));
}

TEST_F(EditorWindowTest, AnAtSignInATrailByteIsNoCaretMarker) {
    SetStyles("\x83\x40y@");  // ァ (83 40) holds 0x40 as its trail byte
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    // A search by bytes would stop at the second byte, cut ァ in half and put the caret there. The
    // marker that counts is the last byte, behind the y.
    EXPECT_EQ(ViewText(editor), Wide("\x83\x40y"));
    EXPECT_EQ(SelectionStart(editor), 2u);
}

TEST_F(EditorWindowTest, AMemoIsShownWithALineBelowItsTextAndItsUpdateTimeInTheTitle) {
    CMemoData record = PlainMemo(CRect{100, 100, 300, 160}, "買い物@メモ");
    record.updatedAt = CDateTime::FromParts(2002, 12, 25, 18, 0);
    CMemoWnd& memo = AddMemo(record);
    CEditWnd* editor = OpenFor(memo);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(ViewText(editor), Wide("買い物@メモ\r\n"));
    // The at sign in a memo's own text is ordinary text: it stays, and the caret goes to the start
    // instead of to its place.
    EXPECT_EQ(SelectionStart(editor), 0u);
    EXPECT_EQ(kit::WindowText(editor->Handle()), "メモの編集 - 更新：" + Stamp(record.updatedAt));
}

TEST_F(EditorWindowTest, SavingAMemoTrimsTheEndAndStampsIt) {
    CMemoData record = PlainMemo(CRect{100, 100, 300, 160}, "古い");
    record.updatedAt = CDateTime::FromParts(2002, 12, 25, 18, 0);
    CMemoWnd& memo = AddMemo(record);
    CEditWnd* editor = OpenFor(memo);
    ASSERT_NE(editor, nullptr);
    // Blanks, a tab and empty lines stand at the end, and all of them must go; the line break
    // between the two lines of text must stay.
    Type(editor, Wide("新しい\r\n二行目 \t\r\n\r\n  "));
    Command(editor, ID_EDITOR_SAVE_CLOSE);
    EXPECT_FALSE(EditorOpen());
    EXPECT_FALSE(App().DialogOpen().IsSet());
    EXPECT_EQ(memo.Data().text, "新しい\r\n二行目");
    EXPECT_GT(memo.Data().updatedAt, record.updatedAt);
    // The window's record was checked above; this reads what was stored, so a save that forgot the
    // file would show.
    const std::vector<CMemoData> saved = SavedMemos();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].text, "新しい\r\n二行目");
}

TEST_F(EditorWindowTest, SavingAnUnchangedMemoDropsTheExtraLineAndKeepsTheText) {
    CMemoWnd& memo = AddMemo(PlainMemo(CRect{100, 100, 300, 160}, "そのまま"));
    CEditWnd* editor = OpenFor(memo);
    ASSERT_NE(editor, nullptr);
    Command(editor, ID_EDITOR_SAVE_CLOSE);
    EXPECT_EQ(memo.Data().text, "そのまま");
    ASSERT_EQ(SavedMemos().size(), 1u);
}

TEST_F(EditorWindowTest, CharactersCP932HoldsTwiceKeepTheirBytesWhereTheTextIsUnchanged) {
    // "＂" in its IBM row, "∵" in the NEC row (81 E6 elsewhere), "ｱ".
    const std::string text = "\xFA\x57\x87\x9A\xB1";
    // Three characters in five bytes. Going to Unicode and back gives one code for each character,
    // so ∵ would return as 81 E6 unless the editor held on to the old bytes.
    CMemoWnd& memo = AddMemo(PlainMemo(CRect{100, 100, 300, 160}, text));
    CEditWnd* editor = OpenFor(memo);
    ASSERT_NE(editor, nullptr);
    Command(editor, ID_EDITOR_SAVE_CLOSE);
    EXPECT_EQ(memo.Data().text, text);

    editor = OpenFor(memo);
    ASSERT_NE(editor, nullptr);
    ::SendMessageW(View(editor), EM_SETSEL, 1, 1);
    ::SendMessageW(View(editor), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"-"));
    Command(editor, ID_EDITOR_SAVE_CLOSE);
    // Only the hyphen was put in, after the first character. The characters on both sides were not
    // touched and must keep their codes, so saving may not simply convert the whole text once
    // something has changed.
    EXPECT_EQ(memo.Data().text, "\xFA\x57-\x87\x9A\xB1");
}

TEST_F(EditorWindowTest, ANewMemoIsMadeAtTheNewMemoPlace) {
    Settings().posX = 150;
    Settings().posY = 60;
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    // The trailing line break is trimmed for a new memo just as for an edited one.
    Type(editor, Wide("新しいメモ\r\n"));
    Command(editor, ID_EDITOR_SAVE_CLOSE);
    EXPECT_FALSE(EditorOpen());
    ASSERT_EQ(App().MemoWindows().size(), 1u);
    const CMemoData& made = App().MemoWindows()[0]->Data();
    EXPECT_EQ(made.text, "新しいメモ");
    EXPECT_EQ(made.windowRect.left, 150);
    EXPECT_EQ(made.windowRect.top, 60);
    ASSERT_EQ(SavedMemos().size(), 1u);
}

TEST_F(EditorWindowTest, ContinuousCreationMovesTheNextMemoUntilTheEditorCloses) {
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    Type(editor, L"abc");
    // The editor stays open through the three saves with the same text, and each one makes another
    // memo.
    for (int i = 0; i < 3; ++i) Command(editor, ID_EDITOR_SAVE_NEXT);
    ASSERT_EQ(App().MemoWindows().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The place starts at 80 and moves by 5 with each memo: 80, 85, 90. After the third it
        // stands at 95, ready for a fourth.
        EXPECT_EQ(App().MemoWindows()[i]->Data().windowRect.left, 80 + 5 * i);
        EXPECT_EQ(App().MemoWindows()[i]->Data().windowRect.top, 80 + 5 * i);
        EXPECT_EQ(App().MemoWindows()[i]->Data().text, "abc");
    }
    EXPECT_EQ(Settings().posX, 95);
    EXPECT_EQ(ViewText(editor), L"abc");  // the editor stays with its text, saved
    ::SendMessageA(editor->Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(EditorOpen());
    // The shift lasts as long as the editor: closing it puts the starting place back, so the next
    // editor begins at 80 again.
    EXPECT_EQ(Settings().posX, 80);
    EXPECT_EQ(Settings().posY, 80);
}

TEST_F(EditorWindowTest, TheCloseQuestionsThreeAnswers) {
    // Each row gives the answer, whether the editor is still there after it, and whether the memo
    // has the new text. Cancel keeps the editor and saves nothing.
    struct Case {
        int answer;
        bool staysOpen;
        bool saved;
    } const cases[] = {{IDCANCEL, true, false}, {IDNO, false, false}, {IDYES, false, true}};
    for (const Case& c : cases) {
        CMemoWnd& memo = AddMemo(PlainMemo(CRect{100, 100, 300, 160}, "元"));
        CEditWnd* editor = OpenFor(memo);
        ASSERT_NE(editor, nullptr);
        Type(editor, L"changed");
        {
            // The answerer must exist before WM_CLOSE is sent, because the send does not return
            // until the box has been answered.
            CBoxAnswerer box(c.answer);
            ::SendMessageA(editor->Handle(), WM_CLOSE, 0, 0);
            EXPECT_TRUE(box.Answered()) << c.answer;
            EXPECT_EQ(box.Caption(), "タックノート");
            EXPECT_EQ(box.Text(), "内容が変更されています。\n変更を保存しますか？");
        }
        EXPECT_EQ(EditorOpen(), c.staysOpen) << c.answer;
        // The flag for an open dialog must follow the editor: still set after Cancel, lowered
        // after the other two answers.
        EXPECT_EQ(App().DialogOpen().IsSet(), c.staysOpen) << c.answer;
        EXPECT_EQ(memo.Data().text, c.saved ? "changed" : "元") << c.answer;
        if (c.staysOpen) {
            EXPECT_EQ(ViewText(editor), L"changed");
            // After Cancel the editor is still open with its change. CloseAll ends it without
            // asking again, so that the memo can be destroyed and the next case starts clean.
            App().Editors().CloseAll();
        }
        memo.Destroy();
    }
}

TEST_F(EditorWindowTest, AnUnchangedEditorClosesWithoutAQuestion) {
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    ::SendMessageA(editor->Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(EditorOpen());
    EXPECT_TRUE(App().MemoWindows().empty());
}

TEST_F(EditorWindowTest, AnEmptyTextCanOnlyBeSavedThroughTheQuestion) {
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    Type(editor, L"x");
    Type(editor, L"");                      // written, then emptied again
    Command(editor, ID_EDITOR_SAVE_CLOSE);  // disabled: nothing happens
    EXPECT_TRUE(EditorOpen());
    {
        // The disabled command refuses an empty text, but Yes to the question must still save it,
        // here as a memo without text.
        CBoxAnswerer box(IDYES);
        ::SendMessageA(editor->Handle(), WM_CLOSE, 0, 0);
    }
    EXPECT_FALSE(EditorOpen());
    ASSERT_EQ(App().MemoWindows().size(), 1u);
    EXPECT_EQ(App().MemoWindows()[0]->Data().text, "");
}

TEST_F(EditorWindowTest, AMemoThatWentWhileItWasEditedComesBackAsANewMemo) {
    // This place differs from the memo's own at 300, 300, so the rectangle checked later tells
    // which of the two was used.
    Settings().posX = 40;
    Settings().posY = 30;
    CMemoWnd& memo = AddMemo(PlainMemo(CRect{300, 300, 420, 350}, "消える"));
    CEditWnd* editor = OpenFor(memo);
    ASSERT_NE(editor, nullptr);
    Type(editor, Wide("書いたこと"));
    memo.RemoveMemo();
    // The messages left by the removal are handled before the windows are counted.
    Pump();
    ASSERT_TRUE(App().MemoWindows().empty());
    Command(editor, ID_EDITOR_SAVE_NEXT);  // not for a memo that is edited
    EXPECT_TRUE(App().MemoWindows().empty());

    // The first save makes the memo, the next one changes it.
    editor->SaveForSessionEnd();
    ASSERT_EQ(App().MemoWindows().size(), 1u);
    const CMemoData& made = App().MemoWindows()[0]->Data();
    EXPECT_EQ(made.text, "書いたこと");
    // The size is 420 - 300 = 120 by 350 - 300 = 50, which from 40, 30 ends at 160, 80.
    EXPECT_EQ(made.windowRect, (CRect{40, 30, 160, 80}));  // the new-memo place, the size it had
    Type(editor, Wide("もう一度"));
    Command(editor, ID_EDITOR_SAVE_CLOSE);
    // Still one memo: after the first save the editor must be tied to the memo it made, or the
    // second save would make another.
    ASSERT_EQ(App().MemoWindows().size(), 1u);
    EXPECT_EQ(App().MemoWindows()[0]->Data().text, "もう一度");
    const std::vector<CMemoData> saved = SavedMemos();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].text, "もう一度");
}

TEST_F(EditorWindowTest, TheEndOfTheSessionSavesAChangedTextWithoutAsking) {
    CMemoWnd& memo = AddMemo(PlainMemo(CRect{100, 100, 300, 160}, "前"));
    CEditWnd* editor = OpenFor(memo);
    ASSERT_NE(editor, nullptr);
    Type(editor, Wide("後"));
    // TRUE lets the session end. No answerer is set up here, so a question would leave the test
    // waiting.
    EXPECT_EQ(::SendMessageA(editor->Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    EXPECT_EQ(memo.Data().text, "後");
    ASSERT_EQ(SavedMemos().size(), 1u);
    EXPECT_EQ(SavedMemos()[0].text, "後");
    EXPECT_TRUE(EditorOpen());  // it goes with the program
    // The saved text counts as unchanged again, so a close after this has nothing to ask about.
    EXPECT_EQ(::SendMessageW(View(editor), EM_GETMODIFY, 0, 0), 0);

    // A new memo's editor through the main window's path.
    App().Editors().CloseAll();
    CEditWnd* fresh = OpenNew();
    ASSERT_NE(fresh, nullptr);
    Type(fresh, L"unsaved");
    App().Editors().SaveForSessionEnd();
    // The memo edited above and the one made from the new editor's text.
    ASSERT_EQ(App().MemoWindows().size(), 2u);
    EXPECT_EQ(App().MemoWindows()[1]->Data().text, "unsaved");
}

// Refuses the creation of windows of one class on this thread.
class CRefusedClass {
public:
    // The hook covers the calling thread alone, so windows made by other threads are not refused.
    // The class name is kept as a pointer, not copied: it must outlive the object.
    explicit CRefusedClass(const char* className) {
        refused_ = className;
        hook_ = ::SetWindowsHookExA(WH_CBT, &Proc, nullptr, ::GetCurrentThreadId());
    }
    // Taking the hook away lets windows of the class be made again; the test relies on this when
    // it goes to the next part.
    ~CRefusedClass() {
        if (hook_) ::UnhookWindowsHookEx(hook_);
    }
    bool Hooked() const { return hook_ != nullptr; }

private:
    // A nonzero return to HCBT_CREATEWND makes the system give up the window, and the creating
    // call gets null. A class may also be given as an atom, whose high word is zero; it is no
    // string and must not be compared as one. Class names do not depend on case.
    static LRESULT CALLBACK Proc(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND) {
            const char* name = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs->lpszClass;
            if (HIWORD(reinterpret_cast<UINT_PTR>(name)) && _stricmp(name, refused_) == 0) return 1;
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    // A hook procedure gets no pointer to its owner, so the name is static. Two objects at once
    // would share it, and the later name would hold for both.
    static const char* refused_;
    HHOOK hook_;
};
const char* CRefusedClass::refused_ = "";

TEST_F(EditorWindowTest, AnEditorThatCannotBeMadeLowersTheFlagAgain) {
    // The frame itself, and a part made while the frame is created.
    for (const char* part : {TN_EDITOR_WINDOW_CLASS, TOOLBARCLASSNAMEA, "EDIT"}) {
        CRefusedClass refusal(part);
        // Without the hook nothing would be refused, and the editor would simply open.
        ASSERT_TRUE(refusal.Hooked());
        CMemoData record;
        PrepareNewMemo(App(), record, false);
        EXPECT_FALSE(App().Editors().OpenNew(record)) << part;
        EXPECT_FALSE(EditorOpen()) << part;
        EXPECT_FALSE(App().DialogOpen().IsSet()) << part;
        // The failure may also come when the frame already exists, as with the toolbar and the
        // edit control; then the half-made frame must be gone too.
        EXPECT_EQ(::FindWindowA(TN_EDITOR_WINDOW_CLASS, nullptr), nullptr) << part;
    }
    // The last refusal ended with the loop. A flag left raised by a failure would show in an
    // editor that no longer opens.
    CEditWnd* editor = OpenNew();  // and then it opens
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(App().DialogOpen().IsSet());
}

TEST_F(EditorWindowTest, TheWindowOpensWhereTheLastOneWasUnlessThatCannotBeUsed) {
    // The primary monitor starts at 0, 0, so the virtual screen's right and lower edges are never
    // beyond cx and cy. A place past these numbers is off every monitor, however they are
    // arranged.
    const int cx = ::GetSystemMetrics(SM_CXVIRTUALSCREEN), cy = ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
    struct Case {
        const char* name;
        CRect stored;
        RECT expected;
    } const cases[] = {
        {"none stored", CRect{}, RECT{50, 50, 534, 370}},
        {"stored", CRect{120, 90, 720, 500}, RECT{120, 90, 720, 500}},
        {"too small", CRect{120, 90, 200, 500}, RECT{50, 50, 534, 370}},
        {"off every monitor", CRect{cx + 100, 90, cx + 700, 500}, RECT{50, 50, 534, 370}},
        {"below every monitor", CRect{100, cy + 10, 600, cy + 400}, RECT{50, 50, 534, 370}},
    };
    // The rows that cannot be used all expect the same standard place, 484 by 320 at 50, 50. The
    // "too small" one is 80 wide but 410 high, so one short side is enough to refuse it.
    for (const Case& c : cases) {
        Settings().editWndRect = c.stored;
        CEditWnd* editor = OpenNew();
        ASSERT_NE(editor, nullptr) << c.name;
        const RECT r = EditorRect(editor);
        EXPECT_EQ(kit::ToCRect(r), kit::ToCRect(c.expected)) << c.name;
        App().Editors().CloseAll();
    }
}

TEST_F(EditorWindowTest, ClosingRemembersANormalWindowsPlaceOnly) {
    CEditWnd* editor = OpenNew();
    ASSERT_NE(editor, nullptr);
    ::SetWindowPos(editor->Handle(), nullptr, 130, 140, 500, 360, SWP_NOZORDER);
    ::SendMessageA(editor->Handle(), WM_CLOSE, 0, 0);
    // The place and size set above give the far corner: 130 + 500 = 630 and 140 + 360 = 500.
    EXPECT_EQ(Settings().editWndRect, (CRect{130, 140, 630, 500}));
    std::string stored;
    // The profile is read as well, as the place must be written there and not just held in the
    // settings.
    ASSERT_TRUE(kit::ReadProfileString("Common", "EditWndRect", stored));
    EXPECT_EQ(stored, "130 140 630 500");

    // A maximized or minimized window's rectangle is no use as a place to open at, so closing in
    // either state must leave the earlier one stored.
    for (int show : {SW_MAXIMIZE, SW_MINIMIZE}) {
        editor = OpenNew();
        ASSERT_NE(editor, nullptr);
        // The second pass shows too that the maximized close before it did not spoil the place.
        EXPECT_EQ(kit::ToCRect(EditorRect(editor)), (CRect{130, 140, 630, 500}));
        ::ShowWindow(editor->Handle(), show);
        Pump();
        ::SendMessageA(editor->Handle(), WM_CLOSE, 0, 0);
        EXPECT_FALSE(EditorOpen());
        ASSERT_TRUE(kit::ReadProfileString("Common", "EditWndRect", stored));
        EXPECT_EQ(stored, "130 140 630 500") << show;
    }
}

TEST_F(EditorWindowTest, TheEditorIsOnTopAsTheSettingSays) {
    for (int32_t top : {1, 0}) {
        // Set before the editor is opened, as the style is read from the new window. The second
        // pass shows that 0 really leaves the editor among the ordinary windows.
        Settings().editWndTop = top;
        CEditWnd* editor = OpenNew();
        ASSERT_NE(editor, nullptr);
        const bool topmost = (::GetWindowLongA(editor->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        EXPECT_EQ(topmost, top != 0);
        EXPECT_EQ(::GetWindowLongA(editor->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
        App().Editors().CloseAll();
    }
}

}  // namespace
