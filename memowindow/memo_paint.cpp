/*
 * Plans and draws a memo window. PlanPaint turns the record and the window's state into rectangles
 * and flags without drawing, and PaintMemo carries the plan out in a fixed order in which later
 * layers cover earlier ones. The plan also hands back the capture flag and blink phase that hold
 * after the paint. FittedCheckMarks uses the same text rectangle as the plan, so the marks are
 * fitted to the area the text is drawn in.
 */
#include "memowindow/memo_paint.h"

#include "base/int_math.h"
#include "memowindow/memo_text.h"
#include "memowindow/relayout.h"
#include "memowindow/text_layout.h"

namespace memo {

namespace {

const int32_t kIconSize = 16;
const int32_t kPinSize = 3;
const int32_t kActiveDotSize = 5;
const ColorRef kPinFace = 0xC0C0C0;
const ColorRef kPinLight = 0xFFFFFF;
const ColorRef kPinShadow = 0x808080;
const ColorRef kActiveDotColor = 0x0000FF;

// Takes 64-bit edges so that sums of large margins and coordinates are clamped instead of
// overflowing.
CRect RectAt(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    return CRect{ClampToInt32(left), ClampToInt32(top), ClampToInt32(right), ClampToInt32(bottom)};
}

// Inside the frame and the margins, less the icon and check-box columns.
CRect TextRect(const CMemoData& memo, const CRect& client, const CDisplayScale& scale) {
    const int64_t b = FrameWidth(memo.frameKind, scale);
    CRect t = DeflatedClamped(client, b + scale.ToDevice(memo.marginX), b + scale.ToDevice(memo.marginY));
    // The two icons stand one above the other, so one column is taken off even when both are
    // present.
    if (!memo.voiceFile.empty() || !memo.linkFile.empty())
        t.right = ClampToInt32(int64_t{t.right} - scale.ToDevice(kIconColumnWidth));
    // PlanCheckRows subtracts the same width from the text's left edge: at 100 %, text moved from
    // 10 to 26 gets its boxes at 10.
    if (!memo.checkMarks.empty()) t.left = ClampToInt32(int64_t{t.left} + scale.ToDevice(kCheckColumnWidth));
    return t;
}

}  // namespace

CPaintPlan PlanPaint(const CMemoData& memo, const CPaintState& state) {
    CPaintPlan plan;
    const CRect& c = state.client;
    const CDisplayScale& scale = state.scale;
    plan.scale = scale;
    const int64_t b = FrameWidth(memo.frameKind, scale);
    const int64_t px = scale.ToDevice(1);
    const bool transparent = memo.transparent != 0;

    plan.skipCapture = state.skipCapture;
    // A skip request lasts for one paint of a transparent memo outside a move loop: that paint
    // takes no snapshot and clears the flag. In other paints the flag passes through unchanged.
    if (transparent && !state.inMoveLoop) {
        plan.capture = !state.skipCapture;
        plan.skipCapture = false;
    }

    const CRect inside = DeflatedClamped(c, b, b);
    // A transparent memo shows its captured background through the picture layer.
    plan.picture = !memo.imageFile.empty() || transparent;
    plan.pictureRect = inside;

    plan.textRect = TextRect(memo, c, scale);

    // The icon column hangs from the top right, inside the frame, a pixel
    // in from it and a pixel between the icons.
    const int64_t right = int64_t{c.right} - b;
    const int64_t icon = scale.ToDevice(kIconSize);
    // For a client 200 wide with a frame of 2 at 100 %, the icons span x 181 to 197, the first y 3
    // to 19 and the second 20 to 36. A link without a voice takes the first place.
    const int64_t x = right - px - icon;
    int64_t row = c.top + b + px;
    if (!memo.voiceFile.empty()) {
        plan.voiceIcon = true;
        plan.voiceRect = RectAt(x, row, right - px, row + icon);
        row += icon + px;
    }
    if (!memo.linkFile.empty()) {
        plan.linkIcon = true;
        plan.linkRect = RectAt(x, row, right - px, row + icon);
    }

    // The pin shares its corner with the first icon and is drawn later, so it lies on top.
    plan.pinMark = memo.pinned != 0 && !transparent;
    const int64_t top = c.top + b;
    const int64_t pin = scale.ToDevice(kPinSize);
    plan.pinRect = RectAt(right - px - pin, top + px, right - px, top + px + pin);

    plan.frameRect = c;
    plan.frameKind = memo.frameKind;
    plan.activeDot = state.focused;
    const int32_t dot = scale.ToDevice(kActiveDotSize);
    plan.dotBox = CRect{static_cast<int32_t>(px), static_cast<int32_t>(px), static_cast<int32_t>(px) + dot,
                        static_cast<int32_t>(px) + dot};

    plan.blinkPhase = state.blinkPhase;
    // This paint uses the current phase and returns the opposite one, so feeding the result into
    // the next paint makes the memo blink.
    if (state.ringing) {
        plan.invert = state.blinkPhase;
        plan.blinkPhase = !state.blinkPhase;
    }
    plan.invertRect = inside;
    return plan;
}

void DrawPinMark(ICanvas& canvas, const CRect& r, const CDisplayScale& scale) {
    canvas.FillRect(r, kPinFace);
    // At 100 % the ring covers all of the 3 x 3 mark but its centre, which keeps the face colour.
    for (int32_t p = 0; p < scale.ToDevice(1); ++p) DrawRing(canvas, r.Deflated(p, p), kPinLight, kPinShadow);
}

std::string FittedCheckMarks(const ITextMeasure& measure, const CMemoData& memo, const std::string& shown,
                             const CRect& client, const CDisplayScale& scale) {
    // Without this return, PlanCheckRows would make marks for the rows and so switch check boxes
    // on for a memo that has none.
    if (memo.checkMarks.empty()) return memo.checkMarks;
    const CRect t = TextRect(memo, client, scale);
    const int32_t spacing = scale.ToDevice(memo.lineSpacing);
    const CTextLayout layout = LayoutText(measure, shown, t, spacing);
    return PlanCheckRows(layout, t, spacing, measure.CharHeight(), memo.checkMarks, scale).marks;
}

CCheckColumn PaintMemo(ICanvas& canvas, const CPaintPlan& plan, const CMemoData& memo, const std::string& shown,
                       const CSystemColors& sys) {
    if (plan.picture) canvas.DrawPicture(plan.pictureRect);
    // Drawn from a copy: the marks are the window's to fit, not the paint's.
    std::string marks = memo.checkMarks;
    const CCheckColumn checks = DrawMemoText(canvas, shown, memo.textColor, plan.textRect, memo.textEffect,
                                             plan.scale.ToDevice(memo.lineSpacing), &marks, plan.scale);
    if (plan.voiceIcon) canvas.DrawVoiceIcon(CPoint{plan.voiceRect.left, plan.voiceRect.top});
    if (plan.linkIcon) canvas.DrawLinkIcon(CPoint{plan.linkRect.left, plan.linkRect.top});
    if (plan.pinMark) DrawPinMark(canvas, plan.pinRect, plan.scale);
    // The frame follows the text and icons, covering whatever strays into its rings; the dot then
    // lies over the frame.
    DrawFrame(canvas, plan.frameRect, plan.frameKind, memo.backColor, sys, plan.scale);
    if (plan.activeDot) canvas.FillEllipse(plan.dotBox, kActiveDotColor);
    // Inverting comes last so that it flips what has already been drawn inside the frame.
    if (plan.invert) canvas.InvertRect(plan.invertRect);
    return checks;
}

}  // namespace memo
