// One picture file named by two memos, each spelling it its own way: the
// memo that is deleted first never takes the file the other one still
// shows, whichever of them spells it plainly.
#include <cstdio>

#include "data_fixtures.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "resource.h"

namespace {

// Starts the program with pairs of memos whose image paths lead to one bitmap, one path plain and
// the other spelled differently, and deletes the first memo of each pair. The bitmaps must all
// still exist at the end, while a bitmap named by a single memo must go with it. Each deletion is
// confirmed on screen and in the saved memo file before the next begins, so the expected count
// falls by one at a time.
class MediaAliasesTest : public kit::CMemoTest {
protected:
    static std::string Name(int number) {
        // Six digits padded with zeros: 1 gives ms000001.bmp, which fits the buffer with room to
        // spare.
        char name[32];
        std::snprintf(name, sizeof name, "ms%06d.bmp", number);
        return name;
    }
    void Delete(HWND memo, size_t memosLeft) {
        ::PostMessageA(memo, WM_COMMAND, ID_MEMO_DELETE, 0);
        ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(memo); }));
        // The window can vanish before the memo file is rewritten, so the count in the file is
        // waited for as well.
        ASSERT_TRUE(kit::WaitForMemos(DataPath("Tacknote.tnd"), memosLeft));
    }
};

TEST_F(MediaAliasesTest, DeletingAMemoKeepsThePictureAnotherMemoNamesOtherwise) {
    // The spellings of PICT\<name> in the data folder other than the plain one.
    const struct {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. The folder must
        // end in a separator, as they append PICT directly to it.
        std::string (*spell)(const std::string& folder, const std::string& name);
    } aliases[] = {
        {"a trailing dot", [](const std::string& f, const std::string& n) { return f + "PICT\\" + n + "."; }},
        {"forward slashes",
         [](const std::string& f, const std::string& n) {
             std::string path = f + "PICT\\" + n;
             for (char& c : path)
                 if (c == '\\') c = '/';
             return path;
         }},
        {"a doubled backslash", [](const std::string& f, const std::string& n) { return f + "PICT\\\\" + n; }},
        {"the \\\\?\\ prefix", [](const std::string& f, const std::string& n) { return "\\\\?\\" + f + "PICT\\" + n; }},
        {"relative to the data folder", [](const std::string&, const std::string& n) { return "PICT\\" + n; }},
        {"a .\\ segment", [](const std::string& f, const std::string& n) { return f + "PICT\\.\\" + n; }},
    };
    struct Row {
        std::string what;
        std::string picture;
        CMemoData first, other;
    };
    std::vector<Row> rows;
    int number = 0;
    for (const auto& alias : aliases) {
        // Both orders are tried, so each spelling is once the deleted one and once the surviving
        // one: 6 spellings give 12 rows.
        for (bool aliasFirst : {false, true}) {
            Row row;
            row.what = std::string(alias.what) + (aliasFirst ? ", deleting the memo that spells it so" : "");
            row.picture = Name(++number);
            PutFile("PICT\\" + row.picture, kit::SolidBmpFile(4, 4, 0x0000FF));
            const std::string plain = DataPath("PICT\\" + row.picture);
            const std::string other = alias.spell(dataFolder_, row.picture);
            // Memos are 40 wide and 50 apart, from x = 20 to x = 570, so none overlap and each
            // corner is unique for MemoAt.
            const int x = 20 + 50 * (number - 1);
            row.first = kit::Memo("", 0, {x, 300, x + 40, 330});
            row.first.imageFile = aliasFirst ? other : plain;
            row.other = kit::Memo("", 0, {x, 400, x + 40, 430});
            row.other.imageFile = aliasFirst ? plain : other;
            rows.push_back(row);
        }
    }
    // And one the deleted memo alone names, which goes with it.
    const std::string alone = Name(++number);
    PutFile("PICT\\" + alone, kit::SolidBmpFile(4, 4, 0x00FF00));
    CMemoData aloneMemo = kit::Memo("", 0, {20, 500, 60, 530});
    aloneMemo.imageFile = DataPath("PICT\\" + alone);

    std::vector<CMemoData> memos;
    for (const Row& row : rows) {
        memos.push_back(row.first);
        memos.push_back(row.other);
    }
    memos.push_back(aloneMemo);
    ASSERT_NO_FATAL_FAILURE(StartWith(memos));
    EXPECT_EQ(kit::FindMessageBox(Process().Id(), 0), nullptr) << "every spelling shows its picture";

    // Counts down from 25 memos: 13 remain after the rows, 12 after the lone memo.
    size_t left = memos.size();
    for (const Row& row : rows) {
        HWND first = MemoAt(row.first.windowRect.left, row.first.windowRect.top);
        ASSERT_NE(first, nullptr) << row.what;
        ASSERT_NO_FATAL_FAILURE(Delete(first, --left)) << row.what;
    }
    ASSERT_NO_FATAL_FAILURE(Delete(MemoAt(20, 500), --left));

    for (const Row& row : rows) EXPECT_TRUE(kit::FileExists(DataPath("PICT\\" + row.picture))) << row.what;
    EXPECT_TRUE(kit::WaitFor([&] { return !kit::FileExists(DataPath("PICT\\" + alone)); }));
    EXPECT_EQ(Saved().size(), rows.size());
}

}  // namespace
