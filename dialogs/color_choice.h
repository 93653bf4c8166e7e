// The colour page's rules: the sixteen pure colours with their places in
// the swatch grid, the system colours the page offers, and what setting a
// colour does to the sliders, the marked swatch and the edited colour.
#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace color_page {

constexpr int kSwatchCount = 16;
// The swatch of palette entry i is the button kFirstSwatchId + i.
constexpr int kNoSwatch = -1;

struct CPureColor {
    ColorRef rgb;
    int row, column;  // 1-based place in the 4 x 4 grid
};

// The standard palette, in palette-entry order.
const CPureColor& PureColor(int index);

// The swatch whose colour equals c exactly, else kNoSwatch.
int MatchingSwatch(ColorRef c);

// The three slider positions of a colour: its red, green and blue bytes.
struct CSliders {
    int red = 0, green = 0, blue = 0;
    bool operator==(const CSliders& o) const { return red == o.red && green == o.green && blue == o.blue; }
};
CSliders SlidersOf(ColorRef c);
// Positions outside 0 to 255 are held at the nearer end.
ColorRef ColorOfSliders(const CSliders& s);

// One entry of the system colour list: its string and the system colour
// index (the argument of GetSysColor).
struct CSystemColorEntry {
    int stringId;  // 0 ends the table
    int sysColor;
};
// The entries in the order they are added (the list sorts them by text).
const CSystemColorEntry* SystemColorEntries();

// Which of the two colours the page edits, and which swatch is marked.
enum class EColorTarget { back, text };

struct CColorEdit {
    EColorTarget target = EColorTarget::back;
    int currentSwatch = kNoSwatch;
};

// What Set colour changed: the swatches whose mark came or went (each
// kNoSwatch when none) and the slider positions to show.
struct CColorChange {
    CSliders sliders;
    int unmarked = kNoSwatch;
    int marked = kNoSwatch;
};

// Set colour: c becomes the edited colour (backColor or textColor by the
// target), the sliders show it, the mark moves to the matching swatch.
CColorChange SetColor(CColorEdit& edit, ColorRef c, ColorRef& backColor, ColorRef& textColor);

// The colour the target edits.
inline ColorRef EditedColor(const CColorEdit& edit, ColorRef backColor, ColorRef textColor) {
    return edit.target == EColorTarget::back ? backColor : textColor;
}

}  // namespace color_page
