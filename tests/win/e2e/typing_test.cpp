// Japanese typed as a user types it, through the program's own message
// loop: on the X display (xdotool), as Unicode key events (SendInput), as
// posted WM_IME_CHAR and as an input method's composition result, into the
// editor, the search dialog, the property sheet and the options sheet;
// each text is checked where the program stores it.
#include <functional>
#include <initializer_list>

#include "data_fixtures.h"
#include "dialog_kit.h"
#include "editor_kit.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "records/style_list.h"
#include "resource.h"
#include "style_files.h"
#include "typing.h"

namespace {

using kit::ETyping;

const std::initializer_list<ETyping> kWays = {ETyping::display, ETyping::unicodeInput, ETyping::postedImeChar,
                                              ETyping::composition};

// Kana, kanji of both levels, a wave dash as other programs write it
// (U+301C), NEC row 13, an IBM extension and a half-width kana.
const wchar_t kTyped[] = L"かな漢字鬱\u301C①㈱髙ｱ";
// The same as the memo file stores it.
const char kTypedBytes[] = "\x82\xA9\x82\xC8\x8A\xBF\x8E\x9A\x9F\x54\x81\x60\x87\x40\x87\x8A\xFB\xFC\xB1";

class TypingTest : public kit::CMemoTest {
protected:
    HWND OpenEditor() {
        EXPECT_EQ(RunTrigger("/1"), 0);
        return kit::WaitForEditor(Process().Id());
    }
    // The editor for a new memo, emptied, with the keys.
    HWND EmptyEditor() {
        HWND editor = OpenEditor();
        if (!editor || !kit::FocusEditor(editor)) return nullptr;
        kit::PressKeys({VK_CONTROL}, 'A');
        kit::PressKeys({}, VK_DELETE);
        return kit::WaitFor([&] { return kit::ViewText(kit::EditorView(editor)).empty(); }) ? editor : nullptr;
    }
    bool ViewShows(HWND editor, const std::wstring& text) {
        return kit::WaitForValue(
            "the editor's text", [&] { return kit::HexOf(kit::ViewText(kit::EditorView(editor))); }, kit::HexOf(text));
    }
    // Types text into a text box of the dialog, clicked into first, and
    // waits until the box holds kept (what it keeps of text).
    ::testing::AssertionResult TypeIntoField(ETyping way, HWND dialog, int id, const std::wstring& text,
                                             const std::wstring* kept = nullptr) {
        HWND field = ::GetDlgItem(dialog, id);
        if (!field) return ::testing::AssertionFailure() << "no control " << id;
        ::testing::AssertionResult clicked = kit::ClickIntoField(::GetAncestor(dialog, GA_ROOT), field);
        if (!clicked) return clicked;
        ::testing::AssertionResult typed = kit::Type(way, field, text, [field] { return kit::ViewText(field); });
        if (!typed) return typed;
        return kit::WaitForValue(
            "the field's text", [&] { return kit::HexOf(kit::ViewText(field)); }, kit::HexOf(kept ? *kept : text));
    }
    // body once for each way of typing, each with a fresh program and data
    // folder; the first fatal failure ends it.
    void ForEachWay(std::initializer_list<ETyping> ways, const std::function<void(ETyping)>& body) {
        bool first = true;
        for (ETyping way : ways) {
            SCOPED_TRACE(kit::TypingName(way));
            if (!first) {
                ASSERT_NO_FATAL_FAILURE(TearDown());
                ASSERT_NO_FATAL_FAILURE(SetUp());
            }
            first = false;
            body(way);
            if (HasFatalFailure()) return;
        }
    }
    ::testing::AssertionResult WaitForFirstStyleName(const std::string& name) {
        return kit::WaitForValue(
            "the style file's first name",
            [&] {
                const std::vector<CStyle> styles = kit::StylesIn(DataPath("Tacknote.stl"));
                return styles.empty() ? std::string("no style") : kit::HexOf(styles[0].name);
            },
            kit::HexOf(name));
    }
    // Saves the editor's text as a new memo and closes it (Ctrl+S).
    void SaveEditor(HWND editor) {
        kit::PressKeys({VK_CONTROL}, 'S');
        ASSERT_TRUE(kit::WaitForGone(editor));
    }
};

TEST_F(TypingTest, JapaneseTypedIntoTheEditorIsSavedAsItsCp932Bytes) {
    ForEachWay(kWays, [&](ETyping way) {
        ASSERT_NO_FATAL_FAILURE(Start());
        HWND editor = EmptyEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(
            kit::Type(way, kit::EditorView(editor), kTyped, [&] { return kit::ViewText(kit::EditorView(editor)); }));
        // The view holds what was typed, wave dash and all, before any
        // conversion.
        ASSERT_TRUE(ViewShows(editor, kTyped));
        ASSERT_NO_FATAL_FAILURE(SaveEditor(editor));
        EXPECT_TRUE(WaitForLastSaved(kTypedBytes));
    });
}

TEST_F(TypingTest, JapaneseTypedIntoTheSearchDialogFindsItsMemo) {
    // Both memos of group 1, which a miss hides.
    const CMemoData found =
        kit::Memo(std::string("会議 ") + kTypedBytes + " 資料", memo_group::kGroup1, CRect{100, 300, 220, 340});
    const CMemoData other = kit::Memo("会議 資料", memo_group::kGroup1, CRect{300, 300, 420, 340});
    ForEachWay(kWays, [&](ETyping way) {
        ASSERT_NO_FATAL_FAILURE(StartWith({found, other}));
        HWND foundWindow = MemoAt(100, 300), otherWindow = MemoAt(300, 300);
        ::PostMessageA(MainWindow(), WM_COMMAND, ID_SEARCH, 0);
        HWND dialog = kit::WaitForDialog(Process().Id(), "検索");
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(TypeIntoField(way, dialog, IDC_SEARCH_TEXT, kTyped));
        kit::PressButton(dialog, IDOK);
        ASSERT_TRUE(kit::WaitForGone(dialog));
        EXPECT_TRUE(kit::WaitFor("the other memo hidden", [&] { return !::IsWindowVisible(otherWindow); }));
        EXPECT_TRUE(::IsWindowVisible(foundWindow));
    });
}

TEST_F(TypingTest, JapaneseTypedIntoTheStyleNameIsStoredAsTyped) {
    // 鬱〜①㈱髙ｱ: 11 bytes, within the name's 20.
    const wchar_t name[] = L"鬱\u301C①㈱髙ｱ";
    const char nameBytes[] = "\x9F\x54\x81\x60\x87\x40\x87\x8A\xFB\xFC\xB1";
    ForEachWay(kWays, [&](ETyping way) {
        CStyle style = DefaultStyle();
        style.name = "標準";
        PutFile("Tacknote.stl", kit::EncodeStyles({style}));
        ASSERT_NO_FATAL_FAILURE(Start());
        ::PostMessageA(MainWindow(), WM_COMMAND, ID_STYLE_MODIFY, 0);
        HWND dialog = kit::WaitForDialog(Process().Id(), "スタイルの修正");
        ASSERT_NE(dialog, nullptr);
        kit::Choose(dialog, IDC_STYLE_LIST, 0);
        kit::PressButton(dialog, IDC_STYLE_PROPERTIES);
        HWND sheet = kit::WaitForOtherDialog(Process().Id(), dialog);
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(kit::WaitFor([&] { return kit::CurrentPage(sheet) != nullptr; }));
        ASSERT_TRUE(TypeIntoField(way, kit::CurrentPage(sheet), IDC_PRP_STYLE_NAME, name));
        kit::PressSheetButton(sheet, IDOK);
        ASSERT_TRUE(kit::WaitForGone(sheet));
        kit::PressButton(dialog, IDCANCEL);
        ASSERT_TRUE(kit::WaitForGone(dialog));
        EXPECT_TRUE(WaitForFirstStyleName(nameBytes));
    });
}

TEST_F(TypingTest, JapaneseTypedIntoAReferenceFileNameIsStoredAsTyped) {
    const wchar_t name[] =
        L"C:\\メモ\\"
        L"かな漢字鬱\u301C①㈱髙ｱ.txt";
    const std::string nameBytes = std::string("C:\\\x83\x81\x83\x82\\") + kTypedBytes + ".txt";
    ForEachWay(kWays, [&](ETyping way) {
        UseArguments("/anything");  // the reference-files page comes with a command line
        ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo("参照", 0, CRect{200, 200, 400, 300})));
        ::PostMessageA(memo_, WM_COMMAND, ID_MEMO_PROP_COLOR, 0);
        HWND sheet = kit::FindSheet(Process().Id(), "プロパティ");
        ASSERT_NE(sheet, nullptr);
        kit::ChoosePage(sheet, 5);
        ASSERT_TRUE(kit::WaitFor([&] { return kit::CurrentPageIndex(sheet) == 5; }));
        ASSERT_TRUE(TypeIntoField(way, kit::CurrentPage(sheet), IDC_PRP_LINK_FILE, name));
        kit::PressSheetButton(sheet, IDOK);
        ASSERT_TRUE(kit::WaitForGone(sheet));
        EXPECT_TRUE(kit::WaitForValue(
            "the memo's associated file in the memo file",
            [&] {
                const std::vector<CMemoData> memos = Saved();
                return memos.empty() ? std::string("no memo") : kit::HexOf(memos[0].linkFile);
            },
            kit::HexOf(nameBytes)));
    });
}

