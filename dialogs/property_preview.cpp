/*
 * Draws the sheet's working state as a small memo: the box is worked out first, filled and framed,
 * and the text rectangle is then cut from that same box.
 */
#include "dialogs/property_preview.h"

#include "memowindow/memo_text.h"

namespace {
const int32_t kPreviewInset = 8;
}

CRect PreviewBox(const CRect& client, const CDisplayScale& scale) {
    CRect r = client;
    // The division comes first and drops the remainder: a bottom of 203 gives 40 * 3 = 120. The
    // bottom stands for the height, so client has to start at 0.
    r.top = (r.bottom / 5) * 3;
    const int32_t inset = scale.ToDevice(kPreviewInset);
    return r.Deflated(inset, inset);
}

CRect PreviewTextRect(const CRect& box, int32_t frameKind, int32_t marginX, int32_t marginY,
                      const CDisplayScale& scale) {
    // FrameWidth has already been given the scale, so only the margins still go through ToDevice.
    const int32_t rings = memo::FrameWidth(frameKind, scale);
    return box.Deflated(rings + scale.ToDevice(marginX), rings + scale.ToDevice(marginY));
}

void DrawPreview(memo::ICanvas& canvas, const CRect& client, const CPropertyState& state,
                 const memo::CSystemColors& sys, const CDisplayScale& scale) {
    const CRect box = PreviewBox(client, scale);
    canvas.FillRect(box, state.backColor);
    memo::DrawFrame(canvas, box, state.frameKind, state.backColor, sys, scale);
    const CRect text = PreviewTextRect(box, state.frameKind, state.marginX, state.marginY, scale);
    memo::DrawMemoText(canvas, state.sampleText, state.textColor, text, state.textEffect,
                       scale.ToDevice(state.lineSpacing), nullptr, scale);
}
