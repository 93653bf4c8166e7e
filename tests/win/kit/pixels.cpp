/*
 * Keeps a bitmap selected into its own device context, so that GDI, through dc_, and the pixel
 * methods, through bits_, work on the same memory. Coordinates are not checked: callers keep them
 * inside the surface.
 */
#include "pixels.h"

namespace kit {

CPixelSurface::CPixelSurface(int width, int height, uint32_t fill) : width_(width), height_(height) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    // A negative height puts the top row first. With 32 bits a pixel no row is padded, so at width
    // 10 the pixel (3, 2) is bits_[23].
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    dc_ = ::CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    bitmap_ = ::CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<uint32_t*>(bits);
    // The old bitmap is kept to be selected back before this one is deleted.
    old_ = ::SelectObject(dc_, bitmap_);
    if (bits_)
        for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) bits_[i] = fill;
}

CPixelSurface::~CPixelSurface() {
    ::SelectObject(dc_, old_);
    ::DeleteObject(bitmap_);
    ::DeleteDC(dc_);
}

void CPixelSurface::CopyFrom(HDC source, int x, int y) {
    ::BitBlt(dc_, 0, 0, width_, height_, source, x, y, SRCCOPY);
}

void CPixelSurface::CopyFrom(HBITMAP bitmap) {
    HDC memory = ::CreateCompatibleDC(dc_);
    // The bitmap must not be selected into another device context, or this fails.
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    CopyFrom(memory, 0, 0);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
}

void CPixelSurface::SetRgb(int x, int y, uint32_t rgb) {
    bits_[static_cast<size_t>(y) * width_ + x] = rgb & 0x00FFFFFF;
}

// GDI may hold drawing back in a batch, so it is flushed before the memory is read. The unused top
// byte is masked off.
uint32_t CPixelSurface::Rgb(int x, int y) const {
    ::GdiFlush();
    return bits_[static_cast<size_t>(y) * width_ + x] & 0x00FFFFFF;
}

COLORREF CPixelSurface::At(int x, int y) const {
    const uint32_t p = Rgb(x, y);
    // COLORREF has red lowest: 0x112233 becomes 0x332211.
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

std::vector<uint32_t> CPixelSurface::RgbPixels() const {
    ::GdiFlush();
    std::vector<uint32_t> out(bits_, bits_ + static_cast<size_t>(width_) * height_);
    for (uint32_t& p : out) p &= 0x00FFFFFF;
    return out;
}

}  // namespace kit
