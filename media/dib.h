// A device-independent bitmap held in memory: the info block (a 40-byte
// BITMAPINFOHEADER, the three BI_BITFIELDS masks when it has them, the
// colour table) and the pixel rows, read from and written to BMP files and
// exchanged with the clipboard as a packed DIB. Everything read is checked
// before it is used: a bitmap that does not hold together is refused and
// the object left empty. Drawing, palettes and DIB sections belong to the
// Win32 layer, which hands Info() to GDI as the BITMAPINFO and Bits() as
// the rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct CDibHeader {
    uint32_t size = 40;
    int32_t width = 0;
    int32_t height = 0;  // negative for rows stored top-down
    uint16_t planes = 1;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t sizeImage = 0;
    int32_t xPelsPerMeter = 0;
    int32_t yPelsPerMeter = 0;
    uint32_t clrUsed = 0;
    uint32_t clrImportant = 0;
};

struct CDibSize {
    int32_t cx = 0, cy = 0;
};

class CDib {
public:
    static const uint32_t kRgb = 0;        // BI_RGB
    static const uint32_t kBitFields = 3;  // BI_BITFIELDS
    static const size_t kFileHeaderSize = 14;
    static const size_t kInfoHeaderSize = 40;

    // An all-zero bitmap with a zeroed colour table; false for a bit count
    // other than 1, 4, 8, 16, 24 or 32 or an unreasonable size.
    bool Create(int32_t width, int32_t height, int32_t bitCount);

    // A whole BMP file.
    bool Read(const uint8_t* data, size_t size);
    std::vector<uint8_t> FileBytes() const;

    // A packed DIB, as a CF_DIB block holds it: header, masks and colour
    // table in info, the rows in bits, or right after the colour table in
    // info when bits is null. Copied, so the caller keeps its memory.
    bool AttachMemory(const uint8_t* info, size_t infoSize, const uint8_t* bits = nullptr, size_t bitsSize = 0);
    // Header, masks, colour table and rows in one block.
    std::vector<uint8_t> PackedCopy() const;

    void Empty();
    bool IsEmpty() const { return info_.empty(); }

    // Width and height in pixels (the height as a magnitude); 0 x 0 when empty.
    CDibSize GetDimensions() const;

    CDibHeader Header() const;
    const uint8_t* Info() const { return info_.data(); }
    size_t InfoSize() const { return info_.size(); }
    // RGBQUAD entries (blue, green, red, reserved).
    const uint8_t* ColorTable() const { return info_.data() + colorTableOffset_; }
    uint32_t ColorCount() const { return colorCount_; }
    const std::vector<uint8_t>& Bits() const { return bits_; }
    std::vector<uint8_t>& MutableBits() { return bits_; }
    // Bytes of one row of pixels, a multiple of four.
    uint32_t Stride() const;

private:
    // Takes a checked bitmap: the header is stored as a 40-byte one, with
    // the masks after it when it has bit fields.
    void Assign(CDibHeader header, const uint8_t* masks, const uint8_t* colors, uint32_t colorCount,
                const uint8_t* bits, size_t imageSize);

    std::vector<uint8_t> info_;
    std::vector<uint8_t> bits_;
    size_t colorTableOffset_ = 0;
    uint32_t colorCount_ = 0;
};