TEST_F(TypingTest, JapaneseTypedIntoTheOutputFolderIsStoredAsTyped) {
    // 表 ends in the byte 0x5C: still one backslash is added at the end.
    const wchar_t path[] =
        L"C:\\表\\"
        L"かな漢字鬱\u301C①㈱髙ｱ表";
    const std::string pathBytes = std::string("C:\\\x95\x5C\\") + kTypedBytes + "\x95\x5C\\";
    ForEachWay(kWays, [&](ETyping way) {
        ASSERT_NO_FATAL_FAILURE(Start());
        ::PostMessageA(MainWindow(), WM_COMMAND, ID_OPTIONS, 0);
        HWND sheet = kit::WaitForDialog(Process().Id(), "オプション");
        ASSERT_NE(sheet, nullptr);
        HWND page = kit::ShowSheetPage(sheet, 0);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(TypeIntoField(way, page, IDC_OPT_OUT_PATH, path));
        kit::PressSheetButton(sheet, IDOK);
        ASSERT_TRUE(kit::WaitForGone(sheet));
        EXPECT_TRUE(kit::WaitForValue(
            "the output folder in the registry",
            [] {
                std::string value;
                return kit::ReadProfileString("Common", "OutPath", value) ? kit::HexOf(value) : std::string("none");
            },
            kit::HexOf(pathBytes)));
    });
}

