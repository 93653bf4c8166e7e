#include "dialogs/color_choice.h"

#include <algorithm>

#include "resource.h"

namespace color_page {

namespace {

// The index doubles as the swatch number, so the order matters. Red is the low byte: 0x0000FF is
// red and 0xFF0000 blue. Each cell of the grid is used once.
const CPureColor kPureColors[kSwatchCount] = {
    {0x000000, 1, 1},  // black
    {0xFFFFFF, 4, 3},  // white
    {0x0000FF, 4, 2},  // red
    {0x00FF00, 3, 2},  // green
    {0xFF0000, 1, 2},  // blue
    {0x00FFFF, 4, 4},  // yellow
    {0xFF00FF, 4, 1},  // magenta
    {0xFFFF00, 1, 3},  // cyan
    {0x808080, 2, 4},  // grey
    {0xC0C0C0, 3, 4},  // silver
    {0x000080, 3, 1},  // maroon
    {0x008000, 2, 2},  // dark green
    {0x800000, 1, 4},  // navy
    {0x008080, 3, 3},  // olive
    {0x800080, 2, 3},  // purple
    {0x808000, 2, 1},  // teal
};

// GetSysColor indices.
const CSystemColorEntry kSystemColors[] = {
    {IDS_SYSCOLOR_DESKTOP, 1},
    {IDS_SYSCOLOR_APP_WORKSPACE, 12},
    {IDS_SYSCOLOR_WINDOW, 5},
    {IDS_SYSCOLOR_WINDOW_TEXT, 8},
    {IDS_SYSCOLOR_MENU, 4},
    {IDS_SYSCOLOR_MENU_TEXT, 7},
    {IDS_SYSCOLOR_ACTIVE_CAPTION, 2},
    {IDS_SYSCOLOR_INACTIVE_CAPTION, 3},
    {IDS_SYSCOLOR_CAPTION_TEXT, 9},
    {IDS_SYSCOLOR_INACTIVE_CAPTION_TEXT, 19},
    {IDS_SYSCOLOR_ACTIVE_BORDER, 10},
    {IDS_SYSCOLOR_INACTIVE_BORDER, 11},
    {IDS_SYSCOLOR_WINDOW_FRAME, 6},
    {IDS_SYSCOLOR_SCROLL_BAR, 0},
    {IDS_SYSCOLOR_BUTTON_FACE, 15},
    {IDS_SYSCOLOR_BUTTON_SHADOW, 16},
    {IDS_SYSCOLOR_BUTTON_TEXT, 18},
    {IDS_SYSCOLOR_BUTTON_HIGHLIGHT, 20},
    {IDS_SYSCOLOR_GRAY_TEXT, 17},
    {IDS_SYSCOLOR_HIGHLIGHT, 13},
    {IDS_SYSCOLOR_HIGHLIGHT_TEXT, 14},
    {0, 0},
};

int Channel(int v) {
    return std::clamp(v, 0, 255);
}

}  // namespace

const CPureColor& PureColor(int index) {
    return kPureColors[std::clamp(index, 0, kSwatchCount - 1)];
}

int MatchingSwatch(ColorRef c) {
    for (int i = 0; i < kSwatchCount; ++i) {
        if (kPureColors[i].rgb == c) return i;
    }
    return kNoSwatch;
}

CSliders SlidersOf(ColorRef c) {
    return CSliders{RedOf(c), GreenOf(c), BlueOf(c)};
}

ColorRef ColorOfSliders(const CSliders& s) {
    return Rgb(Channel(s.red), Channel(s.green), Channel(s.blue));
}

const CSystemColorEntry* SystemColorEntries() {
    return kSystemColors;
}

CColorChange SetColor(CColorEdit& edit, ColorRef c, ColorRef& backColor, ColorRef& textColor) {
    CColorChange change;
    change.sliders = SlidersOf(c);
    change.unmarked = edit.currentSwatch;
    edit.currentSwatch = MatchingSwatch(c);
    change.marked = edit.currentSwatch;
    (edit.target == EColorTarget::back ? backColor : textColor) = c;
    return change;
}

}  // namespace color_page
