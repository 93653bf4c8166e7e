#include "memowindow/memo_paint.h"

#include "base/int_math.h"
#include "memowindow/memo_text.h"
#include "memowindow/relayout.h"
#include "memowindow/text_layout.h"

namespace memo {

namespace {

const int32_t kIconSize = 16;
const ColorRef kPinFace = 0xC0C0C0;
const ColorRef kPinLight = 0xFFFFFF;
const ColorRef kPinShadow = 0x808080;
const ColorRef kActiveDotColor = 0x0000FF;

CRect RectAt(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    return CRect{ClampToInt32(left), ClampToInt32(top), ClampToInt32(right), ClampToInt32(bottom)};
}

// Inside the frame and the margins, less the icon and check-box columns.
CRect TextRect(const CMemoData& memo, const CRect& client) {
    const int64_t b = FrameWidth(memo.frameKind);
    CRect t = DeflatedClamped(client, b + memo.marginX, b + memo.marginY);
    if (!memo.voiceFile.empty() || !memo.linkFile.empty()) t.right = ClampToInt32(int64_t{t.right} - kIconColumnWidth);
    if (!memo.checkMarks.empty()) t.left = ClampToInt32(int64_t{t.left} + kCheckColumnWidth);
    return t;
}

}  // namespace

CPaintPlan PlanPaint(const CMemoData& memo, const CPaintState& state) {
    CPaintPlan plan;
    const CRect& c = state.client;
    const int64_t b = FrameWidth(memo.frameKind);
    const bool transparent = memo.transparent != 0;

    plan.skipCapture = state.skipCapture;
    if (transparent && !state.inMoveLoop) {
        plan.capture = !state.skipCapture;
        plan.skipCapture = false;
    }

    const CRect inside = DeflatedClamped(c, b, b);
    plan.picture = !memo.imageFile.empty() || transparent;
    plan.pictureRect = inside;

    plan.textRect = TextRect(memo, c);

    // The icon column hangs from the top right, inside the frame.
    const int64_t right = int64_t{c.right} - b;
    const int64_t x = right - 17;
    int64_t row = c.top + b + 1;
    if (!memo.voiceFile.empty()) {
        plan.voiceIcon = true;
        plan.voiceRect = RectAt(x, row, right - 1, row + kIconSize);
        row += 17;
    }
    if (!memo.linkFile.empty()) {
        plan.linkIcon = true;
        plan.linkRect = RectAt(x, row, right - 1, row + kIconSize);
    }

    plan.pinMark = memo.pinned != 0 && !transparent;
    const int64_t top = c.top + b;
    plan.pinRect = RectAt(right - 4, top + 1, right - 1, top + 4);

    plan.frameRect = c;
    plan.frameKind = memo.frameKind;
    plan.activeDot = state.focused;
    plan.dotBox = CRect{1, 1, 6, 6};

    plan.blinkPhase = state.blinkPhase;
    if (state.ringing) {
        plan.invert = state.blinkPhase;
        plan.blinkPhase = !state.blinkPhase;
    }
    plan.invertRect = inside;
    return plan;
}

void DrawPinMark(ICanvas& canvas, const CRect& r) {
    canvas.FillRect(r, kPinFace);
    DrawRing(canvas, r, kPinLight, kPinShadow);
}

std::string FittedCheckMarks(const ITextMeasure& measure, const CMemoData& memo, const std::string& shown,
                             const CRect& client) {
    if (memo.checkMarks.empty()) return memo.checkMarks;
    const CRect t = TextRect(memo, client);
    const CTextLayout layout = LayoutText(measure, shown, t, memo.lineSpacing);
    return PlanCheckRows(layout, t, memo.lineSpacing, measure.CharHeight(), memo.checkMarks).marks;
}

CCheckColumn PaintMemo(ICanvas& canvas, const CPaintPlan& plan, const CMemoData& memo, const std::string& shown,
                       const CSystemColors& sys) {
    if (plan.picture) canvas.DrawPicture(plan.pictureRect);
    // Drawn from a copy: the marks are the window's to fit, not the paint's.
    std::string marks = memo.checkMarks;
    const CCheckColumn checks =
        DrawMemoText(canvas, shown, memo.textColor, plan.textRect, memo.textEffect, memo.lineSpacing, &marks);
    if (plan.voiceIcon) canvas.DrawVoiceIcon(CPoint{plan.voiceRect.left, plan.voiceRect.top});
    if (plan.linkIcon) canvas.DrawLinkIcon(CPoint{plan.linkRect.left, plan.linkRect.top});
    if (plan.pinMark) DrawPinMark(canvas, plan.pinRect);
    DrawFrame(canvas, plan.frameRect, plan.frameKind, memo.backColor, sys);
    if (plan.activeDot) canvas.FillEllipse(plan.dotBox, kActiveDotColor);
    if (plan.invert) canvas.InvertRect(plan.invertRect);
    return checks;
}

}  // namespace memo
