// Memos whose monitor has gone: shown on the nearest monitor that is left,
// while the memo file keeps the place they belong to until the user or an
// arrange moves them, and back there when a monitor holds that place again.
// The test display is the narrow layout; a second monitor to its right,
// made up, is the wide one.
#include "memo_window_test.h"
#include "memowindow/win/desktop.h"
#include "resource.h"
#include "store/win/arrange_commands.h"

namespace {

using kit::PlainMemo;

const CRect kFar{3000, 100, 3200, 180};

std::vector<memo::CMonitor> Narrow() {
    return CDisplayLayout().Monitors();
}

std::vector<memo::CMonitor> Wide() {
    std::vector<memo::CMonitor> monitors = CDisplayLayout().Monitors();
    const CRect& primary = monitors[0].bounds;
    const CRect second{primary.right, primary.top, primary.right + 2720, primary.bottom};
    monitors.push_back(memo::CMonitor{second, second});
    return monitors;
}

class MemoMonitorsTest : public CMemoWindowTest {
protected:
    void SetUp() override {
        CMemoWindowTest::SetUp();
        work_ = Narrow()[0].workArea;
        ASSERT_LT(work_.right, kFar.left) << "the test display is the narrow one";
        ASSERT_LE(work_.top, kFar.top);
    }

    // Where a memo at r beyond the right edge of the test display shows.
    CRect AtTheRightEdge(const CRect& r) const { return CRect{work_.right - r.Width(), r.top, work_.right, r.bottom}; }

    CRect SavedRect(size_t index) {
        const std::vector<CMemoData> saved = SavedMemos();
        return index < saved.size() ? saved[index].windowRect : CRect{};
    }

