/*
 * Lays out a BITMAPINFOHEADER followed directly by the 24-bit pixel rows in one string, with no
 * file header.
 */
#include "packed_dib.h"

#include <windows.h>

#include <cstring>

namespace kit {

std::string PackedDib(int width, int height) {
    // Rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes and takes 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    std::string dib(40 + static_cast<size_t>(stride) * height, '\0');
    BITMAPINFOHEADER header{};
    header.biSize = 40;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biSizeImage = static_cast<DWORD>(stride * height);
    std::memcpy(&dib[0], &header, sizeof header);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) dib[40 + y * stride + x * 3] = static_cast<char>(y * width + x);
    return dib;
}

}  // namespace kit
