// The eighteen decorative memo frames: one-pixel rings from the outer edge
// inwards, each with a top-left and a bottom-right colour, taken from the
// system colours and the memo's background colour when the frame is drawn.
#pragma once

#include <cstdint>

#include "base/display_scale.h"
#include "base/geometry.h"
#include "memowindow/canvas.h"

namespace memo {

// The system colours the frames use; the Win32 layer fills this from
// GetSysColor when it draws.
struct CSystemColors {
    ColorRef highlight = 0;   // COLOR_BTNHIGHLIGHT
    ColorRef light = 0;       // COLOR_3DLIGHT
    ColorRef shadow = 0;      // COLOR_BTNSHADOW
    ColorRef darkShadow = 0;  // COLOR_3DDKSHADOW
    ColorRef desktop = 0;     // COLOR_BACKGROUND
};

ColorRef Lightened(ColorRef c);  // each channel v -> min(255, v + (255 - v) / 2)
ColorRef Darkened(ColorRef c);   // each channel v -> v / 2
ColorRef Inverted(ColorRef c);   // each channel v -> 255 - v

// Number of rings of a frame kind; 0 for frame_kind::kNone and for unknown
// kinds.
int32_t FrameWidth(int32_t kind);
// The frame's width on a display of scale: each ring is as wide as its
// place on the stored frame, scaled, so that the rings together are the
// stored width scaled.
int32_t FrameWidth(int32_t kind, const CDisplayScale& scale);

// One ring along the edges of r: top and left edges in topLeft, right and
// bottom edges (with the top-right and bottom-left corner pixels) in
// bottomRight.
void DrawRing(ICanvas& canvas, const CRect& r, ColorRef topLeft, ColorRef bottomRight);

void DrawFrame(ICanvas& canvas, const CRect& r, int32_t kind, ColorRef backColor, const CSystemColors& sys,
               const CDisplayScale& scale = CDisplayScale());

}  // namespace memo
