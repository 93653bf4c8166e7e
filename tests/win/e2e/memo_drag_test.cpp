// Moving and resizing memos with the mouse: the window's own move and size
// messages snap to the grid, keep a move inside the work area, and save the
// memo file with the new rectangle when the move ends.
#include "kit.h"
#include "memo_files.h"
#include "memo_windows.h"

namespace {

using kit::CTacknoteTest;
using kit::PlainMemo;

class MemoDragTest : public CTacknoteTest {
protected:
    // One manual memo at (200, 200), 120 x 80, and the program started.
    void StartWithOneMemo(DWORD gridSize, DWORD insideDesktop) {
        kit::WriteProfileInt("Common", "GridSize", gridSize);
        kit::WriteProfileInt("Common", "InsideDTP", insideDesktop);
        PutFile("Tacknote.tnd", kit::MemoFileBytes({PlainMemo(CRect{200, 200, 320, 280}, "drag me")}));
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_TRUE(kit::WaitForMemosDrawn(Process().Id(), 1));
        memo_ = kit::FindMemoAt(Process().Id(), 200, 200);
        ASSERT_NE(memo_, nullptr);
    }

    // What the system's move loop does: a hit test where the button goes
    // down, the loop's start, the cursor at its new place and the proposed
    // rectangle, the move, the end.
    CRect MoveThroughMessages(POINT grab, POINT cursor) {
        EXPECT_TRUE(kit::PlaceCursor(grab));
        EXPECT_EQ(::SendMessageA(memo_, WM_NCHITTEST, 0, MAKELPARAM(grab.x, grab.y)), HTCAPTION);
        ::SendMessageA(memo_, WM_ENTERSIZEMOVE, 0, 0);
        EXPECT_TRUE(kit::PlaceCursor(cursor));
        const CRect start = kit::WindowRectOf(memo_);
        RECT proposed{start.left + cursor.x - grab.x, start.top + cursor.y - grab.y, 0, 0};
        proposed.right = proposed.left + start.Width();
        proposed.bottom = proposed.top + start.Height();
        ::SendMessageA(memo_, WM_MOVING, WMSZ_LEFT, reinterpret_cast<LPARAM>(&proposed));
        ::SetWindowPos(memo_, nullptr, proposed.left, proposed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ::SendMessageA(memo_, WM_EXITSIZEMOVE, 0, 0);
        return CRect{proposed.left, proposed.top, proposed.right, proposed.bottom};
    }

    CRect SavedRect() {
        std::vector<CMemoData> saved;
        EXPECT_TRUE(kit::ParseMemoFile(kit::ReadFileBytes(DataPath("Tacknote.tnd")), saved));
        return saved.size() == 1 ? saved[0].windowRect : CRect{};
    }

    HWND memo_ = nullptr;
};

TEST_F(MemoDragTest, AMoveSnapsTheLeftEdgeToTheNearestGridLineAndSaves) {
    ASSERT_NO_FATAL_FAILURE(StartWithOneMemo(6, 0));
    struct {
        int wantedLeft;
        int snappedLeft;
    } const cases[] = {{100, 102}, {98, 96}, {-5, -6}, {203, 204}};
    for (const auto& c : cases) {
        const CRect before = kit::WindowRectOf(memo_);
        const POINT grab{before.left + 10, before.top + 10};
        const CRect moved = MoveThroughMessages(grab, POINT{c.wantedLeft + 10, 130});
        EXPECT_EQ(moved.left, c.snappedLeft) << "wanted " << c.wantedLeft;
        EXPECT_EQ(moved.top, 120) << "wanted 120, on a grid line already";
        EXPECT_EQ(moved.Width(), 120);
        EXPECT_EQ(SavedRect(), kit::WindowRectOf(memo_)) << "saved when the move ended";
    }
}

TEST_F(MemoDragTest, AMoveInsideTheDesktopConfinesTheCursorUntilItEnds) {
    ASSERT_NO_FATAL_FAILURE(StartWithOneMemo(6, 1));
    RECT work{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const POINT grab{230, 215};  // 30 and 15 from the top-left corner
    EXPECT_TRUE(kit::PlaceCursor(grab));
    ::SendMessageA(memo_, WM_NCHITTEST, 0, MAKELPARAM(grab.x, grab.y));
    ::SendMessageA(memo_, WM_ENTERSIZEMOVE, 0, 0);
    RECT clip{};
    ::GetClipCursor(&clip);
    EXPECT_EQ(clip.left, work.left + 30);
    EXPECT_EQ(clip.top, work.top + 15);
    EXPECT_EQ(clip.right, work.right - 120 + 30 + 1);
    EXPECT_EQ(clip.bottom, work.bottom - 80 + 15 + 1);
    ::SendMessageA(memo_, WM_EXITSIZEMOVE, 0, 0);
    ::GetClipCursor(&clip);
    EXPECT_EQ(clip.right - clip.left, ::GetSystemMetrics(SM_CXVIRTUALSCREEN)) << "released at the end";
}

TEST_F(MemoDragTest, AResizeSnapsTheDraggedEdgesOnly) {
    ASSERT_NO_FATAL_FAILURE(StartWithOneMemo(10, 1));
    struct {
        int side;
        RECT proposed;
        RECT snapped;
    } const cases[] = {
        {WMSZ_RIGHT, {200, 200, 403, 280}, {200, 200, 400, 280}},
        {WMSZ_RIGHT, {200, 200, 405, 280}, {200, 200, 410, 280}},
        {WMSZ_BOTTOMRIGHT, {200, 200, 333, 276}, {200, 200, 330, 280}},
        {WMSZ_TOPLEFT, {187, 193, 320, 280}, {190, 190, 320, 280}},
    };
    for (const auto& c : cases) {
        RECT r = c.proposed;
        ::SendMessageA(memo_, WM_SIZING, c.side, reinterpret_cast<LPARAM>(&r));
        EXPECT_EQ(kit::ToCRect(r), kit::ToCRect(c.snapped)) << "side " << c.side;
    }
}

TEST_F(MemoDragTest, ARealMouseDragMovesOnTheGridAndSaves) {
    ASSERT_NO_FATAL_FAILURE(StartWithOneMemo(10, 1));
    // The memo's inside is its caption: dragging it from (240, 230) by
    // (+57, +33) leaves it at (257, 233), snapped to (260, 230).
    ASSERT_TRUE(kit::DragWithMouse(POINT{240, 230}, POINT{297, 263}, 8));
    ASSERT_TRUE(kit::WaitFor([&] {
        return SavedRect() == (CRect{260, 230, 380, 310});
    })) << "saved "
        << ::testing::PrintToString(SavedRect());
    EXPECT_EQ(kit::WindowRectOf(memo_), (CRect{260, 230, 380, 310}));
}

TEST_F(MemoDragTest, ARealMouseDragOnTheCornerResizesOnTheGridAndSaves) {
    ASSERT_NO_FATAL_FAILURE(StartWithOneMemo(10, 1));
    // The bottom-right corner zone; in one step the new size 120 + 44 by
    // 80 + 27 snaps to 160 x 110.
    ASSERT_TRUE(kit::DragWithMouse(POINT{318, 278}, POINT{362, 305}, 1));
    ASSERT_TRUE(kit::WaitFor([&] {
        return SavedRect() == (CRect{200, 200, 360, 310});
    })) << "saved "
        << ::testing::PrintToString(SavedRect());
    EXPECT_EQ(kit::WindowRectOf(memo_), (CRect{200, 200, 360, 310}));
}

TEST_F(MemoDragTest, WithCtrlDownAResizeKeepsThePictureProportions) {
    kit::WriteProfileInt("Common", "GridSize", 10);
    CMemoData record = PlainMemo(CRect{200, 200, 300, 300}, "");
    record.imageFile = "%EXEDIR%PICT\\ms000001.bmp";
    PutFile("PICT\\ms000001.bmp", kit::SolidBmpFile(64, 64, 0x00FF00));
    PutFile("Tacknote.tnd", kit::MemoFileBytes({record}));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(kit::WaitForMemosDrawn(Process().Id(), 1));
    // A square picture dragged to a snapped 300 x 100 becomes 300 x 300.
    ASSERT_TRUE(kit::Xdotool("keydown ctrl"));
    const bool dragged = kit::DragWithMouse(POINT{298, 298}, POINT{498, 98}, 1);
    kit::Xdotool("keyup ctrl");
    ASSERT_TRUE(dragged);
    EXPECT_TRUE(kit::WaitFor([&] {
        return SavedRect() == (CRect{200, 200, 500, 500});
    })) << "saved "
        << ::testing::PrintToString(SavedRect());
}

}  // namespace
