// The editor's command that opens the input-assist strings file: when
// neither the file nor its sample is there, nothing is made and the
// failure is told in the main window's box.
#include <windows.h>

#include <gtest/gtest.h>

#include "box_answerer.h"
#include "editor/win/assist_strings_command.h"
#include "kit.h"
#include "store/data_folder.h"
#include "store/win/win_file_system.h"

namespace {

TEST(AssistStringsCommand, AMissingFileAndSampleIsReported) {
    const std::string folder = kit::FreshTestFolder();
    ASSERT_FALSE(folder.empty());
    CWinFileSystem files;
    CDataFolder data(folder);
    bool opened = true;
    {
        CBoxAnswerer ok(IDOK);
        opened = EditInputAssistStrings(nullptr, files, data);
        EXPECT_TRUE(ok.Answered());
        EXPECT_EQ(ok.Caption(), "ファイル実行");
        EXPECT_EQ(ok.Text(), folder + "Tacknote.txt を読み込めません");
    }
    EXPECT_FALSE(opened);
    EXPECT_FALSE(kit::FileExists(folder + "Tacknote.txt"));
    kit::RemoveTree(folder);
}

}  // namespace
