/*
 * Picks a memo's brush and font from its record; a changed colour, font or scale needs another
 * Take.
 */
#include "memowindow/win/memo_look.h"

#include "framework/log_font.h"

void CMemoLook::Take(CDrawingObjects& objects, const CMemoData& record, const CDisplayScale& scale) {
    brush_ = objects.Brush(record.backColor);
    font_ = objects.Font(ToLogFont(scale.ToDevice(record.font)));
}
