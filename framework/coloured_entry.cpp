/*
 * Paints one owner-drawn list entry from the action and state bits of the draw request; a change
 * of selection alone repaints just the one-pixel frame.
 */
#include "framework/coloured_entry.h"

#include "framework/handles.h"

namespace {

// Each channel is taken from 255, so RGB(255, 255, 200) gives RGB(0, 0, 55).
COLORREF Inverse(COLORREF c) {
    return RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c));
}

void Outline(HDC dc, const RECT& r, COLORREF colour) {
    CBrushHandle brush(::CreateSolidBrush(colour));
    ::FrameRect(dc, &r, brush.Get());
}

}  // namespace

void DrawColouredEntry(const DRAWITEMSTRUCT& item, COLORREF fill, COLORREF ink, const std::string& text,
                       int textOffset) {
    HDC dc = item.hDC;
    if (item.itemAction & ODA_DRAWENTIRE) {
        CBrushHandle brush(::CreateSolidBrush(fill));
        ::FillRect(dc, &item.rcItem, brush.Get());
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, ink);
        ::TextOutA(dc, item.rcItem.left + textOffset, item.rcItem.top + textOffset, text.c_str(),
                   static_cast<int>(text.size()));
    }
    // Losing the selection draws the frame in the fill colour, which erases the old outline. A
    // whole redraw of an unselected entry needs no frame, since the fill has covered it.
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    if (selected && (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)))
        Outline(dc, item.rcItem, Inverse(fill));
    else if (!selected && (item.itemAction & ODA_SELECT))
        Outline(dc, item.rcItem, fill);
}
