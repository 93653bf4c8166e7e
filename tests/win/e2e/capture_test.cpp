// The screen capture on the real program, with the real mouse on the X
// display: a rectangle dragged over a known pattern becomes a picture memo
// of exactly those pixels; the tip follows the drag; a rectangle too small
// is ignored and the capture stays; Escape and the right button end it
// with nothing changed.
#include <cstring>

#include "data_fixtures.h"
#include "kit.h"
#include "memo_files.h"
#include "media/capture_identity.h"
#include "memo_windows.h"
#include "pattern_window.h"
#include "resource.h"

namespace {

// The pattern lies clear of Wine's own tray window at the top left.
const RECT kPatternArea{200, 200, 840, 700};

uint32_t Le32At(const std::string& bytes, size_t offset) {
    uint32_t v = 0;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

uint16_t Le16At(const std::string& bytes, size_t offset) {
    uint16_t v = 0;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

std::string Point(POINT p) {
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

class CaptureTest : public kit::CTacknoteTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CTacknoteTest::SetUp());
        pattern_ = std::make_unique<kit::CPatternWindow>(kPatternArea);
        ASSERT_TRUE(pattern_->WaitShown());
        ASSERT_TRUE(kit::SetClipboardText("before the capture"));
    }
    void TearDown() override {
        CTacknoteTest::TearDown();
        pattern_.reset();
    }

    // notetrigger /3, and the capture window once it shows its snapshot.
    HWND StartCapture() {
        EXPECT_EQ(RunTrigger("/3"), 0);
        HWND capture = nullptr;
        EXPECT_TRUE(kit::WaitFor([&] {
            const std::vector<HWND> found = kit::TopLevelWindows(Process().Id(), TN_CAPTURE_WINDOW_CLASS);
            capture = found.empty() ? nullptr : found[0];
            return capture && ::IsWindowVisible(capture) && kit::IsDrawn(capture);
        }));
        return capture;
    }
    HWND Tip() {
        const std::vector<HWND> found = kit::TopLevelWindows(Process().Id(), TN_TIP_WINDOW_CLASS);
        return found.empty() ? nullptr : found[0];
    }
    // The line the tip shows, asked of the tip itself.
    static std::string TipText(HWND tip) {
        char text[64] = {};
        DWORD_PTR result = 0;
        if (!::SendMessageTimeoutA(tip, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                                   kit::kTimeoutMs, &result))
            return "(no answer)";
        return text;
    }
    bool WaitForTip(const std::string& text) {
        return kit::WaitFor([&] {
            HWND tip = Tip();
            return tip && ::IsWindowVisible(tip) && TipText(tip) == text;
        });
    }
    // Returns once the program has handled all input that came before.
    static bool Settled(HWND window) {
        DWORD_PTR result = 0;
        return ::SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, kit::kTimeoutMs, &result) != 0;
    }
    bool CaptureGone() { return kit::TopLevelWindows(Process().Id(), TN_CAPTURE_WINDOW_CLASS).empty(); }
    std::vector<CMemoData> SavedMemos() { return kit::MemosIn(DataPath("Tacknote.tnd")); }

    std::unique_ptr<kit::CPatternWindow> pattern_;
};

