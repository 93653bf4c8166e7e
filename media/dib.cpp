/*
 * Checks bitmaps from BMP files and packed DIBs and keeps its own copy of each in one common
 * layout. Create, Read and AttachMemory all empty the object first and call Assign only after
 * their last check, so a failure at any point leaves it empty. Both readers rely on ParseHeader
 * for the header, then differ in how they find the rows and in what they do with a colour table
 * that is too long for its room. The stored header stays as bytes in the info block and is decoded
 * again whenever a getter needs it.
 */
#include "media/dib.h"

#include <algorithm>
#include <iterator>

namespace {

// Far beyond any screen or picture a memo shows, small enough that sizes
// computed in 64 bits stay exact.
const uint64_t kMaxDimension = 65536;
// One gibibyte of rows plus the headers and colour table still fits the 32-bit size field that
// FileBytes writes.
const uint64_t kMaxImageBytes = uint64_t{1} << 30;
const size_t kMaskBytes = 12;
const uint64_t kMaxColors = 256;

// Reading byte by byte works at any alignment, which matters because the info header of a BMP file
// starts at offset 14.
uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
void Put16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void Put32(uint8_t* p, uint32_t v) {
    Put16(p, v);
    Put16(p + 2, v >> 16);
}

// BITMAPINFOHEADER and the longer V2 to V5 headers, which begin the same
// way; the old 12-byte core header has another layout and is not taken.
bool KnownHeaderSize(uint32_t size) {
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool KnownBitCount(uint32_t bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

uint32_t DefaultColorCount(uint32_t bits) {
    return bits <= 8 ? 1u << bits : 0;
}

// Rounds a row up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 is 4
// units, so the row takes 16 bytes for 15 bytes of pixels.
uint64_t StrideFor(uint64_t bits, uint64_t width) {
    return (bits * width + 31) / 32 * 4;
}

// Widening comes before the negation because the lowest int32_t has no positive counterpart in 32
// bits.
uint64_t Magnitude(int32_t v) {
    return static_cast<uint64_t>(v < 0 ? -int64_t{v} : int64_t{v});
}

// A negative height is let through since it marks top-down rows, while a negative width is
// refused. Zero passes for both.
bool SaneSize(int32_t width, int32_t height) {
    return width >= 0 && Magnitude(width) <= kMaxDimension && Magnitude(height) <= kMaxDimension;
}

// Reads 40 bytes without a length check, so the caller must know that they are there.
CDibHeader HeaderAt(const uint8_t* p) {
    CDibHeader h;
    h.size = Le32(p);
    h.width = static_cast<int32_t>(Le32(p + 4));
    h.height = static_cast<int32_t>(Le32(p + 8));
    h.planes = Le16(p + 12);
    h.bitCount = Le16(p + 14);
    h.compression = Le32(p + 16);
    h.sizeImage = Le32(p + 20);
    h.xPelsPerMeter = static_cast<int32_t>(Le32(p + 24));
    h.yPelsPerMeter = static_cast<int32_t>(Le32(p + 28));
    h.clrUsed = Le32(p + 32);
    h.clrImportant = Le32(p + 36);
    return h;
}

void PutHeader(uint8_t* p, const CDibHeader& h) {
    Put32(p, h.size);
    Put32(p + 4, static_cast<uint32_t>(h.width));
    Put32(p + 8, static_cast<uint32_t>(h.height));
    Put16(p + 12, h.planes);
    Put16(p + 14, h.bitCount);
    Put32(p + 16, h.compression);
    Put32(p + 20, h.sizeImage);
    Put32(p + 24, static_cast<uint32_t>(h.xPelsPerMeter));
    Put32(p + 28, static_cast<uint32_t>(h.yPelsPerMeter));
    Put32(p + 32, h.clrUsed);
    Put32(p + 36, h.clrImportant);
}

// What a header says about the block it starts, once checked.
struct CDibLayout {
    CDibHeader header;
    size_t headerSize = 0;  // in the source
    size_t extraMasks = 0;  // mask bytes after a 40-byte header in the source
    uint64_t colorCount = 0;
    uint64_t imageSize = 0;
};

// On failure, out may already be partly filled and must not be used.
bool ParseHeader(const uint8_t* p, size_t available, CDibLayout& out) {
    if (available < 4) return false;
    const uint32_t size = Le32(p);
    // Every known size is at least 40, so this test also makes the reads in HeaderAt stay inside
    // the block.
    if (!KnownHeaderSize(size) || size > available) return false;
    const CDibHeader h = HeaderAt(p);
    if (!KnownBitCount(h.bitCount) || !SaneSize(h.width, h.height)) return false;
    const bool bitFields = h.compression == CDib::kBitFields;
    if (h.compression != CDib::kRgb && !(bitFields && (h.bitCount == 16 || h.bitCount == 32))) return false;
    // The 64-bit product is needed: 65536 by 65536 pixels at 32 bits come to 2^34 bytes.
    const uint64_t required = StrideFor(h.bitCount, Magnitude(h.width)) * Magnitude(h.height);
    if (h.sizeImage != 0 && h.sizeImage < required) return false;
    // A stated size larger than the rows need is kept, so the extra bytes are copied along with
    // them.
    out.imageSize = h.sizeImage != 0 ? h.sizeImage : required;
    if (out.imageSize > kMaxImageBytes) return false;
    out.colorCount = h.clrUsed != 0 ? h.clrUsed : DefaultColorCount(h.bitCount);
    if (out.colorCount > kMaxColors) return false;
    out.header = h;
    out.headerSize = size;
    // The masks sit at offset 40 either way: after a 40-byte header, or
    // inside a longer one.
    out.extraMasks = bitFields && size == CDib::kInfoHeaderSize ? kMaskBytes : 0;
    return true;
}

}  // namespace

// A null masks, colors or bits pointer leaves that part zeroed. The caller must have checked that
// the non-null sources are long enough, as nothing is verified here.
void CDib::Assign(CDibHeader header, const uint8_t* masks, const uint8_t* colors, uint32_t colorCount,
                  const uint8_t* bits, size_t imageSize) {
    header.size = kInfoHeaderSize;
    const size_t maskBytes = header.compression == kBitFields ? kMaskBytes : 0;
    const size_t colorBytes = size_t{colorCount} * 4;
    info_.assign(kInfoHeaderSize + maskBytes + colorBytes, 0);
    PutHeader(info_.data(), header);
    // For a bitmap without bit fields maskBytes is 0, so callers may pass the address at offset 40
    // whatever it holds.
    if (masks) std::copy(masks, masks + maskBytes, info_.begin() + kInfoHeaderSize);
    if (colors) std::copy(colors, colors + colorBytes, info_.begin() + kInfoHeaderSize + maskBytes);
    if (bits)
        bits_.assign(bits, bits + imageSize);
    else
        bits_.assign(imageSize, 0);
    colorTableOffset_ = kInfoHeaderSize + maskBytes;
    colorCount_ = colorCount;
}

void CDib::Empty() {
    info_.clear();
    bits_.clear();
    colorTableOffset_ = 0;
    colorCount_ = 0;
}

bool CDib::Create(int32_t width, int32_t height, int32_t bitCount) {
    Empty();
    // The sign is tested before the cast to unsigned.
    if (bitCount < 0 || !KnownBitCount(static_cast<uint32_t>(bitCount)) || !SaneSize(width, height)) return false;
    CDibHeader h;
    h.width = width;
    h.height = height;
    h.bitCount = static_cast<uint16_t>(bitCount);
    h.clrUsed = h.clrImportant = DefaultColorCount(h.bitCount);
    const uint64_t imageSize = StrideFor(h.bitCount, Magnitude(width)) * Magnitude(height);
    if (imageSize > kMaxImageBytes) return false;
    Assign(h, nullptr, nullptr, h.clrUsed, nullptr, static_cast<size_t>(imageSize));
    return true;
}

bool CDib::Read(const uint8_t* data, size_t size) {
    Empty();
    if (!data || size < kFileHeaderSize || data[0] != 'B' || data[1] != 'M') return false;
    CDibLayout layout;
    if (!ParseHeader(data + kFileHeaderSize, size - kFileHeaderSize, layout)) return false;
    const uint64_t offBits = Le32(data + 10);
    // Where the colour table starts in the source file, which can lie further in than in the
    // stored copy when the source header is longer than 40 bytes.
    const uint64_t tables = kFileHeaderSize + layout.headerSize + layout.extraMasks;
    // The first test keeps the subtraction below from wrapping, and the 64-bit sum keeps a huge
    // offset from passing as a small one.
    if (offBits < tables || offBits > size || offBits + layout.imageSize > size) return false;
    // The colour table can only be as long as the room before the rows.
    const uint64_t room = (offBits - tables) / 4;
    // An 8-bit file with a 40-byte header and its rows at offset 118 has room for (118 - 54) / 4 =
    // 16 entries, so a count of 256 is cut to 16.
    if (layout.colorCount > room) {
        // At 8 bits or fewer the pixels are indexes and need a table; moreover, a stored clrUsed
        // of 0 would then mean the full default count. Deeper bitmaps can do without one.
        if (layout.header.bitCount <= 8 && room == 0) return false;
        layout.colorCount = room;
        layout.header.clrUsed = static_cast<uint32_t>(room);
    }
    Assign(layout.header, data + kFileHeaderSize + kInfoHeaderSize, data + tables,
           static_cast<uint32_t>(layout.colorCount), data + offBits, static_cast<size_t>(layout.imageSize));
    return true;
}

std::vector<uint8_t> CDib::FileBytes() const {
    if (IsEmpty()) return {};
    std::vector<uint8_t> out(kFileHeaderSize, 0);
    out[0] = 'B';
    out[1] = 'M';
    // With 256 colours and no masks the rows start at 14 + 40 + 1024 = 1078.
    const size_t offBits = kFileHeaderSize + info_.size();
    Put32(&out[2], static_cast<uint32_t>(offBits + bits_.size()));
    Put32(&out[10], static_cast<uint32_t>(offBits));
    out.insert(out.end(), info_.begin(), info_.end());
    out.insert(out.end(), bits_.begin(), bits_.end());
    return out;
}

bool CDib::AttachMemory(const uint8_t* info, size_t infoSize, const uint8_t* bits, size_t bitsSize) {
    Empty();
    CDibLayout layout;
    if (!info || !ParseHeader(info, infoSize, layout)) return false;
    const uint64_t colors = layout.headerSize + layout.extraMasks;
    const uint64_t tablesEnd = colors + layout.colorCount * 4;
    if (!bits) {
        // The sum can point past the block when the header claims more colours than it holds, so
        // it is clamped here, before the check below refuses such a block.
        bits = info + std::min<uint64_t>(tablesEnd, infoSize);
        bitsSize = tablesEnd <= infoSize ? infoSize - static_cast<size_t>(tablesEnd) : 0;
    }
    // The colour table of a packed block decides where its rows start, so it
    // cannot be cut to fit as a file's can.
    if (tablesEnd > infoSize || layout.imageSize > bitsSize) return false;
    Assign(layout.header, info + kInfoHeaderSize, info + colors, static_cast<uint32_t>(layout.colorCount), bits,
           static_cast<size_t>(layout.imageSize));
    return true;
}

// An empty object yields an empty vector.
std::vector<uint8_t> CDib::PackedCopy() const {
    std::vector<uint8_t> out(info_);
    out.insert(out.end(), bits_.begin(), bits_.end());
    return out;
}

CDibHeader CDib::Header() const {
    return IsEmpty() ? CDibHeader{} : HeaderAt(info_.data());
}

CDibSize CDib::GetDimensions() const {
    if (IsEmpty()) return CDibSize{};
    const CDibHeader h = Header();
    return CDibSize{h.width, static_cast<int32_t>(Magnitude(h.height))};
}

uint32_t CDib::Stride() const {
    if (IsEmpty()) return 0;
    const CDibHeader h = Header();
    // The narrowing loses nothing: the widest accepted row, 65536 pixels at 32 bits, is 262144
    // bytes.
    return static_cast<uint32_t>(StrideFor(h.bitCount, Magnitude(h.width)));
}
