// Starting with a memo file: every memo on the desktop as its record says,
// in its size mode, placement, group visibility, picture and transparency.
#include "data_fixtures.h"
#include "kit.h"
#include "memo_files.h"
#include "memo_windows.h"

#include "window_identity.h"

namespace {

using kit::CTacknoteTest;
using kit::PlainMemo;

// Writes a memo file, starts the program on it and compares the windows, or the file written back,
// with the records. MemoStartupTest covers a load that runs through; MemoPictureFailureTest covers
// loads that stop at a message box for a bad picture. While such a box is up the load is not over,
// so a move that ends then must leave the file as it is, and the save follows once the box is
// answered. Files have to be in place before Start(), and the memos drawn before they are
// measured.
const ColorRef kUnderColor = 0x00CC6633;  // BGR: a blue no frame colour uses

class MemoStartupTest : public CTacknoteTest {
protected:
    // Finds a memo by its top left corner alone. That works for the fitted memos too, because
    // fitting keeps this corner and changes the size.
    HWND Memo(int left, int top) { return kit::FindMemoAt(Process().Id(), left, top); }
    LONG_PTR ExStyle(HWND hwnd) { return ::GetWindowLongPtrA(hwnd, GWL_EXSTYLE); }
};

TEST_F(MemoStartupTest, EachMemoOpensAtItsRectangleInItsModeAndPlacement) {
    std::vector<CMemoData> memos;
    CMemoData manual = PlainMemo(CRect{40, 40, 240, 140}, "manual");
    manual.backColor = kUnderColor;
    memos.push_back(manual);

    // The stored 10 by 10 has no room for the text, so the size found later must come from the
    // fitting and not from the record.
    CMemoData fitText = PlainMemo(CRect{300, 40, 310, 50}, "Fit me");
    fitText.sizeMode = 1;
    fitText.frameKind = 5;  // one ring
    fitText.marginX = 6;
    fitText.marginY = 4;
    memos.push_back(fitText);

    CMemoData fitPicture = PlainMemo(CRect{300, 120, 400, 400}, "");
    fitPicture.sizeMode = 2;
    fitPicture.frameKind = 1;  // three rings
    fitPicture.imageFile = "%EXEDIR%PICT\\ms000001.bmp";
    memos.push_back(fitPicture);

    CMemoData onTop = PlainMemo(CRect{500, 40, 600, 100}, "on top");
    onTop.placement = 1;
    memos.push_back(onTop);

    CMemoData desktop = PlainMemo(CRect{500, 140, 600, 200}, "desktop");
    desktop.placement = 2;
    memos.push_back(desktop);

    // Lies wholly inside the first memo's {40, 40, 240, 140} and has no text of its own to cover
    // what shows through.
    CMemoData transparent = PlainMemo(CRect{100, 80, 180, 120}, "");
    transparent.transparent = 1;
    memos.push_back(transparent);

    CMemoData secret = PlainMemo(CRect{700, 40, 800, 100}, "secret");
    // A memo in this group starts hidden but still gets a window, as the checks below show.
    secret.group = 1;
    memos.push_back(secret);

    PutFile("Tacknote.tnd", kit::MemoFileBytes(memos));
    PutFile("PICT\\ms000001.bmp", kit::SolidBmpFile(50, 30, 0x0000FF));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(kit::WaitForMemosDrawn(Process().Id(), memos.size()));

    HWND manualWnd = Memo(40, 40);
    ASSERT_NE(manualWnd, nullptr);
    EXPECT_EQ(kit::WindowRectOf(manualWnd), (CRect{40, 40, 240, 140}));
    EXPECT_TRUE(::IsWindowVisible(manualWnd));
    EXPECT_TRUE(ExStyle(manualWnd) & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(ExStyle(manualWnd) & WS_EX_TOPMOST);
    EXPECT_EQ(::GetWindow(manualWnd, GW_OWNER), MainWindow());

    HWND fitTextWnd = Memo(300, 40);
    ASSERT_NE(fitTextWnd, nullptr);
    const SIZE text = kit::MemoTextExtent(fitText, "Fit me");
    // One ring and the margin on both sides add 14 across and 10 down. A text of 40 by 16 would
    // give {300, 40, 354, 66}.
    EXPECT_EQ(kit::WindowRectOf(fitTextWnd), (CRect{300, 40, 300 + text.cx + 2 * (1 + 6), 40 + text.cy + 2 * (1 + 4)}));

    HWND fitPictureWnd = Memo(300, 120);
    ASSERT_NE(fitPictureWnd, nullptr);
    // Three rings on both sides add 6 to the 50 by 30 picture, so the memo ends as {300, 120, 356,
    // 156} and not at the stored 100 by 280.
    EXPECT_EQ(kit::WindowRectOf(fitPictureWnd), (CRect{300, 120, 300 + 50 + 6, 120 + 30 + 6}));

    HWND onTopWnd = Memo(500, 40);
    ASSERT_NE(onTopWnd, nullptr);
    EXPECT_TRUE(ExStyle(onTopWnd) & WS_EX_TOPMOST);

    HWND desktopWnd = Memo(500, 140);
    ASSERT_NE(desktopWnd, nullptr);
    // The list runs from the top down, so its last entry is the lowest memo.
    const std::vector<HWND> order = kit::ZOrder(Process().Id(), TN_MEMO_WINDOW_CLASS);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back(), desktopWnd) << "the memo stuck to the desktop is below every other memo";

    HWND secretWnd = Memo(700, 40);
    ASSERT_NE(secretWnd, nullptr);
    EXPECT_FALSE(::IsWindowVisible(secretWnd));

    // The transparent memo shows the memo under it.
    HWND transparentWnd = Memo(100, 80);
    ASSERT_NE(transparentWnd, nullptr);
    const kit::CImage shot = kit::CaptureWindow(transparentWnd);
    ASSERT_EQ(shot.width, 80);
    // The capture has red in the high byte and the memo's colour has it in the low one: 0x00CC6633
    // becomes 0x3366CC.
    const uint32_t under =
        static_cast<uint32_t>(RedOf(kUnderColor)) << 16 | GreenOf(kUnderColor) << 8 | BlueOf(kUnderColor);
    // On the screen the two points are (140, 100) and (170, 115), both over the first memo: one in
    // the middle of the transparent memo, one towards its corner.
    EXPECT_EQ(shot.At(40, 20), under);
    EXPECT_EQ(shot.At(70, 35), under);
}

class MemoPictureFailureTest : public CTacknoteTest {
protected:
    // Start with the one memo, answer the picture's message box and end a
    // move so that the memo file is written.
    void StartAndAnswer(const CMemoData& memo, const std::string& message, CMemoData& saved) {
        // The record goes out through a parameter because the fatal ASSERT macros need a function
        // that returns void. Callers wrap the call in ASSERT_NO_FATAL_FAILURE, so a failure here
        // ends their test too.
        PutFile("Tacknote.tnd", kit::MemoFileBytes({memo}));
        ASSERT_NO_FATAL_FAILURE(Start());
        HWND box = kit::FindMessageBox(Process().Id());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(kit::WindowText(box), "BMPファイルロード");
        EXPECT_EQ(kit::MessageBoxText(box), message);
        kit::PressButton(box, IDOK);
        ASSERT_TRUE(kit::WaitForMemosDrawn(Process().Id(), 1));
        HWND window = kit::FindMemoAt(Process().Id(), memo.windowRect.left, memo.windowRect.top);
        ASSERT_NE(window, nullptr);
        ::SendMessageA(window, WM_ENTERSIZEMOVE, 0, 0);
        ::SendMessageA(window, WM_EXITSIZEMOVE, 0, 0);
        // The load may not be over yet when the move ends: its save then
        // comes once it is, with the memo fitted to what it shows.
        ASSERT_TRUE(kit::WaitForMatch(
            "the memo's fitted place in the memo file",
            [&] {
                // A list without exactly one memo gives an empty rectangle, which does not match
                // the window, so the wait goes on. The rectangle the file started with is ruled
                // out as well; that needs a memo whose size the fitting will change, as it does
                // for the 300 by 300 of both callers.
                const std::vector<CMemoData> memos = kit::MemosIn(DataPath("Tacknote.tnd"));
                return memos.size() == 1 ? memos[0].windowRect : CRect{};
            },
            [&](const CRect& stored) { return stored != memo.windowRect && stored == kit::WindowRectOf(window); }));
        saved = kit::MemosIn(DataPath("Tacknote.tnd")).at(0);
    }
};

TEST_F(MemoPictureFailureTest, AMoveEndedWhileTheLoadAsksSavesEveryMemoOnceTheLoadIsOver) {
    // The first memo is made; the second's picture is missing, and its
    // message holds the load before the third is made.
    const CMemoData first = PlainMemo(CRect{100, 100, 200, 150}, "一枚目");
    CMemoData second = PlainMemo(CRect{300, 300, 400, 400}, "二枚目");
    second.imageFile = "%EXEDIR%PICT\\ms000007.bmp";
    const CMemoData third = PlainMemo(CRect{500, 100, 600, 150}, "三枚目");
    // Kept as bytes, to tell later whether the file was written at all.
    const std::string file = kit::MemoFileBytes({first, second, third});
    PutFile("Tacknote.tnd", file);
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND box = kit::FindMessageBox(Process().Id());
    ASSERT_NE(box, nullptr);
    // A message box runs a message loop of its own, so the program's other windows still take the
    // messages sent below.
    HWND window = kit::FindMemoAt(Process().Id(), 100, 100);
    ASSERT_NE(window, nullptr);
    // The user moves the first memo meanwhile.
    ::SendMessageA(window, WM_ENTERSIZEMOVE, 0, 0);
    ::SetWindowPos(window, nullptr, 120, 110, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::SendMessageA(window, WM_EXITSIZEMOVE, 0, 0);
    // A save at this point would lack the third memo, which has not been made yet.
    EXPECT_EQ(kit::ReadFileBytes(DataPath("Tacknote.tnd")), file) << "a list cut short was written";

    kit::PressButton(box, IDOK);
    ASSERT_TRUE(kit::WaitForMemosDrawn(Process().Id(), 3));
    ASSERT_TRUE(kit::WaitForValue(
        "the first memo's place in the memo file",
        [&] {
            // An incomplete list gives an empty rectangle and the wait goes on. The place expected
            // is the new corner (120, 110) with the old size of 100 by 50.
            const std::vector<CMemoData> memos = kit::MemosIn(DataPath("Tacknote.tnd"));
            return memos.size() == 3 ? memos[0].windowRect : CRect{};
        },
        CRect{120, 110, 220, 160}));
    const std::vector<CMemoData> saved = kit::MemosIn(DataPath("Tacknote.tnd"));
    EXPECT_EQ(saved[1].text, "二枚目");
    EXPECT_EQ(saved[2].text, "三枚目");
}

TEST_F(MemoPictureFailureTest, AMissingPictureWithoutTextBecomesAnErrorTextMemo) {
    CMemoData memo = PlainMemo(CRect{100, 100, 400, 400}, "");
    // Mode 2 fits the memo to its picture. Without one the record has to come back in mode 1,
    // fitted to the error text.
    memo.sizeMode = 2;
    memo.imageFile = "%EXEDIR%PICT\\ms000007.bmp";
    CMemoData saved;
    // The message names the full path, with %EXEDIR% replaced by the data folder.
    ASSERT_NO_FATAL_FAILURE(StartAndAnswer(memo, DataPath("PICT\\ms000007.bmp") + " をオープンできません", saved));
    EXPECT_EQ(saved.text, "画像ロードエラー");
    EXPECT_EQ(saved.imageFile, "");
    EXPECT_EQ(saved.sizeMode, 1);
    const SIZE text = kit::MemoTextExtent(memo, "画像ロードエラー");
    // The expected size is the bare text, with nothing added for rings or margins.
    EXPECT_EQ(saved.windowRect, (CRect{100, 100, 100 + text.cx, 100 + text.cy})) << "fitted to its text";
}

TEST_F(MemoPictureFailureTest, AFileThatIsNoBitmapShowsTheCommentAndStaysInTheRecord) {
    // The file has the two letters a bitmap starts with but no usable header after them. It can be
    // opened and fails later than a missing file, with a different message.
    PutFile("PICT\\ms000002.bmp", "BM but nothing a bitmap needs");
    CMemoData memo = PlainMemo(CRect{100, 100, 400, 400}, "keep this");
    memo.imageFile = "%EXEDIR%PICT\\ms000002.bmp";
    CMemoData saved;
    ASSERT_NO_FATAL_FAILURE(StartAndAnswer(memo, DataPath("PICT\\ms000002.bmp") + " を読み込めません", saved));
    // Shown as its text, fitted to it...
    const SIZE text = kit::MemoTextExtent(memo, "keep this");
    EXPECT_EQ(saved.windowRect, (CRect{100, 100, 100 + text.cx, 100 + text.cy}));
    // ...but the file is there: a later start tries it again.
    EXPECT_EQ(saved.text, "keep this");
    EXPECT_EQ(saved.showComment, 0);
    EXPECT_EQ(saved.imageFile, "%EXEDIR%PICT\\ms000002.bmp");
    // The window was fitted to the text, yet the stored mode stays 0: unlike the missing picture,
    // this failure changes the rectangle and leaves the mode and the file name alone.
    EXPECT_EQ(saved.sizeMode, 0);
    EXPECT_TRUE(kit::FileExists(DataPath("PICT\\ms000002.bmp"))) << "the file is left alone";
}

}  // namespace
