// Text that another program offers on the clipboard or in a drop: as
// Unicode (CF_UNICODETEXT), as CP932 (CF_TEXT), or as both, one of them
// perhaps made from the other by the system. Unicode wins, converted with
// the program's own table, unless the CP932 text says the same: then its
// bytes are kept as they are.
#pragma once

#include <windows.h>

#include <string>

struct CTextOffer {
    bool hasAnsi = false;
    std::string ansi;  // CP932
    bool hasWide = false;
    std::u16string wide;
};

std::string OfferedText(const CTextOffer& offer);

// The text of a block up to its first NUL, never beyond the block; false
// when there is no block or it cannot be read.
bool AnsiTextOf(HGLOBAL block, std::string& text);
bool WideTextOf(HGLOBAL block, std::u16string& text);
