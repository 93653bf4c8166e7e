// The brush and font a memo draws with, taken from the drawing objects the
// memos share for its background colour and its font.
#pragma once

#include <windows.h>

#include "memowindow/win/drawing_objects.h"
#include "records/memo_record.h"

class CMemoLook {
public:
    // Taken again for backColor and font.
    void Take(CDrawingObjects& objects, const CMemoData& record);
    HBRUSH Brush() const { return brush_.Get(); }
    HFONT Font() const { return font_.Get(); }

private:
    CDrawingObjects::CBrushRef brush_;  // shared with the memos of its colour
    CDrawingObjects::CFontRef font_;    // and of its font
};
