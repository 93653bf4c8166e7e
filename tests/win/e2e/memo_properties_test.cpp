// The property commands of the memo menu, each saved at once, and F5 on a
// transparent memo, which takes the desktop under it again.
#include "kit.h"
#include "memo_test.h"
#include "data_fixtures.h"
#include "memo_files.h"
#include "memo_input.h"
#include "memo_windows.h"
#include "resource.h"

namespace {

// Sends menu commands and F5 to a running memo and checks the saved record, the window's style and
// visibility, or the pixels it shows. The menu commands are sent, not posted, so they have been
// handled when the next step runs; the file is still polled. CUnderWindow gives the transparent
// memo a background that the test controls. It belongs to the test's own thread, which therefore
// has to pump messages while the program takes the desktop under the memo.
class MemoPropertiesTest : public kit::CMemoTest {
protected:
    LONG_PTR ExStyle() { return ::GetWindowLongPtrA(memo_, GWL_EXSTYLE); }
};

TEST_F(MemoPropertiesTest, EachChoiceIsSavedAtOnce) {
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo("一行", 0, {200, 200, 400, 300})));
    // The order matters, because the memo carries its state from one row to the next. A return to
    // 0 follows a row that set another value, so the starting record cannot satisfy it, and the
    // transparent command comes twice to switch on and off. Fitting to the text must bring the
    // width under the starting 400 - 200 = 200, and one line of text gives one check mark. Groups
    // are stored one above their number: group 2 becomes 3, and 0 is the common group.
    struct {
        int id;
        std::function<bool(const CMemoData&)> saved;
    } const choices[] = {
        {ID_MEMO_EFFECT_RAISED, [](const CMemoData& m) { return m.textEffect == 1; }},
        {ID_MEMO_EFFECT_SUNKEN, [](const CMemoData& m) { return m.textEffect == 2; }},
        {ID_MEMO_EFFECT_PLAIN, [](const CMemoData& m) { return m.textEffect == 0; }},
        {ID_MEMO_SIZE_TEXT, [](const CMemoData& m) { return m.sizeMode == 1 && m.windowRect.Width() < 200; }},
        {ID_MEMO_SIZE_MANUAL, [](const CMemoData& m) { return m.sizeMode == 0; }},
        {ID_MEMO_PLACE_TOP, [](const CMemoData& m) { return m.placement == 1; }},
        {ID_MEMO_PLACE_NORMAL, [](const CMemoData& m) { return m.placement == 0; }},
        {ID_MEMO_GROUP_2, [](const CMemoData& m) { return m.group == 3; }},
        {ID_MEMO_GROUP_COMMON, [](const CMemoData& m) { return m.group == 0; }},
        {ID_MEMO_TRANSPARENT, [](const CMemoData& m) { return m.transparent == 1; }},
        {ID_MEMO_TRANSPARENT, [](const CMemoData& m) { return m.transparent == 0; }},
        {ID_MEMO_CHECKBOXES, [](const CMemoData& m) { return m.checkMarks == "1"; }},
        {ID_MEMO_SHOW_COMMENT, [](const CMemoData& m) { return m.showComment == 1; }},
        {ID_MEMO_PIN, [](const CMemoData& m) { return m.pinned == 1; }},
    };
    for (const auto& choice : choices) {
        ::SendMessageA(memo_, WM_COMMAND, choice.id, 0);
        EXPECT_TRUE(WaitForSaved(choice.saved)) << choice.id;
    }
}

TEST_F(MemoPropertiesTest, PlacementsRestackTheWindow) {
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo("place", 0, {200, 200, 300, 300})));
    ::SendMessageA(memo_, WM_COMMAND, ID_MEMO_PLACE_TOP, 0);
    // Read straight after the command without a wait, so the restacking has to be done before the
    // sent message returns.
    EXPECT_TRUE(ExStyle() & WS_EX_TOPMOST);
    ::SendMessageA(memo_, WM_COMMAND, ID_MEMO_PLACE_NORMAL, 0);
    EXPECT_FALSE(ExStyle() & WS_EX_TOPMOST);
}

