// Memos on a monitor that has gone: shown on the display that is left,
// their own place kept in the memo file, and back there on a display that
// holds it. A wide single screen stands in for two monitors side by side:
// a Wine virtual desktop 4000 pixels wide, beside the narrow test display.
#include "kit.h"
#include "memo_files.h"
#include "memo_test.h"
#include "memo_windows.h"
#include "resource.h"
#include "virtual_desktop.h"

namespace {

using kit::PlainMemo;

const CRect kNear{100, 100, 300, 180};
const CRect kFar{3000, 100, 3200, 180};
const int kWideWidth = 4000;

// The work area of the display the calling thread sees.
CRect WorkArea() {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    ::GetMonitorInfoA(::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    return kit::ToCRect(info.rcWork);
}

// Where a memo at r beyond the right edge of that display is shown.
CRect AtTheRightEdge(const CRect& r) {
    const CRect work = WorkArea();
    return CRect{work.right - r.Width(), r.top, work.right, r.bottom};
}

class MonitorLayoutTest : public kit::CMemoTest {
protected:
    void SetUp() override {
        kit::CMemoTest::SetUp();
        narrow_ = SIZE{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
        ASSERT_LT(narrow_.cx, kFar.left) << "the test display is the narrow one";
    }

    // The memo window of the process other than the one at kNear.
    HWND FarMemo() {
        HWND nearMemo = MemoAt(kNear.left, kNear.top);
        for (HWND memo : MemoWindows())
            if (memo != nearMemo) return memo;
        return nullptr;
    }

    // The memo at kNear saves the memo file: its pin toggled.
    void SaveThroughTheNearMemo(int32_t pinnedAfter) {
        ::SendMessageA(MemoAt(kNear.left, kNear.top), WM_COMMAND, ID_MEMO_PIN, 0);
        ASSERT_TRUE(kit::WaitFor([&] {
            const std::vector<CMemoData> saved = Saved();
            return saved.size() == 2 && saved[0].pinned == pinnedAfter;
        }));
    }

    SIZE narrow_{};
};

TEST_F(MonitorLayoutTest, AMemoBeyondTheDisplayIsShownOnItAndBackInItsPlaceOnAWideOne) {
    ASSERT_NO_FATAL_FAILURE(StartWith({PlainMemo(kNear, "near"), PlainMemo(kFar, "far")}));
    HWND farMemo = FarMemo();
    ASSERT_NE(farMemo, nullptr);
    EXPECT_EQ(kit::WindowRectOf(farMemo), AtTheRightEdge(kFar));
    ASSERT_NO_FATAL_FAILURE(SaveThroughTheNearMemo(1));
    EXPECT_EQ(Saved()[1].windowRect, kFar) << "the place it was shown at is not its own";
    ASSERT_NO_FATAL_FAILURE(Exit());

    // The next start is on a display wide enough for its place.
    kit::CVirtualDesktop wide(kWideWidth, narrow_.cy);
    ASSERT_TRUE(wide.Made());
    UseDesktop(wide.Name());
    ASSERT_TRUE(wide.Run([&] {
        ASSERT_EQ(::GetSystemMetrics(SM_CXSCREEN), kWideWidth);
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_TRUE(kit::WaitForMemosDrawn(Process().Id(), 2));
        HWND back = MemoAt(kFar.left, kFar.top);
        ASSERT_NE(back, nullptr) << "back in its place";
        EXPECT_EQ(kit::WindowRectOf(back), kFar);

        // The display narrows while the program runs, as when the second
        // monitor is taken away: the memo comes onto what is left.
        ASSERT_TRUE(kit::CVirtualDesktop::ChangeSize(narrow_.cx, narrow_.cy));
        const CRect shown = AtTheRightEdge(kFar);
        EXPECT_TRUE(kit::WaitFor([&] { return kit::WindowRectOf(back) == shown; }))
            << ::testing::PrintToString(kit::WindowRectOf(back));
        ASSERT_NO_FATAL_FAILURE(SaveThroughTheNearMemo(0));
        EXPECT_EQ(Saved()[1].windowRect, kFar);
        ASSERT_NO_FATAL_FAILURE(Exit());
    }));
}

TEST_F(MonitorLayoutTest, MovedByTheUserOnTheNarrowDisplayTheMemoTakesTheNewPlace) {
    ASSERT_NO_FATAL_FAILURE(StartWith({PlainMemo(kFar, "far")}));
    ASSERT_EQ(MemoWindows().size(), 1u);
    HWND memo = MemoWindows()[0];
    const CRect shown = kit::WindowRectOf(memo);
    ASSERT_EQ(shown, AtTheRightEdge(kFar));

    // Dragged by its middle 400 pixels left and 200 down.
    const POINT from{shown.left + shown.Width() / 2, shown.top + shown.Height() / 2};
    ASSERT_TRUE(kit::DragWithMouse(from, POINT{from.x - 400, from.y + 200}, 8));
    CRect moved;
    ASSERT_TRUE(kit::WaitFor([&] {
        const std::vector<CMemoData> saved = Saved();
        moved = saved.size() == 1 ? saved[0].windowRect : CRect{};
        return moved != kFar && moved == kit::WindowRectOf(memo);
    })) << "saved "
        << ::testing::PrintToString(moved);
    EXPECT_LT(moved.left, shown.left - 350);
    EXPECT_GT(moved.top, shown.top + 150);
    EXPECT_EQ(moved.Width(), kFar.Width());
    ASSERT_NO_FATAL_FAILURE(Exit());

    // Its own place now: a wide display leaves it there.
    kit::CVirtualDesktop wide(kWideWidth, narrow_.cy);
    ASSERT_TRUE(wide.Made());
    UseDesktop(wide.Name());
    ASSERT_TRUE(wide.Run([&] {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_TRUE(kit::WaitForMemosDrawn(Process().Id(), 1));
        EXPECT_NE(MemoAt(moved.left, moved.top), nullptr);
        ASSERT_NO_FATAL_FAILURE(Exit());
    }));
}

}  // namespace
