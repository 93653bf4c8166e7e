// A data folder that takes no file, on a read-only view that
// run_read_only_folder.sh mounts (TN_READ_ONLY_VIEW) over a folder the test
// writes through (TN_READ_ONLY_STAGE): one message at the start names the
// folder, every memo stays on the screen, changes fail in silence, nothing
// is written anywhere else, and once the folder takes files again the next
// change is saved.
#include <cstdlib>
#include <map>
#include <vector>

#include "data_fixtures.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "resource.h"

namespace {

const char kRefusedLines[] =
    " にはメモを保存できません。\nフォルダが読み取り専用か、書き込みが許されていません。\n"
    "タックノートのフォルダを書き込める場所に移してください。";

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Every file below folder (with its trailing '\'), by its path there, with
// its bytes.
void CollectFiles(const std::string& folder, const std::string& prefix, std::map<std::string, std::string>& files) {
    WIN32_FIND_DATAA found;
    HANDLE find = ::FindFirstFileA((folder + "*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            CollectFiles(folder + name + "\\", prefix + name + "\\", files);
        else
            files[prefix + name] = kit::ReadFileBytes(folder + name);
    } while (::FindNextFileA(find, &found));
    ::FindClose(find);
}

std::map<std::string, std::string> FilesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    CollectFiles(folder, "", files);
    return files;
}

// The names of the files below folder (with its trailing '\'). Wine links
// a profile's shell folders (Desktop, Documents, ...) to the Unix home,
// which can hold anything: a link is looked into one level deep only, as a
// program writing there would write its file at the top.
void CollectNames(const std::string& folder, bool followFolders, std::vector<std::string>& names) {
    static const char* const kLinkedToTheUnixHome[] = {"Desktop", "Documents", "Downloads",
                                                       "Music",   "Pictures",  "Videos"};
    WIN32_FIND_DATAA found;
    HANDLE find = ::FindFirstFileA((folder + "*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            names.push_back(folder + name);
            continue;
        }
        if (!followFolders) continue;
        bool linked = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        for (const char* shell : kLinkedToTheUnixHome) linked = linked || _stricmp(name.c_str(), shell) == 0;
        CollectNames(folder + name + "\\", !linked, names);
    } while (::FindNextFileA(find, &found));
    ::FindClose(find);
}

// The program's file names anywhere in the prefix's profiles and shared
// data, where a program turned away from its folder might write instead.
std::vector<std::string> OurFilesElsewhere() {
    std::vector<std::string> ours;
    for (const char* root : {"C:\\users\\", "C:\\ProgramData\\"}) {
        std::vector<std::string> names;
        CollectNames(root, true, names);
        for (const std::string& path : names) {
            const std::string name = path.substr(path.find_last_of('\\') + 1);
            if (_strnicmp(name.c_str(), "Tacknote", 8) == 0) ours.push_back(path);
        }
    }
    return ours;
}

class ReadOnlyFolderTest : public kit::CMemoTest {
protected:
    void SetUp() override {
        kit::CMemoTest::SetUp();
        stage_ = Variable("TN_READ_ONLY_STAGE");
        const std::string view = Variable("TN_READ_ONLY_VIEW");
        viewUnix_ = Variable("TN_READ_ONLY_VIEW_UNIX");
        if (stage_.empty() || view.empty() || viewUnix_.empty())
            GTEST_SKIP() << "TN_READ_ONLY_STAGE, _VIEW and _VIEW_UNIX name no read-only view";
        ASSERT_TRUE(Remount("ro"));  // an earlier test may have made it writable
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        stage_ += name + "\\";
        kit::RemoveTree(stage_);
        ASSERT_TRUE(::CreateDirectoryA(stage_.c_str(), nullptr)) << stage_;
        ASSERT_TRUE(::CopyFileA((kit::ExeDir() + "tacknote.exe").c_str(), (stage_ + "tacknote.exe").c_str(), FALSE));
        ASSERT_TRUE(kit::WriteFileBytes(stage_ + "Tacknote.tnd", kit::MemoFileBytes(memos_)));
        UseDataFolder(view + name + "\\");
        ASSERT_TRUE(kit::FileExists(DataPath("Tacknote.tnd"))) << "the view shows the stage";
        ASSERT_TRUE(OurFilesElsewhere().empty()) << OurFilesElsewhere().front();
    }
    bool Remount(const std::string& mode) {
        const std::wstring path(viewUnix_.begin(), viewUnix_.end());
        return kit::RunUnixCommand(L"mount -o remount," + std::wstring(mode.begin(), mode.end()) + L",bind '" + path +
                                   L"'");
    }
    bool Writable() {
        const std::string probe = DataPath("writable.tmp");
        const bool made = kit::WriteFileBytes(probe, "x");
        ::DeleteFileA(probe.c_str());
        return made;
    }
    // Starts on the folder, answers the one message and waits for the memos.
    void StartAndAnswerTheMessage() {
        ASSERT_NO_FATAL_FAILURE(Start());
        HWND box = NextBox();
        ASSERT_NE(box, nullptr);
        std::string folder = dataFolder_.substr(0, dataFolder_.size() - 1);
        EXPECT_EQ(kit::MessageBoxText(box), folder + kRefusedLines);
        kit::PressButton(box, IDOK);
        ASSERT_TRUE(kit::WaitForGone(box));
        ASSERT_TRUE(kit::WaitForMemosDrawn(Process().Id(), memos_.size()));
        for (const CMemoData& memo : memos_) {
            HWND window = MemoAt(memo.windowRect.left, memo.windowRect.top);
            ASSERT_NE(window, nullptr) << memo.text;
            EXPECT_TRUE(::IsWindowVisible(window)) << memo.text;
        }
    }
    // A change that saves, handled to its end: a message box it opened
    // would keep the call from returning.
    bool Pin(const CMemoData& memo) {
        DWORD_PTR result = 0;
        return ::SendMessageTimeoutA(MemoAt(memo.windowRect.left, memo.windowRect.top), WM_COMMAND, ID_MEMO_PIN, 0,
                                     SMTO_NORMAL, kit::kTimeoutMs, &result) != 0;
    }

    std::vector<CMemoData> memos_{kit::Memo("一枚目", 0, {100, 100, 220, 160}),
                                  kit::Memo("二枚目", 0, {300, 100, 420, 160})};
    std::string stage_;
    std::string viewUnix_;
};

TEST_F(ReadOnlyFolderTest, OneMessageNamesTheFolderAndLaterChangesAreSavedOnceItTakesFiles) {
    ASSERT_FALSE(Writable());
    const std::map<std::string, std::string> before = FilesIn(stage_);
    ASSERT_NO_FATAL_FAILURE(StartAndAnswerTheMessage());

    // Each change is tried and fails without a word.
    for (const CMemoData& memo : memos_) {
        ASSERT_TRUE(Pin(memo)) << "a change to " << memo.text << " was not handled: a box is up";
        EXPECT_EQ(kit::FindMessageBox(Process().Id(), 0), nullptr) << memo.text;
    }
    EXPECT_EQ(FilesIn(stage_), before);
    EXPECT_EQ(OurFilesElsewhere(), std::vector<std::string>());

    // The folder takes files again: the next change saves every memo.
    ASSERT_TRUE(Remount("rw"));
    ASSERT_TRUE(Writable());
    ASSERT_TRUE(Pin(memos_[0]));
    ASSERT_TRUE(kit::WaitFor("both memos saved, the second pinned", [&] {
        const std::vector<CMemoData> saved = Saved();
        return saved.size() == 2 && saved[0].pinned == 0 && saved[1].pinned != 0;
    }));
    EXPECT_EQ(kit::FindMessageBox(Process().Id(), 0), nullptr);
    ASSERT_NO_FATAL_FAILURE(Exit());
    EXPECT_EQ(OurFilesElsewhere(), std::vector<std::string>());
}

TEST_F(ReadOnlyFolderTest, QuittingAfterChangesAsksOnceAndLeavesTheFolderAsItWas) {
    const std::map<std::string, std::string> before = FilesIn(stage_);
    ASSERT_NO_FATAL_FAILURE(StartAndAnswerTheMessage());
    ASSERT_TRUE(Pin(memos_[1]));

    // The exit tries once more and asks before the changes are given up.
    ::PostMessageA(MainWindow(), WM_COMMAND, ID_EXIT, 0);
    HWND box = NextBox();
    ASSERT_NE(box, nullptr);
    const std::string text = kit::MessageBoxText(box);
    EXPECT_EQ(text.rfind(DataPath("Tacknote.tnd") + " を保存できません\n", 0), 0u) << text;
    const std::string question = "\n変更を保存しないで終了しますか？";
    EXPECT_EQ(text.substr(text.size() - std::min(text.size(), question.size())), question) << text;
    kit::PressButton(box, IDYES);
    ASSERT_TRUE(Process().WaitExit());
    EXPECT_EQ(FilesIn(stage_), before);
    EXPECT_EQ(OurFilesElsewhere(), std::vector<std::string>());
}

}  // namespace
