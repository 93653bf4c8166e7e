// The preview of the property pages: the working state drawn as a memo in
// the lower two fifths of a page, with the memo windows' own frame and text
// drawing.
#pragma once

#include "base/geometry.h"
#include "dialogs/property_state.h"
#include "memowindow/canvas.h"
#include "memowindow/frames.h"

// The filled rectangle in a page's client area: from three fifths of its
// height down, 8 pixels in from every side.
CRect PreviewBox(const CRect& client);
// Where the text goes inside box: within the frame's rings and the margins.
CRect PreviewTextRect(const CRect& box, int32_t frameKind, int32_t marginX, int32_t marginY);

// Fill, frame and the sample text without check boxes, in the font the
// canvas has selected.
void DrawPreview(memo::ICanvas& canvas, const CRect& client, const CPropertyState& state,
                 const memo::CSystemColors& sys);
