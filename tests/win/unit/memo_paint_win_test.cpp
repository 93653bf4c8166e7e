// What a memo window puts on the screen: frames in their colours, the text
// effects, check boxes, icons, the pin mark, the active dot, the blink, the
// picture and the transparent background.
#include <algorithm>

#include "memo_window_test.h"
#include "memowindow/frames.h"
#include "pixels.h"
#include "resource.h"

namespace {

using kit::PlainMemo;

// Each test builds memo records, opens them as real memo windows, takes a screenshot with Capture
// and compares single pixels with colours worked out by hand. Coordinates in a shot count from the
// window's own top-left corner, so a 60 by 40 memo ends at pixel (59, 39). Loops that open one
// memo per case destroy it before the next, as the cases share one rectangle. The last test looks
// at window positions instead of pixels, which a message hook collects in two globals while the
// background is captured.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

// The pixels of a bitmap resource, top row first.
std::vector<COLORREF> BitmapPixels(HBITMAP bitmap, int width, int height) {
    kit::CPixelSurface surface(width, height, 0);
    surface.CopyFrom(bitmap);
    std::vector<COLORREF> out;
    // Rows go one after the other, so pixel (x, y) ends up at index y * width + x, which the
    // callers rely on.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.push_back(surface.At(x, y));
    return out;
}

// The smallest rectangle holding every pixel of the colour; empty when none.
CRect Bounds(const CShot& shot, COLORREF color) {
    // Starts inside out, so the first match sets all four sides. With no match left stays at the
    // shot's width and right at 0, which counts as empty.
    CRect r{shot.width, shot.height, 0, 0};
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (shot.At(x, y) == color) {
                r.left = std::min(r.left, x);
                r.top = std::min(r.top, y);
                // Right and bottom are exclusive, hence the + 1: a single pixel at (5, 7) gives
                // the rectangle (5, 7)-(6, 8).
                r.right = std::max(r.right, x + 1);
                r.bottom = std::max(r.bottom, y + 1);
            }
    return r.IsEmpty() ? CRect{} : r;
}

class MemoPaintTest : public CMemoWindowTest {
protected:
    // Opens a memo of 60 by 40 pixels without text, so that the sampled pixels show just frame and
    // background.
    CMemoWnd& FramedMemo(int kind, COLORREF back) {
        CMemoData record = PlainMemo(CRect{100, 100, 160, 140}, "");
        record.frameKind = kind;
        record.backColor = back;
        return AddMemo(record);
    }
};

TEST_F(MemoPaintTest, ABlackMemoWithFrameSixHasAGreyAndBlackOuterRing) {
    const CShot shot = Capture(FramedMemo(6, kBlack));
    EXPECT_EQ(shot.At(0, 0), RGB(0x7F, 0x7F, 0x7F));
    EXPECT_EQ(shot.At(30, 0), RGB(0x7F, 0x7F, 0x7F));
    EXPECT_EQ(shot.At(0, 20), RGB(0x7F, 0x7F, 0x7F));
    EXPECT_EQ(shot.At(59, 39), kBlack);
    EXPECT_EQ(shot.At(59, 0), kBlack) << "the top-right corner takes the bottom-right colour";
    EXPECT_EQ(shot.At(0, 39), kBlack) << "so does the bottom-left corner";
}

TEST_F(MemoPaintTest, EachFrameDrawsItsRingsInTheirColours) {
    const COLORREF back = RGB(0xE0, 0xC0, 0x80);
    const COLORREF hl = ::GetSysColor(COLOR_BTNHIGHLIGHT), lt = ::GetSysColor(COLOR_3DLIGHT),
                   sh = ::GetSysColor(COLOR_BTNSHADOW), dk = ::GetSysColor(COLOR_3DDKSHADOW);
    // Both derive from the background: plus lies halfway to white, (0xE0 + 0xFF) / 2 = 0xEF, and
    // minus is half the value, 0xE0 / 2 = 0x70.
    const COLORREF plus = RGB(0xEF, 0xDF, 0xBF), minus = RGB(0x70, 0x60, 0x40);
    struct {
        int kind;
        std::vector<std::pair<COLORREF, COLORREF>> rings;  // outside in: top-left, bottom-right
    } const cases[] = {
        {0, {{lt, dk}, {hl, sh}, {lt, lt}, {sh, hl}, {dk, lt}}},
        {2, {{hl, sh}, {sh, hl}}},
        {4, {{hl, dk}, {back, sh}}},
        {7, {{sh, hl}, {dk, lt}}},
        {9, {{minus, plus}}},
        {12, {{dk, dk}, {sh, sh}, {lt, lt}}},
        {17,
         {{plus, dk}, {hl, minus}, {plus, plus}, {plus, plus}, {plus, plus}, {plus, plus}, {minus, hl}, {dk, plus}}},
    };
    for (const auto& k : cases) {
        CMemoWnd& memo = FramedMemo(k.kind, back);
        const CShot shot = Capture(memo);
        const int w = shot.width, h = shot.height;
        // Ring i lies i pixels in from each edge. The samples sit at the middle of each side, away
        // from the corners where two colours meet.
        for (size_t i = 0; i < k.rings.size(); ++i) {
            const int d = static_cast<int>(i);
            EXPECT_EQ(shot.At(w / 2, d), k.rings[i].first) << "kind " << k.kind << " ring " << i << " top";
            EXPECT_EQ(shot.At(d, h / 2), k.rings[i].first) << "kind " << k.kind << " ring " << i << " left";
            EXPECT_EQ(shot.At(w - 1 - d, h / 2), k.rings[i].second) << "kind " << k.kind << " ring " << i << " right";
            EXPECT_EQ(shot.At(w / 2, h - 1 - d), k.rings[i].second) << "kind " << k.kind << " ring " << i;
        }
        // With as many rings as pixels of frame, this index is the first pixel past the frame: two
        // rings cover 0 and 1, so (2, 2) must be background.
        const int inside = static_cast<int>(k.rings.size());
        EXPECT_EQ(shot.At(inside, inside), back) << "kind " << k.kind << ": the background inside";
        EXPECT_EQ(memo::FrameWidth(k.kind), inside);
        memo.Destroy();
    }
}

TEST_F(MemoPaintTest, FramesElevenAndUnknownKindsLeaveTheBackground) {
    const COLORREF back = RGB(0x20, 0x90, 0x40);
    // Kind 11 is a kind without rings; 18, -1 and 1000 check that a number outside the known kinds
    // draws nothing, rather than failing.
    for (int kind : {11, 18, -1, 1000}) {
        CMemoWnd& memo = FramedMemo(kind, back);
        const CShot shot = Capture(memo);
        EXPECT_EQ(shot.At(0, 0), back) << kind;
        EXPECT_EQ(shot.At(59, 39), back) << kind;
        memo.Destroy();
    }
}

TEST_F(MemoPaintTest, FramesThirteenToFifteenHaveCornerSquares) {
    const COLORREF back = RGB(0xE0, 0xC0, 0x80);
    // The third colour is the background inverted channel by channel: 0xFF - 0xE0 = 0x1F, 0xFF -
    // 0xC0 = 0x3F, 0xFF - 0x80 = 0x7F.
    const COLORREF plus = RGB(0xEF, 0xDF, 0xBF), minus = RGB(0x70, 0x60, 0x40), inv = RGB(0x1F, 0x3F, 0x7F);
    struct {
        int kind;
        COLORREF fill, outline;
    } const cases[] = {{13, plus, minus}, {14, minus, plus}, {15, inv, ::GetSysColor(COLOR_3DDKSHADOW)}};
    for (const auto& k : cases) {
        CMemoWnd& memo = FramedMemo(k.kind, back);
        const CShot shot = Capture(memo);
        // The squares are 5 pixels wide, so the far ones start at 60 - 5 = 55 and 40 - 5 = 35.
        // Offset 2 is the middle of a square, offsets 0 and 4 are its outline.
        for (const POINT corner : {POINT{0, 0}, POINT{55, 0}, POINT{55, 35}, POINT{0, 35}}) {
            EXPECT_EQ(shot.At(corner.x + 2, corner.y + 2), k.fill) << "kind " << k.kind;
            EXPECT_EQ(shot.At(corner.x, corner.y + 2), k.outline) << "kind " << k.kind;
            EXPECT_EQ(shot.At(corner.x + 4, corner.y + 4), k.outline) << "kind " << k.kind;
        }
        // x = 30 lies on the top edge between the two corner squares, where the ring itself shows.
        EXPECT_EQ(shot.At(30, 0), ::GetSysColor(COLOR_BACKGROUND)) << "the outer ring is the desktop colour";
        memo.Destroy();
    }
}

TEST_F(MemoPaintTest, RaisedAndSunkenTextPutTheShadowOnePixelApart) {
    // The same effect number shifts the opposite way on a dark background: effect 1 puts black
    // text one pixel right of and below its shadow, but white text one pixel left of and above it.
    struct {
        COLORREF text, back;
        int effect;
        COLORREF shadow;
        int textShift;  // where the text is relative to its shadow
    } const cases[] = {
        {kBlack, kWhite, 1, RGB(0xDF, 0xDF, 0xDF), +1},
        {kBlack, kWhite, 2, RGB(0xDF, 0xDF, 0xDF), -1},
        {kWhite, RGB(0x30, 0x30, 0x30), 1, kBlack, -1},
        {kWhite, RGB(0x30, 0x30, 0x30), 2, kBlack, +1},
    };
    for (const auto& k : cases) {
        CMemoData record = PlainMemo(CRect{100, 100, 220, 140}, "HELLO");
        record.textColor = k.text;
        record.backColor = k.back;
        record.textEffect = k.effect;
        record.marginX = record.marginY = 4;
        CMemoWnd& memo = AddMemo(record);
        const CShot shot = Capture(memo);
        // Bounds matches exact colours, so text and shadow are measured apart although they
        // overlap; the difference of their corners is the shift.
        const CRect text = Bounds(shot, k.text);
        const CRect shadow = Bounds(shot, k.shadow);
        ASSERT_FALSE(text.IsEmpty());
        ASSERT_FALSE(shadow.IsEmpty());
        EXPECT_EQ(text.left - shadow.left, k.textShift) << "effect " << k.effect;
        EXPECT_EQ(text.top - shadow.top, k.textShift) << "effect " << k.effect;
        // Whichever of the two reaches further left must respect the margin of 4; up to 2 pixels
        // more are allowed for the blank space before the first letter.
        EXPECT_GE(std::min(text.left, shadow.left), 4) << "inside the margin";
        EXPECT_LE(std::min(text.left, shadow.left), 6) << "at the margin";
        memo.Destroy();
    }
}

TEST_F(MemoPaintTest, PlainTextHasNoShadow) {
    CMemoData record = PlainMemo(CRect{100, 100, 220, 140}, "HELLO");
    CMemoWnd& memo = AddMemo(record);
    const CShot shot = Capture(memo);
    EXPECT_FALSE(Bounds(shot, kBlack).IsEmpty());
    // Every pixel has to be pure text or background colour, which rules out a shadow and blended
    // letter edges alike.
    for (COLORREF c : shot.pixels) ASSERT_TRUE(c == kBlack || c == kWhite) << std::hex << c;
}

TEST_F(MemoPaintTest, CheckBoxesGoInFrontOfTheLinesAndTheMarksFollowTheRows) {
    CMemoData record = PlainMemo(CRect{100, 100, 220, 190}, "one\r\ntwo\r\nthree");
    record.checkMarks = "2";
    record.lineSpacing = 4;
    record.marginX = 3;
    record.marginY = 2;
    CMemoWnd& memo = AddMemo(record);
    // Three lines need three marks, so the single "2" is filled up with "1". A "2" is a checked
    // box and a "1" an empty one, as the drawn rows below confirm.
    EXPECT_EQ(memo.Data().checkMarks, "211");
    const memo::CCheckColumn& column = memo.CheckColumn();
    TEXTMETRICA tm{};
    HDC dc = ::GetDC(nullptr);
    // The metrics are those of the font selected in the DC, so the memo's font goes in first.
    HGDIOBJ old = ::SelectObject(dc, memo.Font());
    ::GetTextMetricsA(dc, &tm);
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    EXPECT_EQ(column.rows, 3);
    EXPECT_EQ(column.rowHeight, 4 + tm.tmHeight);
    // The column starts at the left margin of 3, and the 12 pixel box is centred in the text
    // height: a height of 16 would give y = 2 + (16 - 12) / 2 = 4.
    EXPECT_EQ(column.origin, (CPoint{3 + 16 - 16, 2 + (tm.tmHeight - 12) / 2}));

    const std::vector<COLORREF> on = BitmapPixels(Host().Bitmaps().checkOn.Get(), 13, 13);
    const std::vector<COLORREF> off = BitmapPixels(Host().Bitmaps().checkOff.Get(), 13, 13);
    // If both pictures were equal, the comparison below could not tell a checked box from an empty
    // one.
    ASSERT_NE(on, off);
    const CShot shot = Capture(memo);
    for (int row = 0; row < 3; ++row) {
        const std::vector<COLORREF>& box = row == 0 ? on : off;
        int differing = 0;
        // The bitmaps are 13 pixels wide but the box on screen is compared over 12 by 12, so the
        // index still steps by 13 for each row.
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                if (shot.At(column.origin.x + x, column.origin.y + row * column.rowHeight + y) != box[y * 13 + x])
                    ++differing;
        EXPECT_EQ(differing, 0) << "row " << row;
    }
}

TEST_F(MemoPaintTest, TheIconColumnHoldsTheVoiceAndTheLinkIconsOneBelowTheOther) {
    CMemoData record = PlainMemo(CRect{100, 100, 200, 160}, "icons");
    record.frameKind = 1;  // three rings
    record.voiceFile = "%EXEDIR%SOUND\\ms000001.wav";
    record.linkFile = "C:\\windows\\notepad.exe";
    CMemoWnd& memo = AddMemo(record);
    // Counted from the right edge: 3 rings, one free pixel and the 16 pixel icon put it at x = 80.
    // Downwards the first icon starts at 3 + 1 = 4 and ends at 20, and after a gap of one the
    // second starts at 21.
    const int x = 100 - 3 - 17;
    EXPECT_EQ(memo.VoiceIconRect(), (CRect{x, 4, 100 - 3 - 1, 20}));
    EXPECT_EQ(memo.LinkIconRect(), (CRect{x, 21, 100 - 3 - 1, 37}));

    const std::vector<COLORREF> voice = BitmapPixels(Host().Bitmaps().voice.Get(), 16, 16);
    const CShot shot = Capture(memo);
    int drawn = 0, kept = 0, wrong = 0;
    for (int y = 0; y < 16; ++y)
        for (int x2 = 0; x2 < 16; ++x2) {
            const COLORREF want = voice[y * 16 + x2];
            const COLORREF got = shot.At(x + x2, 4 + y);
            // The picture's top-left pixel stands for its background colour. Pixels of that colour
            // must show the white memo, the others must arrive unchanged.
            if (want == voice[0])
                got == kWhite ? ++kept : ++wrong;  // the picture's background colour lets the memo show
            else
                got == want ? ++drawn : ++wrong;
        }
    EXPECT_EQ(wrong, 0);
    // Both counts must be above zero, or a picture of a single colour would pass without proving
    // anything.
    EXPECT_GT(drawn, 0);
    EXPECT_GT(kept, 0);
    int linkPixels = 0;
    // The associated icon depends on the machine, so it is enough that some pixel is not white.
    for (int y = 21; y < 37; ++y)
        for (int x2 = x; x2 < x + 16; ++x2) linkPixels += shot.At(x2, y) != kWhite;
    EXPECT_GT(linkPixels, 0) << "the associated file's icon is drawn";
}

TEST_F(MemoPaintTest, APinnedMemoShowsThePinMarkUnlessTransparent) {
    CMemoData record = PlainMemo(CRect{100, 100, 160, 140}, "");
    record.pinned = 1;
    record.frameKind = 5;  // one ring
    CMemoWnd& memo = AddMemo(record);
    const CShot shot = Capture(memo);
    // The square (55, 2)-(58, 5): grey face, white top-left, dark bottom-right.
    EXPECT_EQ(shot.At(56, 3), RGB(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(shot.At(55, 2), kWhite);
    EXPECT_EQ(shot.At(55, 3), kWhite);
    EXPECT_EQ(shot.At(57, 4), RGB(0x80, 0x80, 0x80));
    // (57, 2) belongs to both the top row and the right column; the dark edge wins there.
    EXPECT_EQ(shot.At(57, 2), RGB(0x80, 0x80, 0x80));

    CMemoData under = PlainMemo(CRect{300, 300, 400, 400}, "");
    under.backColor = RGB(0x10, 0x80, 0x30);
    AddMemo(under);
    CMemoData transparent = record;
    // This memo lies wholly over the green one, so where the mark would be its pixel (56, 3) has
    // to show the green.
    transparent.windowRect = CRect{320, 320, 380, 360};
    transparent.transparent = 1;
    const CShot clear = Capture(AddMemo(transparent));
    EXPECT_EQ(clear.At(56, 3), under.backColor);
}

TEST_F(MemoPaintTest, TheForegroundMemoShowsTheActiveDot) {
    CMemoWnd& first = AddMemo(PlainMemo(CRect{100, 100, 160, 140}, ""));
    CMemoWnd& second = AddMemo(PlainMemo(CRect{200, 100, 260, 140}, ""));
    ::SetForegroundWindow(first.Handle());
    Pump();
    // Windows may refuse to change the foreground window, and then the dot checks below would mean
    // nothing, so the test stops here.
    ASSERT_EQ(::GetForegroundWindow(), first.Handle());
    EXPECT_EQ(Capture(first).At(3, 3), RGB(255, 0, 0));
    EXPECT_EQ(Capture(second).At(3, 3), kWhite);
    ::SetForegroundWindow(second.Handle());
    Pump();
    EXPECT_EQ(Capture(first).At(3, 3), kWhite) << "the dot follows the focus";
    EXPECT_EQ(Capture(second).At(3, 3), RGB(255, 0, 0));
}

TEST_F(MemoPaintTest, ARingingMemoInvertsItsInsideOnEverySecondPaint) {
    CMemoData record = PlainMemo(CRect{100, 100, 160, 140}, "");
    record.backColor = RGB(0x20, 0x40, 0x60);
    record.frameKind = 5;
    CMemoWnd& memo = AddMemo(record);
    memo.SetRinging(true);
    // Each channel of the background subtracted from 0xFF: 0x20 becomes 0xDF, 0x40 becomes 0xBF,
    // 0x60 becomes 0x9F.
    const COLORREF inverted = RGB(0xDF, 0xBF, 0x9F);
    std::vector<COLORREF> inside, frame;
    for (int tick = 0; tick < 4; ++tick) {
        // Each refresh tick of a ringing memo repaints it.
        memo.RefreshTick();
        ::UpdateWindow(memo.Handle());
        const CShot shot = Capture(memo);
        // The centre of the memo for the blink, and next to it a pixel of the one-pixel frame on
        // the left edge.
        inside.push_back(shot.At(30, 20));
        frame.push_back(shot.At(0, 20));
    }
    EXPECT_EQ(inside, (std::vector<COLORREF>{record.backColor, inverted, record.backColor, inverted}));
    EXPECT_EQ(frame[0], frame[1]) << "the frame does not blink";
    // The fourth tick left the memo inverted, so the check after this proves that stopping brings
    // the plain colour back.
    memo.SetRinging(false);
    ::UpdateWindow(memo.Handle());
    EXPECT_EQ(Capture(memo).At(30, 20), record.backColor);
    memo.RefreshTick();
    ::UpdateWindow(memo.Handle());
    EXPECT_EQ(Capture(memo).At(30, 20), record.backColor) << "no blink once the ringing stops";
}

TEST_F(MemoPaintTest, APictureIsStretchedInsideTheFrame) {
    PutFile("PICT\\ms000001.bmp",
            kit::BmpFile(4, 2, [](int x, int) { return x < 2 ? RGB(255, 0, 0) : RGB(0, 0, 255); }));
    // 82 by 42 less one ring on each side leaves 80 by 40, so the 4 by 2 picture grows 20 times
    // and red turns to blue at x = 1 + 40 = 41. The samples at 38 and 43 keep clear of that
    // border.
    CMemoData record = PlainMemo(CRect{100, 100, 182, 142}, "");
    record.frameKind = 5;  // one ring
    record.imageFile = "%EXEDIR%PICT\\ms000001.bmp";
    CMemoWnd& memo = AddMemo(record);
    const CShot shot = Capture(memo);
    EXPECT_EQ(shot.At(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(shot.At(38, 20), RGB(255, 0, 0));
    EXPECT_EQ(shot.At(43, 20), RGB(0, 0, 255));
    EXPECT_EQ(shot.At(80, 40), RGB(0, 0, 255));
    EXPECT_NE(shot.At(0, 20), RGB(255, 0, 0)) << "the frame is drawn over it";
}

TEST_F(MemoPaintTest, ATransparentMemoShowsTheMemoUnderItAndFollowsItsChanges) {
    CMemoData under = PlainMemo(CRect{100, 100, 300, 200}, "");
    under.backColor = RGB(0x33, 0x66, 0xCC);
    CMemoWnd& below = AddMemo(under);
    CMemoData clear = PlainMemo(CRect{150, 120, 230, 170}, "");
    clear.transparent = 1;
    clear.frameKind = 1;
    CMemoWnd& memo = AddMemo(clear);
    EXPECT_EQ(Capture(memo).At(40, 25), under.backColor);
    // The window is 80 by 50 and frame 1 takes three pixels on each side, which leaves 74 by 44.
    EXPECT_EQ(memo.PictureSize(), (memo::CExtent{80 - 6, 50 - 6})) << "the inside of the frame";

    // The data is changed directly, so the brush has to be rebuilt and the lower memo repainted
    // before the upper one lays itself out again; otherwise there would be no new colour to pick
    // up.
    below.Data().backColor = RGB(0xCC, 0x33, 0x11);
    below.RebuildBrushAndFont();
    Repaint(below);
    memo.Relayout(true);
    Pump();
    EXPECT_EQ(Capture(memo).At(40, 25), RGB(0xCC, 0x33, 0x11));
    EXPECT_EQ(memo.WindowRect(), (CRect{150, 120, 230, 170})) << "back in its place";
}

// Every position the hooked window takes, in order.
std::vector<POINT> g_positions;
// A hook procedure gets no context argument, so the window to watch and the positions found pass
// through globals.
HWND g_watched = nullptr;

LRESULT CALLBACK WatchPositions(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    // The hook sees the sent messages of every window on the thread. The code is tested first,
    // because the structure may be read for HC_ACTION alone.
    if (code == HC_ACTION && call->hwnd == g_watched && call->message == WM_WINDOWPOSCHANGED) {
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(call->lParam);
        // With SWP_NOMOVE set, x and y do not describe a move, so changes of size or order alone
        // are left out.
        if (!(pos->flags & SWP_NOMOVE)) g_positions.push_back(POINT{pos->x, pos->y});
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(MemoPaintTest, TheSnapshotParksTheMemoBeyondEveryMonitorAndRestoresTheMoveState) {
    Settings().insideDTP = 1;
    CMemoData clear = PlainMemo(CRect{150, 120, 230, 170}, "");
    clear.transparent = 1;
    CMemoWnd& memo = AddMemo(clear);
    // Cleared after AddMemo, so that positions taken while the memo was being opened do not count.
    g_positions.clear();
    g_watched = memo.Handle();
    // Hooks this thread alone, which is why no module handle is needed. It stays in place just for
    // the one capture.
    HHOOK hook = ::SetWindowsHookExA(WH_CALLWNDPROCRET, WatchPositions, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    memo.CaptureBackground();
    ::UnhookWindowsHookEx(hook);
    const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN), top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    ASSERT_EQ(g_positions.size(), 2u);
    // Parked by its own size, 80 by 50, up and left of the virtual screen's corner: with that
    // corner at (0, 0) the memo sits at (-80, -50) and no pixel of it is on a monitor.
    EXPECT_EQ(g_positions[0].x, left - 80);
    EXPECT_EQ(g_positions[0].y, top - 50);
    EXPECT_EQ(g_positions[1].x, 150) << "and back";
    EXPECT_EQ(g_positions[1].y, 120);

    // Taken in the middle of a move, the move goes on: no shift into the
    // desktop until it ends.
    ::SendMessageA(memo.Handle(), WM_ENTERSIZEMOVE, 0, 0);
    // The capture moves the window itself, yet it must leave the state of the user's move as it
    // was; if it ended that state, the next MoveTo would be pushed back inside.
    memo.CaptureBackground();
    memo.MoveTo(CPoint{-40, -30});
    EXPECT_EQ(memo.WindowRect().left, -40);
    ::SendMessageA(memo.Handle(), WM_EXITSIZEMOVE, 0, 0);
    EXPECT_EQ(memo.WindowRect().left, -40) << "nor does the end of the move";
    // Outside a move the program's own moves are kept inside again.
    memo.MoveTo(CPoint{-20, -10});
    // With insideDTP on, both negative coordinates are brought back to 0 and the size of 80 by 50
    // is kept.
    EXPECT_EQ(memo.WindowRect(), (CRect{0, 0, 80, 50}));
}

}  // namespace