TEST_F(TypingTest, TheStyleNameKeepsTwentyBytesOfWhatIsTyped) {
    // Twelve double-byte characters, 24 bytes: the box keeps ten. Typing
    // on the display waits for each key's effect, so it cannot type past
    // a limit; the other ways go through the same loop.
    const std::wstring typed = L"あいうえおかきくけこさし";
    const std::wstring kept = typed.substr(0, 10);
    ForEachWay({ETyping::unicodeInput, ETyping::postedImeChar, ETyping::composition}, [&](ETyping way) {
        ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo("様式", 0, CRect{200, 200, 400, 300})));
        ::PostMessageA(memo_, WM_COMMAND, ID_STYLE_SAVE, 0);
        HWND dialog = kit::WaitForDialog(Process().Id(), "スタイルの保存");
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(TypeIntoField(way, dialog, IDC_STYLE_NAME, typed, &kept));
        kit::PressButton(dialog, IDOK);
        ASSERT_TRUE(kit::WaitForGone(dialog));
        EXPECT_TRUE(
            WaitForFirstStyleName("\x82\xA0\x82\xA2\x82\xA4\x82\xA6\x82\xA8\x82\xA9\x82\xAB\x82\xAD\x82\xAF\x82\xB1"));
    });
}

}  // namespace
