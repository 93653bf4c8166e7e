// How a pure-colour swatch of the colour page is drawn, as a list of
// rectangle fills in the colours of the moment: the colour inside, the
// raised mark of the current swatch, and the focus ring.
#pragma once

#include <vector>

#include "base/display_scale.h"
#include "base/geometry.h"

namespace color_page {

enum class ESwatchTone {
    color,      // the swatch's own colour
    highlight,  // COLOR_BTNHIGHLIGHT
    shadow,     // COLOR_BTNSHADOW
    face,       // COLOR_BTNFACE
    frame,      // COLOR_WINDOWFRAME
};

struct CSwatchFill {
    CRect r;
    ESwatchTone tone;
    bool operator==(const CSwatchFill& o) const { return r == o.r && tone == o.tone; }
};

// The whole swatch in button rectangle b: the colour 2 pixels in (3 with
// the raised mark of the current swatch), then the focus ring.
// At another scale each of those pixels is the width of one pixel at 100 %
// on the display.
std::vector<CSwatchFill> PaintSwatch(const CRect& b, bool current, bool focused,
                                     const CDisplayScale& scale = CDisplayScale());

// Only the focus ring along the 2-pixel border of b: a focused swatch gets
// a dark border two pixels wide, an unfocused one a one-pixel dark border
// with cut corners inside a face-coloured ring.
std::vector<CSwatchFill> PaintSwatchFocus(const CRect& b, bool focused, const CDisplayScale& scale = CDisplayScale());

}  // namespace color_page
