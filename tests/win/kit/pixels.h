// A 32-bit top-down bitmap in a memory device context: something to draw
// on or to copy a window or the screen into, read pixel by pixel.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace kit {

class CPixelSurface {
public:
    // Every pixel starts as fill (0x00RRGGBB).
    CPixelSurface(int width, int height, uint32_t fill);
    ~CPixelSurface();
    CPixelSurface(const CPixelSurface&) = delete;
    CPixelSurface& operator=(const CPixelSurface&) = delete;

    HDC Dc() const { return dc_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Copies the area of source with its top-left at (x, y) here.
    void CopyFrom(HDC source, int x, int y);
    // Copies the top-left of a bitmap here.
    void CopyFrom(HBITMAP bitmap);

    void SetRgb(int x, int y, uint32_t rgb);  // 0x00RRGGBB
    uint32_t Rgb(int x, int y) const;         // 0x00RRGGBB
    COLORREF At(int x, int y) const;          // 0x00BBGGRR
    std::vector<uint32_t> RgbPixels() const;  // row by row

private:
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    uint32_t* bits_ = nullptr;
};

}  // namespace kit