    // What the system's loop sends around a drag that leaves the window at r.
    void UserDrag(CMemoWnd& memo, const CRect& r) {
        ::SendMessageA(memo.Handle(), WM_ENTERSIZEMOVE, 0, 0);
        ::SetWindowPos(memo.Handle(), nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        ::SendMessageA(memo.Handle(), WM_EXITSIZEMOVE, 0, 0);
    }

    CRect work_;
};

TEST_F(MemoMonitorsTest, AMemoOffEveryMonitorOpensOnTheNearestAndGoesBackWhenItsMonitorReturns) {
    CMemoWnd& farMemo = AddMemo(PlainMemo(kFar, "far"));
    EXPECT_EQ(farMemo.WindowRect(), AtTheRightEdge(kFar));
    EXPECT_TRUE(farMemo.Displaced());
    EXPECT_EQ(farMemo.Data().windowRect, kFar);
    ASSERT_TRUE(Host().SaveMemos());
    EXPECT_EQ(SavedRect(0), kFar) << "showing it elsewhere is not a move";

    ActivateElsewhere();
    farMemo.FitToMonitors(Wide());
    EXPECT_EQ(farMemo.WindowRect(), kFar) << "back by itself";
    EXPECT_FALSE(farMemo.Displaced());
    farMemo.FitToMonitors(Narrow());
    EXPECT_EQ(farMemo.WindowRect(), AtTheRightEdge(kFar));
    EXPECT_EQ(::GetActiveWindow(), elsewhere_) << "never activated";
    ASSERT_TRUE(Host().SaveMemos());
    EXPECT_EQ(SavedRect(0), kFar);
}

TEST_F(MemoMonitorsTest, PinnedStuckAndHiddenMemosFollowTheRuleAndHiddenOnesArePlacedWhenShown) {
    CMemoData pinned = PlainMemo(kFar, "pinned");
    pinned.pinned = 1;
    CMemoData stuck = PlainMemo(kFar.Offset(0, 200), "stuck");
    stuck.placement = placement_kind::kDesktop;
    CMemoData hidden = PlainMemo(kFar.Offset(0, 400), "hidden");
    hidden.group = 1;  // secret: hidden while all groups are shown
    CMemoWnd& pinnedMemo = AddMemo(pinned);
    CMemoWnd& stuckMemo = AddMemo(stuck);
    CMemoWnd& hiddenMemo = AddMemo(hidden);
    CMemoWnd& normal = AddMemo(PlainMemo(AtTheRightEdge(kFar).Offset(-50, 210), "normal"));
    EXPECT_EQ(pinnedMemo.WindowRect(), AtTheRightEdge(pinned.windowRect));
    EXPECT_EQ(stuckMemo.WindowRect(), AtTheRightEdge(stuck.windowRect));
    stuckMemo.FitToMonitors(Wide());
    EXPECT_EQ(stuckMemo.WindowRect(), stuck.windowRect);
    stuckMemo.FitToMonitors(Narrow());
    bool stuckBelow = false;
    for (HWND h = ::GetWindow(normal.Handle(), GW_HWNDNEXT); h; h = ::GetWindow(h, GW_HWNDNEXT))
        stuckBelow = stuckBelow || h == stuckMemo.Handle();
    EXPECT_TRUE(stuckBelow) << "moved there and back, it stays at the bottom";

    // The wide layout while it is hidden: it goes to its own place...
    hiddenMemo.FitToMonitors(Wide());
    ASSERT_FALSE(hiddenMemo.IsShown());
    EXPECT_EQ(hiddenMemo.WindowRect(), hidden.windowRect);
    // ...and is shown where the monitors of the moment let it be seen.
    hiddenMemo.Show(true);
    EXPECT_TRUE(hiddenMemo.IsShown());
    EXPECT_EQ(hiddenMemo.WindowRect(), AtTheRightEdge(hidden.windowRect));
    ASSERT_TRUE(Host().SaveMemos());
    EXPECT_EQ(SavedRect(0), pinned.windowRect);
    EXPECT_EQ(SavedRect(1), stuck.windowRect);
    EXPECT_EQ(SavedRect(2), hidden.windowRect);
}

TEST_F(MemoMonitorsTest, ARelayoutAShiftInsideAndASnapshotKeepTheOwnPlace) {
    Settings().insideDTP = 1;
    CMemoData record = PlainMemo(CRect{3000, 100, 3010, 110}, "short");
    record.sizeMode = size_mode::kFitText;
    CMemoWnd& fit = AddMemo(record);
    const CRect before = fit.WindowRect();
    ASSERT_EQ(before.right, work_.right);
    EXPECT_EQ(fit.Data().windowRect, before.Offset(3000 - before.left, 0)) << "the fitted size, at its own corner";

    // Growing past the right edge shifts it back inside; its place stays.
    fit.Data().text = "a much longer text than before";
    fit.Relayout(false);
    const CRect grown = fit.WindowRect();
    EXPECT_GT(grown.Width(), before.Width());
    EXPECT_EQ(grown.right, work_.right);
    EXPECT_EQ(fit.Data().windowRect, grown.Offset(3000 - grown.left, 0));
    EXPECT_FALSE(fit.KeepInsideDesktop());

    // A transparent memo steps away for its snapshot and comes back shown
    // where it was, still away from its place.
    fit.SetTransparent(true);
    fit.CaptureBackground();
    EXPECT_EQ(fit.WindowRect(), grown);
    EXPECT_TRUE(fit.Displaced());
    ASSERT_TRUE(Host().SaveMemos());
    EXPECT_EQ(SavedRect(0), grown.Offset(3000 - grown.left, 0));
}

TEST_F(MemoMonitorsTest, AMoveOrResizeByTheUserMakesTheNewPlaceItsOwn) {
    CMemoWnd& moved = AddMemo(PlainMemo(kFar, "moved"));
    CMemoWnd& resized = AddMemo(PlainMemo(kFar.Offset(0, 200), "resized"));
    const CRect shown = moved.WindowRect();

    UserDrag(moved, shown);  // a click: the loop starts and ends in place
    EXPECT_TRUE(moved.Displaced());
    EXPECT_EQ(SavedRect(0), kFar) << "the end of the loop saved";

    UserDrag(moved, CRect{600, 300, 800, 380});
    EXPECT_FALSE(moved.Displaced());
    EXPECT_EQ(SavedRect(0), (CRect{600, 300, 800, 380}));
    const CRect bigger{resized.WindowRect().left, 300, work_.right, 420};
    UserDrag(resized, bigger);
    EXPECT_EQ(SavedRect(1), bigger);

    moved.FitToMonitors(Wide());
    resized.FitToMonitors(Wide());
    EXPECT_EQ(moved.WindowRect(), (CRect{600, 300, 800, 380})) << "its old place is forgotten";
    EXPECT_EQ(resized.WindowRect(), bigger);
}

TEST_F(MemoMonitorsTest, AnArrangeMakesTheNewPlaceItsOwn) {
    Settings().sortGap = 4;
    Settings().sortGrid = 0;
    AddMemo(PlainMemo(CRect{100, 50, 200, 100}, "first"));
    CMemoWnd& farMemo = AddMemo(PlainMemo(kFar, "far"));
    ArrangeMemos(Host(), Settings(), ID_ARRANGE_POS_LEFT);
    EXPECT_EQ(farMemo.WindowRect(), (CRect{100, 104, 300, 184}));
    EXPECT_FALSE(farMemo.Displaced());
    EXPECT_EQ(SavedRect(1), (CRect{100, 104, 300, 184}));
}

TEST_F(MemoMonitorsTest, AWindowTheSystemCarriedOffAGoneMonitorStillBelongsThere) {
    CMemoWnd& farMemo = AddMemo(PlainMemo(kFar, "far"));
    farMemo.FitToMonitors(Wide());
    ASSERT_FALSE(farMemo.Displaced());
    // The monitor goes, and the system puts the window somewhere on the
    // one left before the program hears of it.
    ::SetWindowPos(farMemo.Handle(), nullptr, 400, 500, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    farMemo.FitToMonitors(Narrow());
    EXPECT_EQ(farMemo.WindowRect(), AtTheRightEdge(kFar));
    ASSERT_TRUE(Host().SaveMemos());
    EXPECT_EQ(SavedRect(0), kFar);
    farMemo.FitToMonitors(Wide());
    EXPECT_EQ(farMemo.WindowRect(), kFar);

    // Moved from outside while its place is still on a monitor, a memo
    // stays where it was put, as before.
    CMemoWnd& nearMemo = AddMemo(PlainMemo(CRect{100, 100, 300, 180}, "near"));
    ::SetWindowPos(nearMemo.Handle(), nullptr, 400, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    nearMemo.FitToMonitors(Narrow());
    EXPECT_EQ(nearMemo.WindowRect(), (CRect{400, 300, 600, 380}));
    EXPECT_EQ(nearMemo.Data().windowRect, (CRect{400, 300, 600, 380}));
}

}  // namespace
