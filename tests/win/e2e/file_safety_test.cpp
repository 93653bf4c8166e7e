// The memo and style files when something is wrong with them: a damaged
// file kept aside under a name the user is told, a read-only file left
// untouched with the system's reason, and a save that failed tried once
// more at the exit, which then asks before the change is lost.
#include "data_fixtures.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "resource.h"
#include "style_files.h"

namespace {

class FileSafetyTest : public kit::CMemoTest {
protected:
    // The message box that comes next, its text, answered with button.
    std::string Answer(int button) {
        HWND box = NextBox();
        if (!box) return "<no message>";
        const std::string text = kit::MessageBoxText(box);
        kit::PressButton(box, button);
        EXPECT_TRUE(kit::WaitFor([&] { return !::IsWindow(box); }));
        return text;
    }
    void SetReadOnly(const std::string& name, bool on) {
        ASSERT_TRUE(::SetFileAttributesA(DataPath(name).c_str(), on ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL));
    }
    void Pin(HWND memo) { ::PostMessageA(memo, WM_COMMAND, ID_MEMO_PIN, 0); }
    // The program with one memo in a read-only memo file, after a change
    // whose save was refused; memo_ is the memo, before_ the file's bytes.
    void StartWithARefusedSave() {
        PutFile("Tacknote.tnd", kit::MemoFileBytes({kit::Memo("固定する", 0, {200, 200, 300, 250})}));
        before_ = kit::ReadFileBytes(DataPath("Tacknote.tnd"));
        ASSERT_NO_FATAL_FAILURE(SetReadOnly("Tacknote.tnd", true));
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_TRUE(kit::WaitForMemosDrawn(Process().Id(), 1));
        memo_ = MemoAt(200, 200);
        ASSERT_NE(memo_, nullptr);
        Pin(memo_);
        EXPECT_EQ(Answer(IDOK), kit::SystemText(ERROR_ACCESS_DENIED));
        EXPECT_EQ(kit::ReadFileBytes(DataPath("Tacknote.tnd")), before_);
    }
    std::string CannotSave(const std::string& name, DWORD code) {
        return DataPath(name) + " を保存できません\n" + kit::SystemText(code) + "\n変更を保存しないで終了しますか？";
    }

    std::string before_;
};

TEST_F(FileSafetyTest, ADamagedFileGoesAsideUnderTheNameTheMessageGives) {
    const std::string damaged = std::string("\x05\x00\xFF\xFF", 4) + "garbage that is no data file";
    const struct {
        const char* name;
        const char* aside;
    } files[] = {{"Tacknote.tnd", "Tacknote.unreadable.tnd"}, {"Tacknote.stl", "Tacknote.unreadable.stl"}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        PutFile("Tacknote.tnd", kit::MemoFileBytes({kit::Memo("一枚目", 0, {200, 200, 300, 250})}));
        ::DeleteFileA(DataPath("Tacknote.stl").c_str());
        PutFile(file.name, damaged);
        ASSERT_NO_FATAL_FAILURE(Start());
        const bool memos = std::string(file.name) == "Tacknote.tnd";
        ASSERT_TRUE(kit::WaitForMemosDrawn(Process().Id(), memos ? 0 : 1));

        // The first save of the list puts the damaged file aside; the next
        // says nothing.
        for (int save = 1; save <= 2; ++save) {
            if (memos) {
                ASSERT_TRUE(kit::SetClipboardText("新しいメモ"));
                ::PostMessageA(MainWindow(), WM_HOTKEY, ID_ACTION_NEW_CLIP, 0);
            } else {
                ASSERT_NO_FATAL_FAILURE(SaveStyleOf(MemoAt(200, 200), "新しい"));
            }
            if (save == 1) {
                EXPECT_EQ(Answer(IDOK), DataPath(file.name) + " を読み込めなかったため、元のファイルを " +
                                            DataPath(file.aside) + " として残しました");
            }
            ASSERT_TRUE(kit::WaitFor([&] {
                return (memos ? Saved().size() : kit::StylesIn(DataPath(file.name)).size()) ==
                       static_cast<size_t>(save);
            }));
        }
        EXPECT_EQ(kit::FindMessageBox(Process().Id(), 0), nullptr);
        EXPECT_EQ(kit::ReadFileBytes(DataPath(file.aside)), damaged);
        if (memos) {
            EXPECT_EQ(Saved()[0].text, "新しいメモ");
        }
        ASSERT_NO_FATAL_FAILURE(Exit());
        ::DeleteFileA(DataPath(file.aside).c_str());
    }
}

TEST_F(FileSafetyTest, AReadOnlyMemoFileIsLeftAloneAndTheExitTriesAgain) {
    ASSERT_NO_FATAL_FAILURE(StartWithARefusedSave());

    // The exit tries again, fails again and asks: the user stays.
    ::PostMessageA(MainWindow(), WM_COMMAND, ID_EXIT, 0);
    EXPECT_EQ(Answer(IDNO), CannotSave("Tacknote.tnd", ERROR_ACCESS_DENIED));
    EXPECT_TRUE(Process().Running());
    EXPECT_TRUE(::IsWindowVisible(memo_));
    EXPECT_EQ(kit::ReadFileBytes(DataPath("Tacknote.tnd")), before_);

    // With the file writable again, the exit saves the change.
    ASSERT_NO_FATAL_FAILURE(SetReadOnly("Tacknote.tnd", false));
    ASSERT_NO_FATAL_FAILURE(Exit());
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].pinned, 1);
}

TEST_F(FileSafetyTest, QuittingAnywayLeavesTheReadOnlyFileAsItWas) {
    ASSERT_NO_FATAL_FAILURE(StartWithARefusedSave());
    ::PostMessageA(MainWindow(), WM_COMMAND, ID_EXIT, 0);
    EXPECT_EQ(Answer(IDYES), CannotSave("Tacknote.tnd", ERROR_ACCESS_DENIED));
    ASSERT_TRUE(Process().WaitExit());
    EXPECT_EQ(kit::ReadFileBytes(DataPath("Tacknote.tnd")), before_);
    EXPECT_TRUE(::GetFileAttributesA(DataPath("Tacknote.tnd").c_str()) & FILE_ATTRIBUTE_READONLY);
    SetReadOnly("Tacknote.tnd", false);
}

TEST_F(FileSafetyTest, TheEndOfTheSessionTriesAgainWithoutAsking) {
    const struct {
        const char* what;
        bool writableAtTheEnd;
    } cases[] = {{"the file writable again", true}, {"the file still read-only", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(StartWithARefusedSave());
        if (c.writableAtTheEnd) {
            ASSERT_NO_FATAL_FAILURE(SetReadOnly("Tacknote.tnd", false));
        }
        DWORD_PTR answer = 0;
        EXPECT_NE(::SendMessageTimeoutA(MainWindow(), WM_QUERYENDSESSION, 0, 0, SMTO_NORMAL, kit::kTimeoutMs, &answer),
                  0);
        EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE));
        ASSERT_TRUE(Process().WaitExit());
        if (c.writableAtTheEnd) {
            ASSERT_EQ(Saved().size(), 1u);
            EXPECT_EQ(Saved()[0].pinned, 1);
        } else {
            EXPECT_EQ(kit::ReadFileBytes(DataPath("Tacknote.tnd")), before_);
            SetReadOnly("Tacknote.tnd", false);
        }
    }
}

}  // namespace
