// The printed page of a memo's text.
#pragma once

#include <windows.h>

#include <string>

// Draws text on dc in the device's default font from the top-left corner
// of page, tabs expanded, lines broken between words, '&' printed as it
// is; text below the page is cut. The rectangle drawn into.
RECT DrawPrintedText(HDC dc, const std::string& text, const RECT& page);
