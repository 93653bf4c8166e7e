/*
 * Adapts the device-context drawing calls to the memo namespace: each function wraps the context
 * in a CGdiCanvas, converts the rectangle and leaves the work to the memo function that matches
 * it.
 */
#include "memowindow/win/memo_drawing.h"

#include "framework/handles.h"
#include "memowindow/frames.h"
#include "memowindow/memo_text.h"
#include "memowindow/text_layout.h"
#include "memowindow/win/desktop.h"

void DrawFrame(HDC dc, const RECT& r, int kind, COLORREF backColor) {
    CGdiCanvas canvas(dc, CMemoArt{});
    memo::DrawFrame(canvas, ToCRect(r), kind, backColor, FrameColors());
}

memo::CCheckColumn DrawMemoText(HDC dc, const std::string& text, HFONT font, COLORREF color, const RECT& r, int effect,
                                int spacing, std::string* marks, const CMemoArt& art) {
    CSelectObject select(dc, font);
    CGdiCanvas canvas(dc, art);
    return memo::DrawMemoText(canvas, text, color, ToCRect(r), effect, spacing, marks);
}

void LayoutText(HDC dc, const std::string& text, RECT& r, int spacing, bool measureOnly) {
    CGdiCanvas canvas(dc, CMemoArt{});
    const memo::CTextLayout layout = memo::LayoutText(canvas, text, ToCRect(r), spacing);
    if (!measureOnly) memo::DrawLayout(canvas, layout, 0, 0, ::GetTextColor(dc));
    // r is read for the layout first and overwritten only here, so a caller that lays out another
    // text must set it again.
    r = ToRECT(layout.bounds);
}
