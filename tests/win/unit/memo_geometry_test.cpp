// The memo window's geometry inside the test process: its borders, the
// size modes, the desktop limits, the z-order placements and the group
// visibility, through the window's own messages.
#include <thread>

#include "kit.h"
#include "memo_window_test.h"
#include "memowindow/frames.h"

namespace {

using kit::PlainMemo;

// Opens real memo windows from records, sends them the messages the system would send or calls
// their own methods, and compares rectangles, hit-test codes, styles and z-order with what is
// expected. Where a size depends on the machine, it is worked out from the system metrics, the
// work area or the memo's own font. The settings are shared by the memos of a test and are changed
// just before the step that has to see them, so the order of setting, creating and moving matters.
CRect WorkAreaNow() {
    RECT r{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
    return CRect{r.left, r.top, r.right, r.bottom};
}

// The memo's font on the screen: the measure the fit-text size comes from.
SIZE Extent(const CMemoWnd& memo, const std::string& line) {
    HDC dc = ::GetDC(nullptr);
    // The font is the memo's and only borrowed, so the old one is selected again before the device
    // context is released.
    HGDIOBJ old = ::SelectObject(dc, memo.Font());
    SIZE size{};
    ::GetTextExtentPoint32A(dc, line.data(), static_cast<int>(line.size()), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    return size;
}

class MemoGeometryTest : public CMemoWindowTest {
protected:
    LRESULT HitAt(const CMemoWnd& memo, int x, int y) {
        // WM_NCHITTEST takes screen coordinates, so points of the window rectangle go in
        // unconverted.
        return ::SendMessageA(memo.Handle(), WM_NCHITTEST, 0, MAKELPARAM(x, y));
    }
};

TEST_F(MemoGeometryTest, TheWindowSuppliesItsOwnBordersAndCorners) {
    CMemoWnd& memo = AddMemo(PlainMemo(CRect{100, 100, 300, 220}, "borders"));
    const int fx = ::GetSystemMetrics(SM_CXFRAME);
    const int fy = ::GetSystemMetrics(SM_CYFRAME);
    // The caption height is the length of a corner along each edge. From the left or top the
    // corner includes that offset, so 100 + c is still HTTOPLEFT and HTTOP is tried at 100 + c +
    // 1. From the right or bottom it starts at 300 - c or 220 - c, so 219 - c already belongs to
    // the plain right border.
    const int c = ::GetSystemMetrics(SM_CYCAPTION);
    struct {
        int x, y;
        LRESULT area;
    } const cases[] = {
        {200, 160, HTCAPTION},        {100, 100, HTTOPLEFT},
        {100 + c + 1, 100, HTTOP},    {300 - c, 100, HTTOPRIGHT},
        {100, 160, HTLEFT},           {100, 100 + c, HTTOPLEFT},
        {299, 160, HTRIGHT},          {299, 219, HTBOTTOMRIGHT},
        {200, 220 - fy, HTBOTTOM},    {300 - fx, 220 - c, HTBOTTOMRIGHT},
        {300 - fx, 219 - c, HTRIGHT}, {100 + c, 219, HTBOTTOMLEFT},
    };
    for (const auto& k : cases) EXPECT_EQ(HitAt(memo, k.x, k.y), k.area) << k.x << "," << k.y;
}

TEST_F(MemoGeometryTest, APinnedMemoIsAllClientAndAFitMemoAllCaption) {
    CMemoData pinned = PlainMemo(CRect{100, 100, 300, 220}, "pinned");
    // With HTCLIENT everywhere, even on the corner, the system finds no caption or border to start
    // a move or resize from.
    pinned.pinned = 1;
    CMemoWnd& pinnedMemo = AddMemo(pinned);
    EXPECT_EQ(HitAt(pinnedMemo, 200, 160), HTCLIENT);
    EXPECT_EQ(HitAt(pinnedMemo, 299, 219), HTCLIENT);

    CMemoData fit = PlainMemo(CRect{400, 100, 600, 220}, "fit");
    // HTCAPTION up to the corners lets the memo be dragged but leaves no border to resize it by.
    fit.sizeMode = 1;
    CMemoWnd& fitMemo = AddMemo(fit);
    // The size in the record gives way to that of the text, so the corners are taken from the
    // window itself.
    const CRect r = fitMemo.WindowRect();
    EXPECT_EQ(HitAt(fitMemo, r.right - 1, r.bottom - 1), HTCAPTION);
    EXPECT_EQ(HitAt(fitMemo, r.left, r.top), HTCAPTION);
}

TEST_F(MemoGeometryTest, NoSmallerThanTwelvePixels) {
    CMemoWnd& memo = AddMemo(PlainMemo(CRect{100, 100, 105, 103}, ""));
    // The record asks for 5 by 3 pixels; the window grows to 12 by 12 from its top-left corner,
    // which stays.
    EXPECT_EQ(memo.WindowRect(), (CRect{100, 100, 112, 112}));
    MINMAXINFO info{};
    ::SendMessageA(memo.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // The same limit is reported to the system, which asks for it when the user resizes.
    EXPECT_EQ(info.ptMinTrackSize.x, 12);
    EXPECT_EQ(info.ptMinTrackSize.y, 12);
}

TEST_F(MemoGeometryTest, AFitTextMemoTakesItsTextWithFrameMarginsAndColumns) {
    struct {
        const char* text;
        const char* lines[2];
        int spacing;
        bool link;
        bool checks;
    } const cases[] = {
        {"Hello", {"Hello", nullptr}, 0, false, false},
        {"Hello", {"Hello", nullptr}, 0, true, false},
        {"Hello", {"Hello", nullptr}, 0, false, true},
        {"ab\r\nwider line\r\n", {"ab", "wider line"}, 3, true, true},
        {"日本語のメモ", {"日本語のメモ", nullptr}, 0, false, false},
    };
    int x = 40;
    for (const auto& k : cases) {
        // The 10 by 10 size is a dummy: only the top-left corner should survive the fitting.
        CMemoData record = PlainMemo(CRect{x, 300, x + 10, 310}, k.text);
        record.sizeMode = 1;
        record.frameKind = 1;  // three rings
        record.marginX = 5;
        record.marginY = 2;
        record.lineSpacing = k.spacing;
        if (k.link) record.linkFile = "C:\\windows\\notepad.exe";
        if (k.checks) record.checkMarks = "1";
        CMemoWnd& memo = AddMemo(record);
        int width = 0, height = 0, lines = 0;
        // The width is that of the widest line, while the heights add up. The empty line after a
        // final line break is not in the list, as it must not count.
        for (const char* line : k.lines) {
            if (!line) continue;
            const SIZE s = Extent(memo, line);
            width = std::max<int>(width, s.cx);
            height += s.cy;
            ++lines;
        }
        height += (lines - 1) * k.spacing;
        // Three rings and a margin of 5 on both sides make 16, a link adds 18 and check marks add
        // 16. The fourth case has both, so it is 50 pixels wider than its widest line; its height
        // is two lines, one gap of 3, and 10 for rings and margins.
        const int expectedWidth = width + 2 * (3 + 5) + (k.link ? 18 : 0) + (k.checks ? 16 : 0);
        EXPECT_EQ(memo.WindowRect(), (CRect{x, 300, x + expectedWidth, 300 + height + 2 * (3 + 2)})) << k.text;
        EXPECT_EQ(memo.Data().sizeMode, 1);
        x += 200;
    }
}

TEST_F(MemoGeometryTest, AFitTextMemoWiderThanTheWorkAreaBecomesManual) {
    const CRect work = WorkAreaNow();
    CMemoData record = PlainMemo(CRect{0, 100, 10, 110}, std::string(400, 'W'));
    record.sizeMode = 1;
    CMemoWnd& memo = AddMemo(record);
    // The record itself changes from mode 1 to 0, and the width is that of the work area instead
    // of the text.
    EXPECT_EQ(memo.Data().sizeMode, 0);
    EXPECT_EQ(memo.WindowRect().Width(), work.Width());
    EXPECT_LT(memo.WindowRect().Height(), 100);
}

TEST_F(MemoGeometryTest, AFitPictureMemoTakesThePictureWithItsFrame) {
    // The picture has to be on disk before the memo is added, because the window takes its size
    // from it on opening.
    PutFile("PICT\\ms000001.bmp", kit::SolidBmpFile(40, 30, 0x00FF00));
    CMemoData record = PlainMemo(CRect{100, 100, 500, 500}, "");
    record.sizeMode = 2;
    record.frameKind = 0;  // five rings
    record.imageFile = "%EXEDIR%PICT\\ms000001.bmp";
    CMemoWnd& memo = AddMemo(record);
    // Five rings on each side add 10 both ways: 40 by 30 becomes 50 by 40, and the 400 by 400 of
    // the record is dropped.
    EXPECT_EQ(memo.WindowRect(), (CRect{100, 100, 150, 140}));
    EXPECT_EQ(memo.PictureSize(), (memo::CExtent{40, 30}));
}

TEST_F(MemoGeometryTest, KeepInsideDesktopShiftsBackOnlyWhenAskedTo) {
    const CRect work = WorkAreaNow();
    // 70 pixels lie inside the work area and 30 beyond its right edge.
    CMemoWnd& right = AddMemo(PlainMemo(CRect{work.right - 70, 100, work.right + 30, 160}, "right"));
    // Made on the screen, where it starts, then moved mostly above it.
    CMemoWnd& above = AddMemo(PlainMemo(CRect{100, 50, 200, 110}, "above"));
    // This has to come before insideDTP is switched on, since MoveTo would then shift the memo
    // back at once.
    above.MoveTo(CPoint{100, -50});
    ASSERT_EQ(above.WindowRect(), (CRect{100, -50, 200, 10}));
    EXPECT_FALSE(right.KeepInsideDesktop()) << "InsideDTP is off";
    EXPECT_EQ(right.WindowRect().right, work.right + 30);

    Settings().insideDTP = 1;
    EXPECT_TRUE(right.KeepInsideDesktop());
    // Shifted left by the 30 pixels that stuck out, with the size unchanged.
    EXPECT_EQ(right.WindowRect(), (CRect{work.right - 100, 100, work.right, 160}));
    EXPECT_TRUE(above.KeepInsideDesktop());
    EXPECT_EQ(above.WindowRect(), (CRect{100, 0, 200, 60}));
    // The result tells whether the memo had to be moved, not whether it is inside.
    EXPECT_FALSE(above.KeepInsideDesktop()) << "inside already";
}

TEST_F(MemoGeometryTest, AFitTextMemoGrowingPastTheRightEdgeIsShiftedBack) {
    Settings().insideDTP = 1;
    const CRect work = WorkAreaNow();
    CMemoData record = PlainMemo(CRect{work.right - 60, 100, work.right - 10, 130}, "short");
    record.sizeMode = 1;
    CMemoWnd& memo = AddMemo(record);
    const CRect before = memo.WindowRect();
    ASSERT_LE(before.right, work.right);
    memo.Data().text = "a much longer text that no longer fits";
    // Changing the text in the record does nothing to the window until it is laid out again.
    memo.Relayout(false);
    const CRect after = memo.WindowRect();
    // The right edge stops at the work area, so the added width goes to the left.
    EXPECT_EQ(after.right, work.right);
    EXPECT_GT(after.Width(), before.Width());
    EXPECT_EQ(after.top, before.top);
}

TEST_F(MemoGeometryTest, AMoveByTheProgramIsKeptInsideTheDesktop) {
    Settings().insideDTP = 1;
    CMemoWnd& memo = AddMemo(PlainMemo(CRect{100, 100, 200, 160}, "moved"));
    memo.MoveTo(CPoint{-40, -30});
    // Both negative coordinates are raised to 0 and the size is kept.
    EXPECT_EQ(memo.WindowRect(), (CRect{0, 0, 100, 60}));
}

TEST_F(MemoGeometryTest, PlacementsSetTheZOrder) {
    CMemoData top = PlainMemo(CRect{100, 100, 200, 160}, "top");
    top.placement = 1;
    CMemoData desk = PlainMemo(CRect{150, 130, 250, 190}, "desk");
    desk.placement = 2;
    CMemoWnd& topMemo = AddMemo(top);
    CMemoWnd& deskMemo = AddMemo(desk);
    CMemoWnd& normal = AddMemo(PlainMemo(CRect{120, 110, 220, 170}, "normal"));
    auto exStyle = [](const CMemoWnd& m) { return ::GetWindowLongPtrA(m.Handle(), GWL_EXSTYLE); };
    auto below = [](const CMemoWnd& a, const CMemoWnd& b) {
        // GW_HWNDNEXT steps to the next window further down, so meeting a on the way from b means
        // that a lies below b.
        for (HWND h = ::GetWindow(b.Handle(), GW_HWNDNEXT); h; h = ::GetWindow(h, GW_HWNDNEXT))
            if (h == a.Handle()) return true;
        return false;
    };
    EXPECT_TRUE(exStyle(topMemo) & WS_EX_TOPMOST);
    // The normal memo was created last, yet the one with placement 2 has to be under it.
    EXPECT_TRUE(below(deskMemo, normal));

    // Asked to come up, or activated, the memo stuck to the desktop stays
    // below.
    ::SetWindowPos(deskMemo.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_TRUE(below(deskMemo, normal));
    ::SetWindowPos(deskMemo.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // Without SWP_NOACTIVATE the call also activates the window, so the messages that follow are
    // handled before the order is checked.
    Pump();
    EXPECT_TRUE(below(deskMemo, normal));
    ::SetActiveWindow(normal.Handle());
    ::SetActiveWindow(deskMemo.Handle());
    Pump();
    EXPECT_TRUE(below(deskMemo, normal));

    deskMemo.Data().placement = 0;
    // A new placement in the record takes effect only when it is applied.
    deskMemo.ApplyPlacement();
    EXPECT_TRUE(below(normal, deskMemo)) << "normal placement brings it to the top";

    topMemo.Data().placement = 0;
    topMemo.ApplyPlacement();
    EXPECT_FALSE(exStyle(topMemo) & WS_EX_TOPMOST);
    // On losing the topmost style the memo stays above the ordinary ones instead of dropping among
    // them.
    EXPECT_TRUE(below(normal, topMemo));

    normal.Data().placement = 2;
    // Sent to the bottom, it goes below both memos that have just become normal.
    normal.ApplyPlacement();
    EXPECT_TRUE(below(normal, topMemo));
    EXPECT_TRUE(below(normal, deskMemo));
}

TEST_F(MemoGeometryTest, TheDisplayGroupDecidesWhichMemosOpenVisible) {
    // Display group 0 shows the memos of groups 0, 2 and 4 but not those of group 1. Another
    // display group shows its own memos and those of group 0, so with 1 a memo of group 2 stays
    // hidden.
    struct {
        int displayGroup;
        int group;
        bool visible;
    } const cases[] = {
        {0, 0, true},  {0, 1, false}, {0, 2, true},  {0, 4, true}, {1, 0, true},  {1, 1, true},
        {1, 2, false}, {2, 2, true},  {2, 3, false}, {3, 0, true}, {4, 1, false},
    };
    for (const auto& k : cases) {
        // Set before the memo is added, because its visibility on opening is what is tested.
        Settings().displayGrp = k.displayGroup;
        CMemoData record = PlainMemo(CRect{100, 100, 200, 160}, "group");
        record.group = k.group;
        CMemoWnd& memo = AddMemo(record);
        EXPECT_EQ(memo.IsShown(), k.visible) << "display group " << k.displayGroup << ", group " << k.group;
        memo.Destroy();
    }
}

TEST_F(MemoGeometryTest, WithoutCtrlAPictureMemoResizesOnTheGridOnly) {
    // Ctrl itself is held down on the display in the end-to-end drags.
    PutFile("PICT\\ms000001.bmp", kit::SolidBmpFile(200, 100, 0xFF0000));
    CMemoData record = PlainMemo(CRect{100, 100, 300, 200}, "");
    record.imageFile = "%EXEDIR%PICT\\ms000001.bmp";
    CMemoWnd& memo = AddMemo(record);
    // The key state is that of the real keyboard, and the high bit means held down; with Ctrl held
    // the test would not be about the grid alone.
    ASSERT_FALSE(::GetAsyncKeyState(VK_CONTROL) & 0x8000);
    RECT r{100, 100, 401, 398};
    ::SendMessageA(memo.Handle(), WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&r));
    // WM_SIZING hands over the rectangle to be changed in place. The right edge goes from 401 down
    // to 400 and the bottom from 398 up to 400. The result is square although the picture is 200
    // by 100, so its proportions are not kept.
    EXPECT_EQ(kit::ToCRect(r), (CRect{100, 100, 400, 400}));
}

TEST_F(MemoGeometryTest, TheEndOfAMoveSavesEveryMemoWithItsWindowRectangle) {
    AddMemo(PlainMemo(CRect{10, 10, 110, 70}, "first"));
    CMemoWnd& moved = AddMemo(PlainMemo(CRect{200, 200, 300, 260}, "second"));
    // Adding memos writes no file, so a file found later comes from the move.
    ASSERT_FALSE(MemoFileExists());
    ::SendMessageA(moved.Handle(), WM_ENTERSIZEMOVE, 0, 0);
    ::SetWindowPos(moved.Handle(), nullptr, 240, 210, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_FALSE(MemoFileExists()) << "nothing is saved in the middle of a move";
    ::SendMessageA(moved.Handle(), WM_EXITSIZEMOVE, 0, 0);
    const std::vector<CMemoData> saved = SavedMemos();
    ASSERT_EQ(saved.size(), 2u);
    // The memo that did not move is saved too, and the order is that in which they were added.
    EXPECT_EQ(saved[0].windowRect, (CRect{10, 10, 110, 70}));
    EXPECT_EQ(saved[1].windowRect, (CRect{240, 210, 340, 270}));
    EXPECT_EQ(saved[1].text, "second");
}

TEST_F(MemoGeometryTest, RememberingTheNewMemoPositionStoresItAndSaysSo) {
    CMemoWnd& memo = AddMemo(PlainMemo(CRect{123, 45, 223, 105}, "here"));
    std::string text;
    bool flagWhileShown = false;
    // The box is modal: a second thread reads and closes it.
    std::thread closer([&] {
        HWND box = nullptr;
        if (!kit::WaitFor("the message box", [&] {
                // "#32770" is the window class of system dialogs, message boxes included.
                box = ::FindWindowA("#32770", nullptr);
                return box && ::IsWindowVisible(box);
            }))
            return;
        char buffer[256] = {};
        ::GetDlgItemTextA(box, 0xFFFF, buffer, sizeof buffer);
        text = buffer;
        // Read while the box is still open, since the flag is lowered again by the time the call
        // returns.
        flagWhileShown = Host().DialogOpen().IsSet();
        ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    });
    // Blocks until the box is closed, which is why the other thread has to be started first.
    memo.RememberNewMemoPosition();
    // The thread writes to text and flagWhileShown, so they may be read only after it has ended.
    closer.join();
    EXPECT_EQ(text, "新規メモの作成位置を (X:123, Y:45) に設定しました");
    EXPECT_TRUE(flagWhileShown);
    EXPECT_FALSE(Host().DialogOpen().IsSet());
    EXPECT_EQ(Settings().posX, 123);
    EXPECT_EQ(Settings().posY, 45);
    // The position goes to the profile as well as to the settings in memory.
    EXPECT_EQ(Host().Profile().GetInt("Common", "PosX"), std::optional<int32_t>(123));
    EXPECT_EQ(Host().Profile().GetInt("Common", "PosY"), std::optional<int32_t>(45));
}

}  // namespace