TEST_F(MemoPropertiesTest, AGroupOutsideTheDisplayGroupHidesTheMemo) {
    // Stored one above the group's number, as in the records, so the memo's own 2 puts it in the
    // group on display.
    kit::WriteProfileInt("Common", "DisplayGrp", 2);  // group 1 is shown
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(kit::Memo("group", 2, {200, 200, 300, 300})));
    ::SendMessageA(memo_, WM_COMMAND, ID_MEMO_GROUP_COMMON, 0);
    // The common group is shown although group 1 is the one on display.
    EXPECT_TRUE(::IsWindowVisible(memo_));
    ::SendMessageA(memo_, WM_COMMAND, ID_MEMO_GROUP_3, 0);
    EXPECT_FALSE(::IsWindowVisible(memo_));
    EXPECT_TRUE(WaitForSaved([](const CMemoData& m) { return m.group == 4; }));
}

// A window of the test's own, under the memo, in one colour at a time.
class CUnderWindow {
public:
    // A popup without a border has a client area as large as its rectangle, so one erase colours
    // all of it. The colour lives in the window's user data because Proc is static and has no
    // object to ask.
    explicit CUnderWindow(const RECT& r) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = &Proc;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.lpszClassName = "TacknoteUnderMemo";
        ::RegisterClassA(&wc);
        hwnd_ = ::CreateWindowExA(WS_EX_TOOLWINDOW, wc.lpszClassName, "", WS_POPUP, r.left, r.top, r.right - r.left,
                                  r.bottom - r.top, nullptr, nullptr, wc.hInstance, nullptr);
        // The colour before the first paint.
        ::SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0x0000FF);
        ::ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
        ::UpdateWindow(hwnd_);
    }
    ~CUnderWindow() { ::DestroyWindow(hwnd_); }
    HWND Handle() const { return hwnd_; }
    // RDW_ERASE with RDW_UPDATENOW has the window erased before the call returns, so the new
    // colour is in place when F5 follows.
    void Paint(COLORREF color) {
        ::SetWindowLongPtrA(hwnd_, GWLP_USERDATA, static_cast<LONG_PTR>(color));
        ::RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == WM_ERASEBKGND) {
            RECT r;
            ::GetClientRect(hwnd, &r);
            HBRUSH brush = ::CreateSolidBrush(static_cast<COLORREF>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA)));
            ::FillRect(reinterpret_cast<HDC>(wParam), &r, brush);
            ::DeleteObject(brush);
            // Nonzero tells Windows that the background has been erased.
            return 1;
        }
        return ::DefWindowProcA(hwnd, msg, wParam, lParam);
    }
    HWND hwnd_;
};

TEST_F(MemoPropertiesTest, F5TakesTheDesktopUnderATransparentMemoAgain) {
    // Made before the program starts, and reaching past the memo on all four sides, so its colour
    // lies behind the whole memo.
    CUnderWindow under(RECT{150, 150, 450, 450});
    CMemoData memo = kit::Memo("", 0, {200, 200, 300, 300});
    memo.transparent = 1;
    ASSERT_NO_FATAL_FAILURE(StartWithMemo(memo));
    auto centre = [&] {
        const kit::CImage shot = kit::CaptureWindow(memo_);
        // The kit's pixels have a zero top byte, so 0xFFFFFFFF matches neither colour; it stands
        // for a capture too narrow to read.
        return shot.width > 50 ? shot.At(50, 50) : 0xFFFFFFFFu;
    };
    // The window under it repaints only while this thread looks at its
    // messages, so each snapshot is taken while it does. Red first
    // (0x00RRGGBB as the kit reads pixels), then green.
    kit::PressKey(memo_, VK_F5);
    // A COLORREF keeps red in its low byte, so the window's first colour 0x0000FF reads as
    // 0xFF0000 here. Green is the same in both orders.
    ASSERT_TRUE(kit::PumpUntil([&] { return centre() == 0xFF0000u; })) << std::hex << centre();
    under.Paint(0x00FF00);
    kit::PressKey(memo_, VK_F5);
    EXPECT_TRUE(kit::PumpUntil([&] { return centre() == 0x00FF00u; }));
}

}  // namespace
