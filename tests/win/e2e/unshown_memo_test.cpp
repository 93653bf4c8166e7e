// A memo whose window the system refuses at the start is not on the
// desktop, but it stays in the memo file as it was, in its place, and
// keeps the files it names; the user is told once how many were not shown.
#include "data_fixtures.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "refused_windows.h"
#include "resource.h"

namespace {

class UnshownMemoTest : public kit::CMemoTest {};

TEST_F(UnshownMemoTest, AMemoWithoutAWindowIsSavedBackAsItWas) {
    const std::string picture = DataPath("PICT\\ms000001.bmp");
    PutFile("PICT\\ms000001.bmp", kit::SolidBmpFile(20, 10, 0x00FF00));
    CMemoData first = kit::Memo("一枚目", 0, {100, 100, 200, 150});
    first.imageFile = picture;
    CMemoData refused = kit::Memo("出せない", 0, {kRefusedLeft, 100, kRefusedLeft + 40, 150});
    refused.imageFile = picture;
    refused.pinned = 1;
    CMemoData refusedToo = kit::Memo("これも", 0, {kRefusedLeft, 200, kRefusedLeft + 40, 250});
    CMemoData last = kit::Memo("最後", 0, {300, 100, 400, 150});
    PutFile("Tacknote.tnd", kit::MemoFileBytes({first, refused, refusedToo, last}));

    kit::CRefusedWindows refusal;
    ASSERT_NO_FATAL_FAILURE(Start([&](DWORD thread) { ASSERT_TRUE(refusal.Attach(thread)); }));
    HWND box = NextBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(kit::MessageBoxText(box), "2 件のメモを表示できませんでした。\nメモファイルにはそのまま残してあります。");
    kit::PressButton(box, IDOK);
    ASSERT_TRUE(kit::WaitFor([&] { return !::IsWindow(box); }));
    ASSERT_TRUE(kit::WaitForMemosDrawn(Process().Id(), 2));

    // The first memo goes; the picture it shared with a memo not shown stays.
    ::PostMessageA(MemoAt(100, 100), WM_COMMAND, ID_MEMO_DELETE, 0);
    ASSERT_TRUE(kit::WaitForMemos(DataPath("Tacknote.tnd"), 3));
    const std::vector<CMemoData> saved = Saved();
    EXPECT_EQ(kit::MemoFileBytes(saved), kit::MemoFileBytes({refused, refusedToo, last}));
    EXPECT_TRUE(kit::FileExists(picture));
    EXPECT_EQ(kit::FindMessageBox(Process().Id(), 0), nullptr) << "said once";
    ASSERT_NO_FATAL_FAILURE(Exit());

    // Without the refusal, they are back.
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(kit::WaitForMemosDrawn(Process().Id(), 3));
    EXPECT_NE(MemoAt(kRefusedLeft, 100), nullptr);
    EXPECT_NE(MemoAt(kRefusedLeft, 200), nullptr);
}

}  // namespace
