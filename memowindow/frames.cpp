/*
 * Draws memo frames from a table of rings, each naming tones rather than colours. DrawFrame looks
 * up the kind, lets ToneColor turn the tones into colours from the system set and the memo's
 * background, and paints the rings from the edge inwards with DrawRing. Some kinds then get four
 * corner squares on top. FrameWidth reads the same table, so the room kept free for a frame
 * matches what is drawn.
 */
#include "memowindow/frames.h"

#include <algorithm>

#include "records/memo_record.h"

namespace memo {

namespace {

// The colours a ring or a square takes: the system's 3-D colours, the
// desktop's, and the memo's background as it is, lightened, darkened or
// inverted.
enum class ETone : uint8_t { highlight, light, shadow, darkShadow, desktop, back, backPlus, backMinus, inverse };

// Short names, so that the table of frames below reads as rows of rings.
constexpr ETone HL = ETone::highlight;
constexpr ETone LT = ETone::light;
constexpr ETone SH = ETone::shadow;
constexpr ETone DK = ETone::darkShadow;
constexpr ETone DESK = ETone::desktop;
constexpr ETone BG = ETone::back;
constexpr ETone BGP = ETone::backPlus;
constexpr ETone BGM = ETone::backMinus;
constexpr ETone INV = ETone::inverse;

struct CRingTones {
    ETone topLeft, bottomRight;
};

// width says how many entries of rings are used, so it must not exceed the array's eight. The
// entries after it are never read. The square tones matter only when cornerSquares is set.
struct CFrameKind {
    int32_t width;
    CRingTones rings[8];
    bool cornerSquares;
    ETone squareFill, squareOutline;
};

// Rings from the outside in.
constexpr CFrameKind kFrames[] = {
    {5, {{LT, DK}, {HL, SH}, {LT, LT}, {SH, HL}, {DK, LT}}, false, BG, BG},
    {3, {{HL, SH}, {LT, LT}, {SH, HL}}, false, BG, BG},
    {2, {{HL, SH}, {SH, HL}}, false, BG, BG},
    {4, {{LT, DK}, {HL, SH}, {LT, LT}, {LT, LT}}, false, BG, BG},
    {2, {{HL, DK}, {BG, SH}}, false, BG, BG},
    {1, {{LT, DK}}, false, BG, BG},
    {2, {{BGP, BGM}, {BG, BG}}, false, BG, BG},
    {2, {{SH, HL}, {DK, LT}}, false, BG, BG},
    {1, {{DK, LT}}, false, BG, BG},
    {1, {{BGM, BGP}}, false, BG, BG},
    {1, {{DK, DK}}, false, BG, BG},
    {0, {}, false, BG, BG},
    {3, {{DK, DK}, {SH, SH}, {LT, LT}}, false, BG, BG},
    {4, {{DESK, DESK}, {BGM, BGM}, {BGP, BGP}, {BGM, BGM}}, true, BGP, BGM},
    {4, {{DESK, DESK}, {BGP, BGP}, {BGM, BGM}, {BGP, BGP}}, true, BGM, BGP},
    {4, {{DESK, DESK}, {DK, DK}, {INV, INV}, {DK, DK}}, true, INV, DK},
    {8, {{LT, DK}, {HL, SH}, {LT, LT}, {LT, LT}, {LT, LT}, {LT, LT}, {SH, HL}, {DK, LT}}, false, BG, BG},
    {8, {{BGP, DK}, {HL, BGM}, {BGP, BGP}, {BGP, BGP}, {BGP, BGP}, {BGP, BGP}, {BGM, HL}, {DK, BGP}}, false, BG, BG},
};

// A frame kind is the index of its row in the table, so moving or inserting rows changes what an
// existing kind draws. The count follows the table and bounds each lookup.
const int32_t kFrameKinds = static_cast<int32_t>(sizeof kFrames / sizeof kFrames[0]);
static_assert(kFrames[frame_kind::kNone].width == 0, "the kind without a frame draws no ring");
// Side of a corner square before scaling. The kinds with squares have four rings, so a square
// reaches one pixel further in than they do at 100 %.
const int32_t kSquare = 5;

ColorRef ToneColor(ETone t, ColorRef back, const CSystemColors& sys) {
    switch (t) {
        case ETone::highlight:
            return sys.highlight;
        case ETone::light:
            return sys.light;
        case ETone::shadow:
            return sys.shadow;
        case ETone::darkShadow:
            return sys.darkShadow;
        case ETone::desktop:
            return sys.desktop;
        case ETone::back:
            return back;
        case ETone::backPlus:
            return Lightened(back);
        case ETone::backMinus:
            return Darkened(back);
        case ETone::inverse:
            return Inverted(back);
    }
    return back;
}

template <typename F>
ColorRef MapChannels(ColorRef c, F f) {
    return Rgb(f(RedOf(c)), f(GreenOf(c)), f(BlueOf(c)));
}

void FillIfNotEmpty(ICanvas& canvas, const CRect& r, ColorRef color) {
    if (!r.IsEmpty()) canvas.FillRect(r, color);
}

}  // namespace

// Goes half the way to white, rounding down: 0 becomes 127, 192 becomes 223 and 255 stays.
ColorRef Lightened(ColorRef c) {
    return MapChannels(c, [](int v) { return std::min(255, v + (255 - v) / 2); });
}

ColorRef Darkened(ColorRef c) {
    return MapChannels(c, [](int v) { return v / 2; });
}

ColorRef Inverted(ColorRef c) {
    return MapChannels(c, [](int v) { return 255 - v; });
}

int32_t FrameWidth(int32_t kind) {
    return kind >= 0 && kind < kFrameKinds ? kFrames[kind].width : 0;
}

// Scales the whole width instead of adding up scaled rings. The last ring in DrawFrame ends at the
// same ToDevice(width), so rounding cannot open a gap between the frame and what lies inside it.
int32_t FrameWidth(int32_t kind, const CDisplayScale& scale) {
    return scale.ToDevice(FrameWidth(kind));
}

void DrawRing(ICanvas& canvas, const CRect& r, ColorRef topLeft, ColorRef bottomRight) {
    if (r.IsEmpty()) return;
    // The top and left strips stop one pixel short, which leaves the top-right and bottom-left
    // corners to the other colour. In a 1 x 1 rectangle both strips are empty and the single pixel
    // takes bottomRight, hence the check for empty strips.
    FillIfNotEmpty(canvas, CRect{r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    FillIfNotEmpty(canvas, CRect{r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
    FillIfNotEmpty(canvas, CRect{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    FillIfNotEmpty(canvas, CRect{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
}

void DrawFrame(ICanvas& canvas, const CRect& r, int32_t kind, ColorRef backColor, const CSystemColors& sys,
               const CDisplayScale& scale) {
    if (kind < 0 || kind >= kFrameKinds) return;
    const CFrameKind& frame = kFrames[kind];
    // Ring i of the stored frame covers the pixels from ToDevice(i) to
    // ToDevice(i + 1) in from the edge: one pixel at 100 %, one or two at
    // 150 %, two at 200 %.
    for (int32_t i = 0; i < frame.width; ++i) {
        const CRingTones& ring = frame.rings[i];
        const ColorRef topLeft = ToneColor(ring.topLeft, backColor, sys);
        const ColorRef bottomRight = ToneColor(ring.bottomRight, backColor, sys);
        for (int32_t p = scale.ToDevice(i); p < scale.ToDevice(i + 1); ++p)
            DrawRing(canvas, r.Deflated(p, p), topLeft, bottomRight);
    }
    // The squares come after the rings because they cover the ring corners, the outermost
    // desktop-coloured ring included.
    if (!frame.cornerSquares) return;
    const ColorRef fill = ToneColor(frame.squareFill, backColor, sys);
    const ColorRef outline = ToneColor(frame.squareOutline, backColor, sys);
    const int32_t side = scale.ToDevice(kSquare);
    const int32_t edge = scale.ToDevice(1);
    const CRect squares[] = {
        {r.left, r.top, r.left + side, r.top + side},
        {r.right - side, r.top, r.right, r.top + side},
        {r.right - side, r.bottom - side, r.right, r.bottom},
        {r.left, r.bottom - side, r.left + side, r.bottom},
    };
    for (const CRect& square : squares) {
        // The fill covers the whole square, so the outline has to follow it.
        FillIfNotEmpty(canvas, square, fill);
        for (int32_t p = 0; p < edge; ++p) DrawRing(canvas, square.Deflated(p, p), outline, outline);
    }
}

}  // namespace memo
