// The brush and font a memo draws with, taken from the drawing objects the
// memos share for its background colour and its font at the display's
// scale (the record's font is the font at 100 %).
#pragma once

#include <windows.h>

#include "base/display_scale.h"
#include "memowindow/win/drawing_objects.h"
#include "records/memo_record.h"

class CMemoLook {
public:
    // Taken again for backColor and font.
    void Take(CDrawingObjects& objects, const CMemoData& record, const CDisplayScale& scale);
    HBRUSH Brush() const { return brush_.Get(); }
    HFONT Font() const { return font_.Get(); }

private:
    CDrawingObjects::CBrushRef brush_;  // shared with the memos of its colour
    CDrawingObjects::CFontRef font_;    // and of its font
};
