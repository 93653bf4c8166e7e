// An entry of an owner-drawn list shown in a look's own colours: filled
// with its background, its text in its text colour, and while selected
// outlined in the inverse of the background.
#pragma once

#include <windows.h>

#include <string>

// Draws what the request asks for: the whole entry (text at textOffset
// pixels right of and below the corner), or only the change of selection.
void DrawColouredEntry(const DRAWITEMSTRUCT& item, COLORREF fill, COLORREF ink, const std::string& text,
                       int textOffset);
