// The preview of the property pages: the working state drawn as a memo in
// the lower two fifths of a page, with the memo windows' own frame and text
// drawing.
#pragma once

#include "base/display_scale.h"
#include "base/geometry.h"
#include "dialogs/property_state.h"
#include "memowindow/canvas.h"
#include "memowindow/frames.h"

// The client area and what is drawn in it are on the display of scale;
// the state's lengths (frame, margins, spacing) are lengths at 100 %, as
// the memo's are, and the preview scales them as the memo window does.

// The filled rectangle in a page's client area: from three fifths of its
// height down, 8 pixels (at 100 %) in from every side.
CRect PreviewBox(const CRect& client, const CDisplayScale& scale = CDisplayScale());
// Where the text goes inside box: within the frame's rings and the margins.
CRect PreviewTextRect(const CRect& box, int32_t frameKind, int32_t marginX, int32_t marginY,
                      const CDisplayScale& scale = CDisplayScale());

// Fill, frame and the sample text without check boxes, in the font the
// canvas has selected (the state's font at scale).
void DrawPreview(memo::ICanvas& canvas, const CRect& client, const CPropertyState& state,
                 const memo::CSystemColors& sys, const CDisplayScale& scale = CDisplayScale());
