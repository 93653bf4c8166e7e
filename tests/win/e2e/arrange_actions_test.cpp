// Arranging from the application: after a new memo when "SortNew" asks
// for it, the tray's arrange action and the arrange commands of the menu.
#include "data_fixtures.h"
#include "memo_files.h"
#include "kit.h"
#include "resource.h"
#include "window_order.h"

namespace {

class ArrangeActionsTest : public kit::CTacknoteTest {
protected:
    std::vector<CMemoData> Saved() { return kit::MemosIn(DataPath("Tacknote.tnd")); }
    bool WaitForSavedCount(size_t count) { return kit::WaitForMemos(DataPath("Tacknote.tnd"), count); }

    // With "SortNew" on, a memo made from the clipboard text "new" beside
    // these, the visible ones among them given; the saved memos after it.
    std::vector<CMemoData> NewMemoBeside(const std::vector<CMemoData>& memos, size_t visible) {
        PutFile("Tacknote.tnd", kit::MemoFileBytes(memos));
        kit::WriteProfileInt("Sort", "SortNew", 1);
        EXPECT_TRUE(kit::SetClipboardText("new"));
        Start();
        EXPECT_TRUE(kit::WaitFor([&] { return kit::CountVisible(MemoWindows()) == visible; }));
        EXPECT_EQ(RunTrigger("/2"), 0);
        EXPECT_TRUE(WaitForSavedCount(memos.size() + 1));
        return Saved();
    }
};

TEST_F(ArrangeActionsTest, WithSortNewANewMemoIsArrangedLastInTheColumn) {
    const std::vector<CMemoData> memos =
        NewMemoBeside({kit::Memo("a", 0, {400, 100, 500, 140}), kit::Memo("b", 0, {400, 200, 500, 230})}, 2);
    ASSERT_EQ(memos.size(), 3u);
    EXPECT_EQ(memos[2].text, "new");
    // Below the bottom of the screen first, so the position order puts it
    // after the other two: 100, then 100 + 40 + 4, then 144 + 30 + 4.
    EXPECT_EQ(memos[0].windowRect, (CRect{400, 100, 500, 140}));
    EXPECT_EQ(memos[1].windowRect, (CRect{400, 144, 500, 174}));
    EXPECT_EQ(memos[2].windowRect, (CRect{400, 178, 600, 228}));
}

TEST_F(ArrangeActionsTest, WithSortNewAndNothingToLineUpWithANewMemoIsAtTheNewMemoPlace) {
    CMemoData pinned = kit::Memo("pinned", 0, {400, 100, 500, 140});
    pinned.pinned = 1;
    const std::vector<CMemoData> memos = NewMemoBeside({pinned}, 1);
    ASSERT_EQ(memos.size(), 2u);
    EXPECT_EQ(memos[1].windowRect, (CRect{80, 80, 280, 130}));
    EXPECT_EQ(memos[0].windowRect, (CRect{400, 100, 500, 140}));
}

TEST_F(ArrangeActionsTest, TheArrangeActionUsesTheAutomaticModeAndTheMenuCommandsTheirOwn) {
    PutFile("Tacknote.tnd",
            kit::MemoFileBytes({kit::Memo("c", 0, {420, 300, 520, 350}), kit::Memo("a", 0, {500, 100, 700, 140}),
                                kit::Memo("b", 0, {300, 200, 420, 230})}));
    kit::WriteProfileInt("Sort", "SortAuto", 0);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(kit::WaitFor([&] { return kit::CountVisible(MemoWindows()) == 3; }));

    EXPECT_EQ(RunTrigger("/7"), 0);
    std::vector<CMemoData> memos = Saved();
    ASSERT_EQ(memos.size(), 3u);
    EXPECT_EQ(memos[1].windowRect, (CRect{500, 100, 700, 140}));
    EXPECT_EQ(memos[2].windowRect, (CRect{500, 144, 620, 174}));
    EXPECT_EQ(memos[0].windowRect, (CRect{500, 178, 600, 228}));

    SendCommand(ID_ARRANGE_POS_RIGHT);
    memos = Saved();
    EXPECT_EQ(memos[2].windowRect, (CRect{580, 144, 700, 174}));
    EXPECT_EQ(memos[0].windowRect, (CRect{600, 178, 700, 228}));
}

TEST_F(ArrangeActionsTest, AStoredModeOutOfRangeArrangesAsTheAutomaticArrangeDoes) {
    PutFile("Tacknote.tnd",
            kit::MemoFileBytes({kit::Memo("c", 0, {420, 300, 520, 350}), kit::Memo("a", 0, {500, 100, 700, 140}),
                                kit::Memo("b", 0, {300, 200, 420, 230})}));
    kit::WriteProfileInt("Sort", "SortAuto", 9);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(kit::WaitFor([&] { return kit::CountVisible(MemoWindows()) == 3; }));

    // The automatic arrange takes any other mode for the position order,
    // right-aligned; the action does the same rather than nothing.
    EXPECT_EQ(RunTrigger("/7"), 0);
    std::vector<CMemoData> memos;
    EXPECT_TRUE(kit::WaitFor([&] {
        memos = Saved();
        return memos.size() == 3 && memos[0].windowRect.top == 178;
    }));
    ASSERT_EQ(memos.size(), 3u);
    EXPECT_EQ(memos[1].windowRect, (CRect{500, 100, 700, 140}));
    EXPECT_EQ(memos[2].windowRect, (CRect{580, 144, 700, 174}));
    EXPECT_EQ(memos[0].windowRect, (CRect{600, 178, 700, 228}));
}

}  // namespace