TEST_F(CaptureTest, ADraggedRectangleBecomesAPictureMemoOfExactlyThosePixels) {
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND capture = StartCapture();
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(kit::WindowText(capture), "Capture");
    EXPECT_TRUE(::GetWindowLongA(capture, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(kit::WindowRectOf(capture),
              (CRect{0, 0, ::GetSystemMetrics(SM_CXVIRTUALSCREEN), ::GetSystemMetrics(SM_CYVIRTUALSCREEN)}));

    const POINT from{300, 320}, to{500, 470};
    ASSERT_TRUE(kit::DragWithMouse(from, to, 6));
    ASSERT_TRUE(kit::WaitForMemos(DataPath("Tacknote.tnd"), 1));
    EXPECT_TRUE(kit::WaitFor([&] { return CaptureGone(); }));

    const CMemoData memo = SavedMemos().at(0);
    EXPECT_TRUE(kit::IsNewMediaName(memo.imageFile, DataPath("PICT\\"), ".bmp")) << memo.imageFile;
    EXPECT_EQ(memo.sizeMode, 2);
    EXPECT_EQ(memo.text, "");

    const int width = 200, height = 150, stride = 600;
    const std::string bmp = kit::ReadFileBytes(memo.imageFile);
    ASSERT_EQ(bmp.size(), 14u + 40u + height * stride);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(Le32At(bmp, 10), 54u);  // the rows right after the header
    EXPECT_EQ(static_cast<int32_t>(Le32At(bmp, 18)), width);
    EXPECT_EQ(static_cast<int32_t>(Le32At(bmp, 22)), height);  // positive: bottom-up
    EXPECT_EQ(Le16At(bmp, 28), 24);
    EXPECT_EQ(Le32At(bmp, 30), 0u);  // BI_RGB
    int differing = 0;
    for (int row = 0; row < height; ++row) {
        const int y = from.y + height - 1 - row;
        for (int x = 0; x < width; ++x) {
            const size_t at = 54 + static_cast<size_t>(row) * stride + x * 3;
            const uint32_t rgb = static_cast<uint8_t>(bmp[at + 2]) << 16 | static_cast<uint8_t>(bmp[at + 1]) << 8 |
                                 static_cast<uint8_t>(bmp[at]);
            if (rgb != kit::PatternRgb(from.x + x, y) && differing++ < 5)
                ADD_FAILURE() << "pixel at screen " << from.x + x << "," << y << " is " << std::hex << rgb;
        }
    }
    EXPECT_EQ(differing, 0);
    // The picture went through the clipboard, which holds it now.
    EXPECT_EQ(kit::BmpFileOf(kit::GetClipboardDib()), bmp);
}

TEST_F(CaptureTest, TheTipFollowsTheDragAndASmallRectangleIsIgnored) {
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND capture = StartCapture();
    ASSERT_NE(capture, nullptr);
    HWND tip = Tip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(kit::WindowText(tip), "tipwnd");
    EXPECT_EQ(::GetWindow(tip, GW_OWNER), capture);
    EXPECT_FALSE(::IsWindowVisible(tip));
    // The capture holds the dialog-open flag: the trigger makes no memo.
    EXPECT_EQ(RunTrigger("/2"), 0);
    EXPECT_FALSE(kit::FileExists(DataPath("Tacknote.tnd")));

    const POINT anchor{300, 320};
    ASSERT_TRUE(kit::Xdotool("mousemove " + Point(anchor) + " mousedown 1 mousemove 400 400 mousemove 500 470"));
    ASSERT_TRUE(WaitForTip("200 x 150"));
    CRect r = kit::WindowRectOf(tip);
    EXPECT_EQ(r.left, 300);
    EXPECT_EQ(r.bottom, 320 - 5);  // above the rectangle

    // Upwards, the tip goes below the rectangle.
    ASSERT_TRUE(kit::Xdotool("mousemove 500 200"));
    ASSERT_TRUE(WaitForTip("200 x 120"));
    r = kit::WindowRectOf(tip);
    EXPECT_EQ(r.left, 300);
    EXPECT_EQ(r.top, 320 + 5);

    ASSERT_TRUE(kit::Xdotool("mousemove 305 520"));
    ASSERT_TRUE(WaitForTip("* 5 x 200"));
    ASSERT_TRUE(kit::Xdotool("mouseup 1"));
    // The release reaches the program through the display, a moment later.
    EXPECT_TRUE(kit::WaitFor("the tip to go", [&] { return !::IsWindowVisible(tip); }));
    ASSERT_TRUE(Settled(capture));
    EXPECT_TRUE(::IsWindowVisible(capture));  // ready for another try
    EXPECT_FALSE(kit::FileExists(DataPath("Tacknote.tnd")));
    EXPECT_EQ(kit::GetClipboardText(), "before the capture");

    // The next rectangle is taken.
    ASSERT_TRUE(kit::DragWithMouse(POINT{600, 500}, POINT{640, 530}, 3));
    ASSERT_TRUE(kit::WaitForMemos(DataPath("Tacknote.tnd"), 1));
    const std::string bmp = kit::ReadFileBytes(SavedMemos().at(0).imageFile);
    ASSERT_GE(bmp.size(), 26u);
    EXPECT_EQ(Le32At(bmp, 18), 40u);
    EXPECT_EQ(Le32At(bmp, 22), 30u);
}

TEST_F(CaptureTest, AClipboardThatCannotBeTakenIsToldAndNothingChanges) {
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND capture = StartCapture();
    ASSERT_NE(capture, nullptr);
    // Another program holds the clipboard open.
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ASSERT_TRUE(kit::DragWithMouse(POINT{300, 320}, POINT{500, 470}, 4));
    HWND box = kit::FindMessageBox(Process().Id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(kit::WindowText(box), "画面キャプチャー");
    EXPECT_EQ(kit::MessageBoxText(box), "クリップボードを開けません");
    EXPECT_FALSE(::IsWindowVisible(capture));  // out of the way of the message
    // The message takes a real click: the capture let go of the mouse.
    const CRect ok = kit::WindowRectOf(::GetDlgItem(box, IDOK));
    ASSERT_TRUE(
        kit::Xdotool("mousemove " + Point(POINT{(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2}) + " click 1"));
    EXPECT_TRUE(kit::WaitFor([&] { return !::IsWindow(box) && CaptureGone(); }));
    ::CloseClipboard();
    ASSERT_TRUE(Settled(MainWindow()));
    EXPECT_EQ(kit::GetClipboardText(), "before the capture");
    EXPECT_FALSE(kit::FileExists(DataPath("Tacknote.tnd")));
    EXPECT_TRUE(kit::FileNamesIn(DataPath("PICT\\")).empty());
}

TEST_F(CaptureTest, EscapeAndTheRightButtonEndItWithTheClipboardUnchanged) {
    struct Case {
        const char* what;
        const char* input;  // xdotool, once the capture shows
    };
    const Case cases[] = {
        {"Escape before a drag", "key Escape"},
        {"Escape while dragging", "mousemove 300 320 mousedown 1 mousemove 400 420 key Escape mouseup 1"},
        {"right button", "mousemove 300 320 click 3"},
        {"right button while dragging", "mousemove 300 320 mousedown 1 mousemove 400 420 click 3 mouseup 1"},
    };
    for (const Case& c : cases) {
        if (&c != cases) {
            // A fresh program and data folder for each case.
            ASSERT_NO_FATAL_FAILURE(TearDown());
            ASSERT_NO_FATAL_FAILURE(SetUp());
        }
        ASSERT_NO_FATAL_FAILURE(Start());
        HWND capture = StartCapture();
        ASSERT_NE(capture, nullptr) << c.what;
        ASSERT_TRUE(kit::Xdotool(c.input)) << c.what;
        ASSERT_TRUE(kit::WaitFor([&] { return CaptureGone(); })) << c.what;
        ASSERT_TRUE(Settled(MainWindow())) << c.what;
        EXPECT_EQ(kit::GetClipboardText(), "before the capture") << c.what;
        EXPECT_FALSE(::IsClipboardFormatAvailable(CF_DIB)) << c.what;
        EXPECT_FALSE(kit::FileExists(DataPath("Tacknote.tnd"))) << c.what;
        // The dialog-open flag is down again: the trigger makes a memo.
        EXPECT_EQ(RunTrigger("/2"), 0) << c.what;
        ASSERT_TRUE(kit::WaitForMemos(DataPath("Tacknote.tnd"), 1)) << c.what;
        EXPECT_EQ(SavedMemos().at(0).text, "before the capture") << c.what;
    }
}

}  // namespace
