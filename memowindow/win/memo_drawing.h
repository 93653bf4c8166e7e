// The frame and text drawing on a device context, shared by the memo
// windows and the previews of the property pages.
#pragma once

#include <windows.h>

#include <string>

#include "memowindow/check_rows.h"
#include "memowindow/win/gdi_canvas.h"

// One of the eighteen frames along the edges of r, in the system colours
// of the moment and the memo's background colour.
void DrawFrame(HDC dc, const RECT& r, int kind, COLORREF backColor);

// The text in font and colour with its effect (0 plain, 1 raised, 2
// sunken) inside r. With marks (not empty) the check boxes of art go in
// front of the lines and marks gets one state per row; the returned column
// says where the boxes are. Previews pass no marks.
memo::CCheckColumn DrawMemoText(HDC dc, const std::string& text, HFONT font, COLORREF color, const RECT& r, int effect,
                                int spacing, std::string* marks, const CMemoArt& art);

// The lines of text in r, drawn in the text colour of dc unless
// measureOnly. r's bottom becomes the bottom of the text, and its right the
// widest line when r had no width (the fit-text size).
void LayoutText(HDC dc, const std::string& text, RECT& r, int spacing, bool measureOnly);
