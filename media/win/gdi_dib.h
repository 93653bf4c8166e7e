// A picture on the screen: a CDib drawn with GDI, through its logical
// palette on palette devices, and the DIB section that screen snapshots
// are copied into. Every GDI call is given the checked header and rows of
// the CDib, so no call reads past what the bitmap holds.
#pragma once

#include <windows.h>

#include "framework/handles.h"
#include "media/dib.h"

class CGdiDib {
public:
    const CDib& Dib() const { return dib_; }
    bool IsEmpty() const { return dib_.IsEmpty(); }

    // Takes the bitmap and makes its palette.
    void Assign(CDib dib);
    // Frees the bitmap, its palette and its section.
    void Empty();

    // The whole bitmap stretched into the rectangle; false when there is
    // nothing to draw.
    bool Draw(HDC dc, int x, int y, int width, int height) const;

    // Selects the palette (as background palette when asked) and realises
    // it; the number of entries realised, 0 without a palette.
    UINT UsePalette(HDC dc, bool background) const;
    HPALETTE Palette() const { return palette_.Get(); }

    // A logical palette of the colour table; false for a bitmap without one.
    bool MakePalette();
    // For a bitmap without a colour table drawn on a palette device: a
    // logical palette of the device's current system palette.
    bool SetSystemPalette(HDC dc);

    // A DIB section of the bitmap's header holding a copy of its rows, for
    // drawing into; null when empty or when the section cannot be made.
    // TakeSectionBits copies what was drawn back into the rows.
    HBITMAP CreateSection(HDC dc);
    void TakeSectionBits();

    // A new 24-bit bitmap of the screen area; false (the bitmap as it was)
    // when the area is empty or the bitmap cannot be made.
    bool CaptureScreen(const RECT& area);
    // The same of an area of what the device context shows.
    bool Capture(HDC source, const RECT& area);

private:
    CDib dib_;
    CPaletteHandle palette_;
    CBitmapHandle section_;
    void* sectionBits_ = nullptr;
};

// Selects a palette for the lifetime of the object, realised.
class CPaletteScope {
public:
    CPaletteScope(HDC dc, HPALETTE palette, bool background);
    ~CPaletteScope();
    CPaletteScope(const CPaletteScope&) = delete;
    CPaletteScope& operator=(const CPaletteScope&) = delete;

private:
    HDC dc_;
    HPALETTE old_ = nullptr;
};
