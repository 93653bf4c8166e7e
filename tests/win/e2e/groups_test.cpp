// Showing and hiding all memos, the display group chosen again, pinning
// all memos, and raising them all.
#include "kit.h"
#include "data_fixtures.h"
#include "memo_files.h"
#include "window_order.h"
#include "resource.h"

namespace {

// Checks the commands that act on all memos at once: show and hide, choice of the display group,
// pinning and raising. Most tests start from the same three memos, kept in memos_ from top to
// bottom, so that an index names the same memo throughout. Commands arrive as menu commands,
// hotkey messages or trigger arguments, and their effect is read from window visibility, the
// stored settings, the memo file or the z-order.
class GroupsTest : public kit::CTacknoteTest {
protected:
    // Common, group 1 and secret memos, top to bottom.
    void StartWithThreeMemos() {
        // The second argument is the group: 0 is common, 2 is group 1 and 1 is secret.
        PutFile("Tacknote.tnd", kit::MemoFileBytes({kit::Memo("common", 0, {400, 100, 500, 140}),
                                                    kit::Memo("group 1", 2, {400, 160, 500, 200}),
                                                    kit::Memo("secret", 1, {400, 220, 500, 260})}));
        ASSERT_NO_FATAL_FAILURE(Start());
        // Counts windows, not visible ones: the secret memo has a window too, though it starts
        // hidden.
        ASSERT_TRUE(kit::WaitFor([&] { return MemoWindows().size() == 3; }));
        // The tops at 100, 160 and 220 make index 0 common, 1 group 1 and 2 secret.
        memos_ = kit::TopToBottom(MemoWindows());
    }
    bool Visible(int i) const { return ::IsWindowVisible(memos_[i]) != FALSE; }

    std::vector<HWND> memos_;
};

TEST_F(GroupsTest, ShowHideActionHidesAllThenShowsTheDisplayGroup) {
    ASSERT_NO_FATAL_FAILURE(StartWithThreeMemos());
    ASSERT_TRUE(Visible(0) && Visible(1) && !Visible(2));

    EXPECT_EQ(RunTrigger("/5"), 0);
    EXPECT_FALSE(Visible(0) || Visible(1) || Visible(2));

    EXPECT_EQ(RunTrigger("/5"), 0);
    EXPECT_TRUE(Visible(0) && Visible(1));
    EXPECT_FALSE(Visible(2));  // the secret group is not displayed
}

TEST_F(GroupsTest, AfterHideAllTheToggleShowsAndBringsBackAMemoHiddenAlone) {
    ASSERT_NO_FATAL_FAILURE(StartWithThreeMemos());
    ::ShowWindow(memos_[1], SW_HIDE);  // hidden by itself, as Ctrl+H does
    // Memo 1 is already hidden, so this hides only memo 0; the toggle must then bring back both.
    SendCommand(ID_HIDE_ALL);
    EXPECT_FALSE(Visible(0) || Visible(1));

    SendHotkey(ID_ACTION_SHOW_HIDE);
    EXPECT_TRUE(Visible(0) && Visible(1));
    EXPECT_FALSE(Visible(2));
}

TEST_F(GroupsTest, ChoosingTheDisplayedGroupAgainShowsItsMemosWithoutStoringIt) {
    ASSERT_NO_FATAL_FAILURE(StartWithThreeMemos());
    ::ShowWindow(memos_[0], SW_HIDE);
    SendCommand(ID_SHOW_GROUP_ALL);
    EXPECT_TRUE(Visible(0) && Visible(1));
    DWORD stored = 0;
    // A false result means no value is stored: choosing the group already displayed writes none.
    EXPECT_FALSE(kit::ReadProfileInt("Common", "DisplayGrp", stored));

    SendCommand(ID_SHOW_GROUP_SECRET);
    // Common memos stay visible with the secret group, while group 1 gives way.
    EXPECT_TRUE(Visible(0) && Visible(2));
    EXPECT_FALSE(Visible(1));
    EXPECT_TRUE(kit::ReadProfileInt("Common", "DisplayGrp", stored));
    EXPECT_EQ(stored, 1u);
}

TEST_F(GroupsTest, PinAllPinsTheVisibleMemosOnlyAndSaves) {
    ASSERT_NO_FATAL_FAILURE(StartWithThreeMemos());
    SendCommand(ID_PIN_ALL);
    std::vector<CMemoData> saved;
    // Read without waiting, so the save has to be done by the time SendCommand returns.
    ASSERT_TRUE(kit::ReadMemos(DataPath("Tacknote.tnd"), saved));
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].pinned, 1);
    EXPECT_EQ(saved[1].pinned, 1);
    EXPECT_EQ(saved[2].pinned, 0);  // hidden: keeps its own

    SendCommand(ID_UNPIN_ALL);
    ASSERT_TRUE(kit::ReadMemos(DataPath("Tacknote.tnd"), saved));
    EXPECT_EQ(saved[0].pinned, 0);
    EXPECT_EQ(saved[1].pinned, 0);

    // With no memo visible the file is written all the same.
    SendCommand(ID_HIDE_ALL);
    // With the old file deleted, three memos read back can only come from a new save.
    ASSERT_TRUE(::DeleteFileA(DataPath("Tacknote.tnd").c_str()));
    SendCommand(ID_PIN_ALL);
    ASSERT_TRUE(kit::ReadMemos(DataPath("Tacknote.tnd"), saved));
    EXPECT_EQ(saved.size(), 3u);
}

// a is in front of b in the z-order.
bool InFrontOf(HWND a, HWND b) {
    // Walks from b towards the front; reaching the top without meeting a gives false.
    for (HWND w = ::GetWindow(b, GW_HWNDPREV); w; w = ::GetWindow(w, GW_HWNDPREV))
        if (w == a) return true;
    return false;
}

TEST_F(GroupsTest, ActivateAllRaisesTheNormalMemosTheLastOnTop) {
    CMemoData onTop = kit::Memo("on top", 0, {400, 160, 500, 200});
    // Placement 1 keeps this memo always on top, so it must stay in front of the raised ones.
    onTop.placement = 1;
    PutFile("Tacknote.tnd", kit::MemoFileBytes({kit::Memo("first", 0, {400, 100, 500, 140}), onTop,
                                                kit::Memo("last", 0, {400, 220, 500, 260})}));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(kit::WaitFor([&] { return kit::CountVisible(MemoWindows()) == 3; }));
    const std::vector<HWND> memos = kit::TopToBottom(MemoWindows());
    // The first memo in front and active to begin with.
    ::SetWindowPos(memos[0], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::SetForegroundWindow(memos[0]);
    // Starts from the opposite of the expected end, or the checks below could pass without the
    // command doing anything.
    ASSERT_TRUE(kit::WaitFor([&] { return ::GetForegroundWindow() == memos[0] && InFrontOf(memos[0], memos[2]); }));

    EXPECT_EQ(RunTrigger("/6"), 0);
    EXPECT_TRUE(kit::WaitFor([&] { return ::GetForegroundWindow() == memos[2]; }));
    EXPECT_TRUE(InFrontOf(memos[2], memos[0]));
    EXPECT_TRUE(InFrontOf(memos[1], memos[2]));  // always on top stays in front
}

}  // namespace
