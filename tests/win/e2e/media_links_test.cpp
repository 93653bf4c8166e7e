// Links in PICT\ and SOUND\, as a sync service copies them: deleting the
// memos that name them deletes nothing a link leads to, outside the
// folders or inside them; a memo's own plain file still goes with it, but
// not while another memo's link leads to it.
#include <windows.h>

#include "data_fixtures.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "resource.h"

namespace {

class MediaLinksTest : public kit::CMemoTest {
protected:
    // Runs ln on the Unix side with the Unix paths of two data files.
    ::testing::AssertionResult Link(const char* options, const std::string& target, const std::string& name) {
        const std::string from = kit::UnixPath(DataPath(target)), to = kit::UnixPath(DataPath(name));
        if (from.empty() || to.empty()) return ::testing::AssertionFailure() << "the data folder is not on Z:";
        const std::string line = std::string("ln ") + options + " '" + from + "' '" + to + "'";
        if (!kit::RunUnixCommand(std::wstring(line.begin(), line.end())))
            return ::testing::AssertionFailure() << "ln could not be run";
        return kit::WaitFor("the link " + name,
                            [&] { return ::GetFileAttributesA(DataPath(name).c_str()) != INVALID_FILE_ATTRIBUTES; });
    }
};

TEST_F(MediaLinksTest, DeletingMemosNeverRemovesWhatALinkLeadsTo) {
    const struct {
        const char* what;
        const char* ln;      // the options of ln, or null for a plain file
        const char* target;  // what the link leads to
        const char* name;    // the name the memo gives
        bool sound;
        bool nameGoes;  // the name itself is gone after the delete
    } cases[] = {
        {"a plain file of the memo's own", nullptr, nullptr, "PICT\\ms000001.bmp", false, true},
        // Another memo's link leads to it: it is still shown, and stays.
        {"a picture another memo's link leads to", nullptr, nullptr, "PICT\\ms000008.bmp", false, false},
        {"that link", "-s", "PICT\\ms000008.bmp", "PICT\\ms000007.bmp", false, false},
        {"a link to a picture outside", "-s", "outside\\target.bmp", "PICT\\ms000002.bmp", false, false},
        {"a link to another picture inside", "-s", "PICT\\ms000009.bmp", "PICT\\ms000003.bmp", false, false},
        {"a hard link to a picture outside", "", "outside\\hard.bmp", "PICT\\ms000004.bmp", false, true},
        {"a link to a folder", "-s", "outside", "SOUND\\ms000001.wav", true, false},
        {"a link to a clip outside", "-s", "outside\\clip.wav", "SOUND\\ms000002.wav", true, false},
    };
    const std::string bitmap = kit::SolidBmpFile(4, 4, 0x00FF00);
    PutFile("outside\\target.bmp", bitmap);
    PutFile("outside\\hard.bmp", bitmap);
    PutFile("outside\\clip.wav", "RIFF clip");
    PutFile("PICT\\ms000009.bmp", bitmap);
    PutFile("SOUND\\placeholder", "");
    std::vector<CMemoData> memos;
    int x = 20;
    for (const auto& c : cases) {
        if (!c.ln)
            PutFile(c.name, bitmap);
        else
            ASSERT_TRUE(Link(c.ln, c.target, c.name)) << c.what;
        CMemoData memo = kit::Memo(c.sound ? "音声" : "", 0, {x, 300, x + 60, 340});
        (c.sound ? memo.voiceFile : memo.imageFile) = DataPath(c.name);
        memos.push_back(memo);
        x += 80;
    }
    const std::string outsideBefore[] = {kit::ReadFileBytes(DataPath("outside\\target.bmp")),
                                         kit::ReadFileBytes(DataPath("outside\\hard.bmp")),
                                         kit::ReadFileBytes(DataPath("outside\\clip.wav"))};
    ASSERT_NO_FATAL_FAILURE(StartWith(memos));
    for (size_t i = 0; i < memos.size(); ++i) {
        HWND memo = MemoAt(memos[i].windowRect.left, memos[i].windowRect.top);
        ASSERT_NE(memo, nullptr) << cases[i].what;
        ::PostMessageA(memo, WM_COMMAND, ID_MEMO_DELETE, 0);
        ASSERT_TRUE(kit::WaitForGone(memo)) << cases[i].what;
        ASSERT_TRUE(kit::WaitForMemos(DataPath("Tacknote.tnd"), memos.size() - i - 1)) << cases[i].what;
    }
    for (const auto& c : cases) {
        const bool there = ::GetFileAttributesA(DataPath(c.name).c_str()) != INVALID_FILE_ATTRIBUTES;
        EXPECT_EQ(there, !c.nameGoes) << c.what;
    }
    EXPECT_EQ(kit::ReadFileBytes(DataPath("outside\\target.bmp")), outsideBefore[0]);
    EXPECT_EQ(kit::ReadFileBytes(DataPath("outside\\hard.bmp")), outsideBefore[1]);
    EXPECT_EQ(kit::ReadFileBytes(DataPath("outside\\clip.wav")), outsideBefore[2]);
    EXPECT_EQ(kit::ReadFileBytes(DataPath("PICT\\ms000009.bmp")), bitmap);
    EXPECT_EQ(kit::ReadFileBytes(DataPath("PICT\\ms000008.bmp")), bitmap);
    EXPECT_NE(::GetFileAttributesA(DataPath("outside").c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

}  // namespace
