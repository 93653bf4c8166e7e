/*
 * Wraps a device-independent bitmap for GDI: it draws the rows through a logical palette and lets
 * GDI paint into them by way of a DIB section. CreateSection copies the rows out into a section,
 * the caller draws there, and TakeSectionBits copies them back and frees the section. Capture runs
 * that whole cycle on a temporary object and hands the finished bitmap to Assign, which drops the
 * old palette and section before taking it over.
 */
#include "media/win/gdi_dib.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const BITMAPINFO* InfoOf(const CDib& dib) {
    return reinterpret_cast<const BITMAPINFO*>(dib.Info());
}

// The bytes of rows a section of the bitmap's header holds: a stored
// image size may promise more than the rows need.
size_t SectionBytes(const CDib& dib) {
    const size_t rows = static_cast<size_t>(dib.Stride()) * static_cast<size_t>(dib.GetDimensions().cy);
    return std::min(rows, dib.Bits().size());
}

// A LOGPALETTE with room for its entries.
class CLogPalette {
public:
    // LOGPALETTE already contains one entry, so only count - 1 are added: 256 colours take 255
    // extra. The test for zero keeps the unsigned subtraction from wrapping.
    explicit CLogPalette(size_t count)
        : bytes_(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * (count > 0 ? count - 1 : 0), 0) {
        Get()->palVersion = 0x300;
        Get()->palNumEntries = static_cast<WORD>(count);
    }
    LOGPALETTE* Get() { return reinterpret_cast<LOGPALETTE*>(bytes_.data()); }
    PALETTEENTRY* Entries() { return Get()->palPalEntry; }

private:
    std::vector<BYTE> bytes_;
};

}  // namespace

void CGdiDib::Assign(CDib dib) {
    Empty();
    dib_ = std::move(dib);
    MakePalette();
}

void CGdiDib::Empty() {
    section_.Reset();
    sectionBits_ = nullptr;
    palette_.Reset();
    dib_.Empty();
}

bool CGdiDib::Draw(HDC dc, int x, int y, int width, int height) const {
    if (dib_.IsEmpty()) return false;
    const CDibSize size = dib_.GetDimensions();
    if (size.cx <= 0 || size.cy <= 0) return false;
    CPaletteScope palette(dc, palette_.Get(), true);
    ::SetStretchBltMode(dc, COLORONCOLOR);
    return ::StretchDIBits(dc, x, y, width, height, 0, 0, size.cx, size.cy, dib_.Bits().data(), InfoOf(dib_),
                           DIB_RGB_COLORS, SRCCOPY) != 0;
}

UINT CGdiDib::UsePalette(HDC dc, bool background) const {
    if (!palette_) return 0;
    ::SelectPalette(dc, palette_.Get(), background ? TRUE : FALSE);
    return ::RealizePalette(dc);
}

bool CGdiDib::MakePalette() {
    const uint32_t count = dib_.ColorCount();
    if (dib_.IsEmpty() || count == 0) return false;
    CLogPalette log(count);
    const uint8_t* quad = dib_.ColorTable();
    for (uint32_t i = 0; i < count; ++i, quad += 4) {
        PALETTEENTRY& e = log.Entries()[i];
        // Colour table entries lie as blue, green, red and a reserved byte, so the order is turned
        // round here and the fourth byte is skipped.
        e.peRed = quad[2];
        e.peGreen = quad[1];
        e.peBlue = quad[0];
        e.peFlags = 0;
    }
    palette_.Reset(::CreatePalette(log.Get()));
    return static_cast<bool>(palette_);
}

bool CGdiDib::SetSystemPalette(HDC dc) {
    if (dib_.ColorCount() != 0) return false;
    if (!(::GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE)) return false;
    int count = ::GetDeviceCaps(dc, SIZEPALETTE);
    // A device that reports no palette size is asked for its colour count; the -1 given for deep
    // colour modes fails the range check below.
    if (count == 0) count = ::GetDeviceCaps(dc, NUMCOLORS);
    if (count <= 0 || count > 256) return false;
    CLogPalette log(static_cast<size_t>(count));
    ::GetSystemPaletteEntries(dc, 0, static_cast<UINT>(count), log.Entries());
    palette_.Reset(::CreatePalette(log.Get()));
    return static_cast<bool>(palette_);
}

HBITMAP CGdiDib::CreateSection(HDC dc) {
    if (dib_.IsEmpty()) return nullptr;
    void* bits = nullptr;
    HBITMAP section = ::CreateDIBSection(dc, InfoOf(dib_), DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!section || !bits) {
        if (section) ::DeleteObject(section);
        return nullptr;
    }
    std::memcpy(bits, dib_.Bits().data(), SectionBytes(dib_));
    section_.Reset(section);
    // The bits belong to the section handle, so this pointer is valid only until section_ is
    // reset.
    sectionBits_ = bits;
    return section;
}

void CGdiDib::TakeSectionBits() {
    if (!section_ || !sectionBits_) return;
    ::GdiFlush();
    // GDI may batch drawing calls; without the flush above, this direct read could miss the last
    // of them.
    std::memcpy(dib_.MutableBits().data(), sectionBits_, SectionBytes(dib_));
    section_.Reset();
    sectionBits_ = nullptr;
}

bool CGdiDib::CaptureScreen(const RECT& area) {
    CWindowDc screen(nullptr);
    return Capture(screen.Get(), area);
}

bool CGdiDib::Capture(HDC source, const RECT& area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return false;
    // The work goes into a separate object, so a failure return leaves the current bitmap
    // untouched.
    CGdiDib shot;
    CDib dib;
    if (!dib.Create(width, height, 24)) return false;
    shot.dib_ = std::move(dib);
    HBITMAP section = shot.CreateSection(source);
    if (!section) return false;
    CMemDcHandle memory(::CreateCompatibleDC(source));
    if (!memory) return false;
    {
        // The inner block deselects the section before TakeSectionBits deletes it, since GDI does
        // not delete a bitmap still selected into a device context.
        CSelectObject select(memory.Get(), section);
        if (!::BitBlt(memory.Get(), 0, 0, width, height, source, area.left, area.top, SRCCOPY)) return false;
    }
    shot.TakeSectionBits();
    Assign(std::move(shot.dib_));
    return true;
}

CPaletteScope::CPaletteScope(HDC dc, HPALETTE palette, bool background) : dc_(dc) {
    if (!palette) return;
    old_ = ::SelectPalette(dc, palette, background ? TRUE : FALSE);
    ::RealizePalette(dc);
}

CPaletteScope::~CPaletteScope() {
    // With old_ null no palette was selected, so the context is left alone.
    if (old_) ::SelectPalette(dc_, old_, TRUE);
}
