// Memo text drawing: the raised and sunken lettering and the check-box
// column, shared by the memo windows and the property-page previews.
#pragma once

#include <cstdint>
#include <string>

#include "base/display_scale.h"
#include "base/geometry.h"
#include "memowindow/canvas.h"
#include "memowindow/check_rows.h"

namespace memo {

// Where the shadow and the text go for a text effect (0 plain, 1 raised,
// anything else sunken), as offsets added to x and y alike.
struct CTextEffect {
    bool shadow = false;
    ColorRef shadowColor = 0;
    int32_t shadowOffset = 0;
    int32_t textOffset = 0;
};

CTextEffect TextEffectFor(ColorRef textColor, int32_t effect);

// Draws text into t in the font the caller selected. When marks is given and
// not empty it draws the check-box column left of t and updates marks; the
// returned column (rows 0 without one) is what clicks are mapped with.
// The spacing and t are on the display of scale, which sizes the effect's
// offsets and the check boxes.
CCheckColumn DrawMemoText(ICanvas& canvas, const std::string& text, ColorRef textColor, const CRect& t, int32_t effect,
                          int32_t spacing, std::string* marks, const CDisplayScale& scale = CDisplayScale());

}  // namespace memo
