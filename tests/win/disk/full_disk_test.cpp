// A save on a disk that is full, with the data folder on a small file
// system of its own that run_full_disk.sh mounts (TN_FULL_DISK_FOLDER):
// the user reads the system's own words for a full disk, and the memo file
// that was there stays whole.
#include <cstdlib>
#include <vector>

#include "data_fixtures.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "resource.h"

namespace {

class FullDiskTest : public kit::CMemoTest {
protected:
    void SetUp() override {
        kit::CMemoTest::SetUp();
        const char* folder = std::getenv("TN_FULL_DISK_FOLDER");
        if (!folder || !*folder) GTEST_SKIP() << "TN_FULL_DISK_FOLDER names no small file system to fill";
        UseDataFolder(std::string(folder) + "Tacknote\\");
        ASSERT_TRUE(::CreateDirectoryA(dataFolder_.c_str(), nullptr)) << dataFolder_;
        ASSERT_TRUE(::CopyFileA((kit::ExeDir() + "tacknote.exe").c_str(), DataPath("tacknote.exe").c_str(), FALSE));
    }
    // Writes a file until the disk takes no byte more.
    void FillTheDisk() {
        HANDLE filler =
            ::CreateFileA(DataPath("filler.bin").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(filler, INVALID_HANDLE_VALUE);
        std::vector<char> chunk(65536, 'f');
        for (DWORD size : {65536u, 4096u, 1u}) {
            DWORD written = 0;
            while (::WriteFile(filler, chunk.data(), size, &written, nullptr) && written > 0) {
            }
        }
        ::CloseHandle(filler);
    }
};

TEST_F(FullDiskTest, ASaveOnAFullDiskSaysSoAndLeavesTheOldFile) {
    std::vector<CMemoData> memos;
    for (int i = 0; i < 4; ++i)
        memos.push_back(kit::Memo(std::string(6000, 'a' + i), 0, {100 + 60 * i, 100, 150 + 60 * i, 150}));
    ASSERT_NO_FATAL_FAILURE(StartWith(memos));
    const std::string before = kit::ReadFileBytes(DataPath("Tacknote.tnd"));
    ASSERT_NO_FATAL_FAILURE(FillTheDisk());

    ::PostMessageA(MemoAt(100, 100), WM_COMMAND, ID_MEMO_PIN, 0);
    HWND box = NextBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(kit::MessageBoxText(box), kit::SystemText(ERROR_DISK_FULL));
    kit::PressButton(box, IDOK);
    ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(box); }));
    EXPECT_EQ(kit::ReadFileBytes(DataPath("Tacknote.tnd")), before);
    EXPECT_FALSE(kit::FileExists(DataPath("Tacknote.tnd.tmp")));

    // The exit tries once more on the disk that is still full; quitting
    // anyway leaves the old file.
    ::PostMessageA(MainWindow(), WM_COMMAND, ID_EXIT, 0);
    box = NextBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(kit::MessageBoxText(box), DataPath("Tacknote.tnd") + " を保存できません\n" +
                                            kit::SystemText(ERROR_DISK_FULL) + "\n変更を保存しないで終了しますか？");
    kit::PressButton(box, IDYES);
    ASSERT_TRUE(Process().WaitExit());
    EXPECT_EQ(kit::ReadFileBytes(DataPath("Tacknote.tnd")), before);
}

}  // namespace
