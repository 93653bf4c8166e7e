/*
 * Lays out and draws the preview from the outside in: PreviewBox picks the box, PreviewTextRect
 * the text area within it, and DrawPreview paints fill, frame and text in that order, since the
 * fill would cover the other two.
 */
#include "dialogs/property_preview.h"

#include "memowindow/memo_text.h"

namespace {
const int32_t kPreviewInset = 8;
}

CRect PreviewBox(const CRect& client) {
    CRect r = client;
    // The division rounds down first: a bottom of 203 gives 40 * 3 = 120.
    r.top = (r.bottom / 5) * 3;
    return r.Deflated(kPreviewInset, kPreviewInset);
}

CRect PreviewTextRect(const CRect& box, int32_t frameKind, int32_t marginX, int32_t marginY) {
    const int32_t rings = memo::FrameWidth(frameKind);
    return box.Deflated(rings + marginX, rings + marginY);
}

void DrawPreview(memo::ICanvas& canvas, const CRect& client, const CPropertyState& state,
                 const memo::CSystemColors& sys) {
    const CRect box = PreviewBox(client);
    canvas.FillRect(box, state.backColor);
    memo::DrawFrame(canvas, box, state.frameKind, state.backColor, sys);
    const CRect text = PreviewTextRect(box, state.frameKind, state.marginX, state.marginY);
    memo::DrawMemoText(canvas, state.sampleText, state.textColor, text, state.textEffect, state.lineSpacing, nullptr);
}
