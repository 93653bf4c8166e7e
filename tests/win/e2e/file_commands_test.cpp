// The commands behind file dialogs: exporting every memo's text and
// viewing a log file with the program the shell associates with it.
#include "file_dialog.h"
#include "kit.h"
#include "data_fixtures.h"
#include "memo_files.h"
#include "resource.h"

namespace {

// Drives the export and log-view commands of a running program through their file dialogs. A test
// puts its files in place, starts the program, gets the dialog from RunDialogCommand and answers
// it with a path. The outcome is then read from the exported file or from the message box that
// follows.
class FileCommandsTest : public kit::CTacknoteTest {
protected:
    // Posts the command, because a sent message would not return while its handler was busy with
    // the dialog. Null means that no dialog was found.
    HWND RunDialogCommand(int id) {
        ::PostMessageA(MainWindow(), WM_COMMAND, id, 0);
        return kit::FindMessageBox(Process().Id());
    }
};

TEST_F(FileCommandsTest, ExportAppendsEveryMemoWithTextUnderAStamp) {
    PutFile("Tacknote.tnd",
            kit::MemoFileBytes({kit::Memo("一行目\r\n二行目", 0, {400, 100, 500, 140}),
                                kit::Memo("", 0, {400, 160, 500, 200}), kit::Memo("b", 1, {400, 220, 500, 260})}));
    ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", "2024/05/06 09:07:00");
    // The clock variable is set only around the start, so the program can inherit it and later
    // tests do not.
    ASSERT_NO_FATAL_FAILURE(Start());
    ::SetEnvironmentVariableA("TACKNOTE_TEST_CLOCK", nullptr);
    const std::string path = DataPath("export.txt");
    const std::string rule(30, '/');
    // The empty second memo adds nothing here, not even a rule.
    const std::string block = rule + "\r\n// 保存:2024/05/06 月 09:07 //\r\n" + rule + "\r\n一行目\r\n二行目\r\n\r\n" +
                              rule + "\r\nb\r\n\r\n";

    for (int round = 1; round <= 2; ++round) {
        HWND dialog = RunDialogCommand(ID_EXPORT_ALL);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(kit::ChooseFile(dialog, path));
        std::string expected;
        // Round 2 expects the block twice, which proves appending.
        for (int i = 0; i < round; ++i) expected += block;
        EXPECT_TRUE(kit::WaitFor([&] { return kit::ReadFileBytes(path) == expected; })) << "round " << round;
        ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(dialog); }));
    }
}

TEST_F(FileCommandsTest, ViewingALogOpensItWithTheShellAndReportsWhatCannotBeOpened) {
    PutFile("deleted.tnlog", "no program opens this kind of file");
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND dialog = RunDialogCommand(ID_VIEW_LOG);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(kit::ChooseFile(dialog, DataPath("deleted.tnlog")));

    HWND box = nullptr;
    // The search can still return the file dialog itself, so handle and caption are both checked.
    ASSERT_TRUE(kit::WaitFor([&] {
        box = kit::FindMessageBox(Process().Id(), 1000);
        return box && box != dialog && kit::WindowText(box) == "ファイル実行";
    }));
    EXPECT_EQ(kit::MessageBoxText(box), DataPath("deleted.tnlog") + " を読み込めません");
    kit::PressButton(box, IDOK);
}

}  // namespace
