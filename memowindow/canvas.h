// What the memo drawing needs from a device context. The frame, text and
// paint logic is written once against these interfaces; the Win32 layer
// implements them with GDI for the memo windows and the property-page
// previews, and the native tests with a small pixel grid.
#pragma once

#include <cstdint>
#include <string>

#include "base/geometry.h"

namespace memo {

struct CExtent {
    int32_t cx = 0, cy = 0;
    bool operator==(const CExtent& o) const { return cx == o.cx && cy == o.cy; }
};

// Measures single lines in the font the caller has selected. Tabs are
// expanded and "&" is an ordinary character, as the drawing does.
class ITextMeasure {
public:
    virtual ~ITextMeasure() = default;
    virtual CExtent MeasureLine(const std::string& line) const = 0;
    // Character height of the selected font; 0 or less when unknown.
    virtual int32_t CharHeight() const = 0;
};

class ICanvas : public ITextMeasure {
public:
    virtual void FillRect(const CRect& r, ColorRef color) = 0;
    virtual void InvertRect(const CRect& r) = 0;
    // One line with its top-left at the top-left of cell, clipped to cell,
    // on a transparent background, tabs expanded, no prefix processing.
    virtual void DrawTextLine(const CRect& cell, const std::string& line, ColorRef color) = 0;
    // The top-left 12 x 12 pixels of the check-box bitmaps.
    virtual void DrawCheckBox(CPoint at, bool checked) = 0;
    // The memo's picture (or captured background) stretched into r.
    virtual void DrawPicture(const CRect& r) = 0;
    // 16 x 16 icons of the icon column.
    virtual void DrawVoiceIcon(CPoint at) = 0;
    virtual void DrawLinkIcon(CPoint at) = 0;
    // An ellipse in box, filled with fill and outlined with the default pen.
    virtual void FillEllipse(const CRect& box, ColorRef fill) = 0;
};

}  // namespace memo
