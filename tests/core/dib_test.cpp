/*
 * Builds BMP files byte by byte, damages some of them, and checks what CDib accepts, refuses and
 * writes back. A test fills in CBmpFields, BuildBmp() turns it into a file, and Patched() or
 * Tail() changes or slices the result. The bytes enter through Read(), which takes a whole file,
 * or AttachMemory(), which takes the block behind the 14-byte file header, and leave through
 * FileBytes() or PackedCopy(). Refused input leaves the CDib empty.
 */
#include "media/dib.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the lowest byte first, as BMP files store numbers: 54 in four bytes becomes 36 00 00 00.
void Put(Bytes& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A BMP file written field by field, independently of CDib.
struct CBmpFields {
    int32_t width = 4;
    int32_t height = 3;
    uint16_t bits = 24;
    uint32_t compression = 0;
    // This is what the header claims, and colors is what is really stored, so that a test can make
    // the two disagree.
    uint32_t clrUsed = 0;
    uint32_t colors = 0;  // palette entries actually stored
    uint32_t headerSize = 40;
    uint32_t gap = 0;  // bytes between the tables and the rows
    uint32_t sizeImage = 0;
    int32_t rowBytesDelta = 0;  // rows stored shorter (negative) or longer than they should be
};

// Rows are padded to a multiple of four bytes. 201 pixels at 24 bits are 4824 bits; adding 31 and
// dividing by 32 gives 151 units of four bytes, or 604. width must not be negative.
uint32_t StrideOf(const CBmpFields& s) {
    return (s.bits * static_cast<uint32_t>(s.width) + 31) / 32 * 4;
}

Bytes BuildBmp(const CBmpFields& s) {
    // A 40-byte header has no room for masks, so they follow it and push the rows back by 12
    // bytes. In longer headers they are part of the header, at the same place in the file.
    const bool masksAfter = s.compression == 3 && s.headerSize == 40;
    const uint32_t rows = static_cast<uint32_t>(s.height < 0 ? -s.height : s.height);
    const int64_t pixelBytes = int64_t{s.sizeImage ? s.sizeImage : StrideOf(s) * rows} + s.rowBytesDelta;
    const uint32_t offBits = 14 + s.headerSize + (masksAfter ? 12 : 0) + 4 * s.colors + s.gap;
    Bytes b;
    b.push_back('B');
    b.push_back('M');
    Put(b, offBits + static_cast<uint32_t>(pixelBytes), 4);
    Put(b, 0, 4);
    Put(b, offBits, 4);
    Put(b, s.headerSize, 4);
    Put(b, static_cast<uint32_t>(s.width), 4);
    Put(b, static_cast<uint32_t>(s.height), 4);
    Put(b, 1, 2);
    Put(b, s.bits, 2);
    Put(b, s.compression, 4);
    Put(b, s.sizeImage, 4);
    Put(b, 2835, 4);
    Put(b, 2835, 4);
    Put(b, s.clrUsed, 4);
    Put(b, 0, 4);
    const uint32_t masks[] = {0xF800, 0x07E0, 0x001F};
    if (s.compression == 3)
        for (uint32_t m : masks) Put(b, m, 4);
    while (b.size() < 14 + s.headerSize) b.push_back(0);
    for (uint32_t i = 0; i < s.colors; ++i) {
        b.push_back(static_cast<uint8_t>(i));         // blue
        b.push_back(static_cast<uint8_t>(255 - i));   // green
        b.push_back(static_cast<uint8_t>(i ^ 0x55));  // red
        b.push_back(0);
    }
    b.resize(b.size() + s.gap, 0xEE);
    // With a step of 7 the bytes repeat only after 256, so rows taken from a slightly wrong offset
    // do not match.
    for (int64_t i = 0; i < pixelBytes; ++i) b.push_back(static_cast<uint8_t>(i * 7 + 3));
    return b;
}

// Changes its own copy, since b is passed by value. It writes four bytes, so a patch at kBitCount,
// a two-byte field, also clears the lower half of the compression field behind it; that is 0
// already in the file patched this way.
Bytes Patched(Bytes b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    return b;
}

// Offsets of fields in a file.
const size_t kOffBits = 10, kWidth = 18, kHeight = 22, kBitCount = 28;

Bytes Tail(const Bytes& b, size_t from) {
    return Bytes(b.begin() + static_cast<std::ptrdiff_t>(from), b.end());
}

// clrUsed stays 0, which at 8 bits stands for the full 256 entries.
CBmpFields EightBitFields() {
    CBmpFields s;
    s.bits = 8;
    s.colors = 256;
    return s;
}

Bytes EightBits() {
    return BuildBmp(EightBitFields());
}

TEST(Dib, RoundTripsByteIdenticallyForEveryBitDepth) {
    struct {
        uint16_t bits;
        uint32_t colors, compression;
    } depths[] = {{1, 2, 0}, {4, 16, 0}, {8, 256, 0}, {16, 0, 0}, {24, 0, 0}, {32, 0, 0}, {16, 0, 3}, {32, 0, 3}};
    for (const auto& d : depths) {
        // Below 32 bits these widths need padding at each depth. A negative height marks rows
        // stored from the top down; its sign must survive in FileBytes(), while GetDimensions()
        // gives the height without it.
        for (int32_t width : {1, 7, 201}) {
            for (int32_t height : {3, -2}) {
                CBmpFields fields;
                fields.width = width;
                fields.height = height;
                fields.bits = d.bits;
                fields.colors = d.colors;
                fields.compression = d.compression;
                const Bytes file = BuildBmp(fields);
                SCOPED_TRACE(testing::Message() << d.bits << " bits, " << width << " x " << height);
                CDib dib;
                ASSERT_TRUE(dib.Read(file.data(), file.size()));
                EXPECT_EQ(dib.FileBytes(), file);
                EXPECT_EQ(dib.GetDimensions().cx, width);
                EXPECT_EQ(dib.GetDimensions().cy, height < 0 ? -height : height);
                EXPECT_EQ(dib.ColorCount(), d.colors);
                EXPECT_EQ(dib.Stride(), StrideOf(fields));
                // The packed form is the file without its 14-byte header, and attaches back.
                const Bytes packed = dib.PackedCopy();
                EXPECT_EQ(packed, Tail(file, 14));
                CDib again;
                ASSERT_TRUE(again.AttachMemory(packed.data(), packed.size()));
                EXPECT_EQ(again.FileBytes(), file);
            }
        }
    }
}

TEST(Dib, CreatedBitmapsHaveTheFixedLayout) {
    CDib dib;
    ASSERT_TRUE(dib.Create(200, 150, 24));
    const Bytes file = dib.FileBytes();
    ASSERT_EQ(file.size(), 14u + 40 + 150 * 600);
    EXPECT_EQ(dib.Stride(), 600u);
    EXPECT_EQ(file[10], 54);  // bfOffBits
    EXPECT_EQ(file[2] | (file[3] << 8) | (file[4] << 16), 14 + 40 + 150 * 600);
    const CDibHeader h = dib.Header();
    EXPECT_EQ(h.size, 40u);
    EXPECT_EQ(h.planes, 1);
    EXPECT_EQ(h.compression, 0u);
    EXPECT_EQ(h.sizeImage, 0u);
    EXPECT_EQ(h.clrUsed, 0u);

    ASSERT_TRUE(dib.Create(201, 2, 24));
    EXPECT_EQ(dib.Stride(), 604u);
    EXPECT_EQ(dib.Bits().size(), 2u * 604);

    struct {
        int32_t bits;
        uint32_t colors;
    } palettes[] = {{1, 2}, {4, 16}, {8, 256}, {16, 0}, {32, 0}};
    for (const auto& p : palettes) {
        // Create() on an object in use replaces its bitmap. It fills in clrUsed, unlike the 8-bit
        // test files, which leave it 0.
        ASSERT_TRUE(dib.Create(3, 3, p.bits));
        EXPECT_EQ(dib.ColorCount(), p.colors);
        EXPECT_EQ(dib.Header().clrUsed, p.colors);
        EXPECT_EQ(dib.Header().clrImportant, p.colors);
        EXPECT_EQ(dib.InfoSize(), 40 + 4 * p.colors);
        CDib copy;
        const Bytes file = dib.FileBytes();
        ASSERT_TRUE(copy.Read(file.data(), file.size()));
        EXPECT_EQ(copy.FileBytes(), file);
    }
    // A refused Create() also empties the object, which still held the last 3 x 3 bitmap.
    for (int32_t bits : {0, 2, 3, 48, -8}) EXPECT_FALSE(dib.Create(3, 3, bits)) << bits;
    EXPECT_TRUE(dib.IsEmpty());
}

TEST(Dib, EightBitsWithoutAColourCountHave256Entries) {
    const Bytes file = EightBits();
    CDib dib;
    ASSERT_TRUE(dib.Read(file.data(), file.size()));
    EXPECT_EQ(dib.ColorCount(), 256u);
    EXPECT_EQ(dib.Header().clrUsed, 0u);
    // Four bytes per entry, in the order blue, green, red: entry 200 has green 255 - 200 = 55, and
    // entry 255 has red 255 ^ 0x55 = 0xAA.
    EXPECT_EQ(dib.ColorTable()[4 * 200 + 1], 55);
    EXPECT_EQ(dib.ColorTable()[4 * 255 + 2], 0xAA);
}

struct CBadCase {
    const char* what;
    Bytes file;
};

// A refused file leaves the object empty, whatever it held before.
void ExpectRefused(const CBadCase& c) {
    // Filled first, since an object that was empty from the start would pass the later checks even
    // if Read() left it alone.
    CDib dib;
    ASSERT_TRUE(dib.Create(2, 2, 24));
    EXPECT_FALSE(dib.Read(c.file.data(), c.file.size())) << c.what;
    EXPECT_TRUE(dib.IsEmpty()) << c.what;
    EXPECT_EQ(dib.GetDimensions().cx, 0) << c.what;
}

TEST(Dib, RefusesBrokenFileHeaders) {
    const CBadCase cases[] = {
        {"empty", {}},
        {"13 bytes",
         [] {
             Bytes b = EightBits();
             b.resize(13);
             return b;
         }()},
        {"no BM",
         [] {
             Bytes b = EightBits();
             b[1] = 'A';
             return b;
         }()},
        // rows said to start right after a header that needs masks behind it
        {"no room for the masks",
         [] {
             // The rows really start at 14 + 40 + 12 = 66; an offset of 54 would put the masks
             // inside them.
             CBmpFields s;
             s.bits = 16;
             s.compression = 3;
             return Patched(BuildBmp(s), kOffBits, 54);
         }()},
        {"rows before the header ends", Patched(EightBits(), kOffBits, 20)},
        {"rows beyond the file", Patched(EightBits(), kOffBits, 0x7F000000)},
    };
    for (const CBadCase& c : cases) ExpectRefused(c);
}

TEST(Dib, RefusesBitmapsThatDoNotHoldTogether) {
    auto with = [](void (*change)(CBmpFields&)) {
        CBmpFields s = EightBitFields();
        change(s);
        return BuildBmp(s);
    };
    const CBadCase cases[] = {
        {"core header", with([](CBmpFields& s) { s.headerSize = 12; })},
        {"header size 64", with([](CBmpFields& s) { s.headerSize = 64; })},
        {"2 bits", with([](CBmpFields& s) {
             s.bits = 2;
             s.colors = 4;
         })},
        {"run-length", with([](CBmpFields& s) { s.compression = 1; })},
        {"bit fields at 24 bits", with([](CBmpFields& s) {
             s.bits = 24;
             s.colors = 0;
             s.compression = 3;
         })},
        {"rows cut short", with([](CBmpFields& s) { s.rowBytesDelta = -1; })},
        {"257 colours", with([](CBmpFields& s) {
             s.clrUsed = 257;
             s.colors = 257;
         })},
        {"size image too small", with([](CBmpFields& s) {
             // Three rows of 4 bytes need 12. The header claims 4, and the delta of 8 stores all
             // 12, so the claimed size is at fault and not the length of the file.
             s.sizeImage = 4;
             s.rowBytesDelta = 8;
         })},
        {"no palette", with([](CBmpFields& s) { s.colors = 0; })},
        {"negative width", Patched(EightBits(), kWidth, static_cast<uint32_t>(-4))},
        {"wider than any screen", Patched(BuildBmp(CBmpFields{}), kWidth, 70000)},
        {"taller than any screen", Patched(BuildBmp(CBmpFields{}), kHeight, static_cast<uint32_t>(-70000))},
        {"lowest height", Patched(BuildBmp(CBmpFields{}), kHeight, 0x80000000u)},
        // 16 GiB of rows claimed by a tiny file
        {"huge in 64 bits",
         Patched(Patched(Patched(BuildBmp(CBmpFields{}), kWidth, 65536), kHeight, static_cast<uint32_t>(-65536)),
                 kBitCount, 32)},
    };
    // The lowest height, -2147483648, has no positive counterpart in 32 bits. The huge bitmap
    // needs 65536 * 4 * 65536 = 2^34 bytes, which wraps to 0 in 32-bit arithmetic and would then
    // seem to fit.
    for (const CBadCase& c : cases) {
        ExpectRefused(c);
        CDib dib;
        // The faults lie behind the file header, so the block without it must be refused as well.
        EXPECT_FALSE(dib.AttachMemory(c.file.data() + 14, c.file.size() - 14)) << c.what;
        EXPECT_TRUE(dib.IsEmpty()) << c.what;
    }
}

// A file says where its rows start, so the palette can be measured: 118 - 54 = 64 bytes, or 16
// entries.
TEST(Dib, ThePaletteIsCutToTheRoomBeforeTheRows) {
    CBmpFields fields;
    fields.bits = 8;
    fields.colors = 16;  // clrUsed 0 promises 256
    const Bytes file = BuildBmp(fields);
    CDib dib;
    ASSERT_TRUE(dib.Read(file.data(), file.size()));
    EXPECT_EQ(dib.ColorCount(), 16u);
    EXPECT_EQ(dib.Header().clrUsed, 16u);  // so that nothing reads past the table
    EXPECT_EQ(dib.InfoSize(), 40u + 64);
    EXPECT_EQ(dib.Bits(), Tail(file, 14 + 40 + 64));
}

TEST(Dib, RowsAreTakenFromTheBitsOffset) {
    CBmpFields fields;
    fields.bits = 24;
    fields.gap = 10;
    const Bytes file = BuildBmp(fields);
    CDib dib;
    ASSERT_TRUE(dib.Read(file.data(), file.size()));
    // The gap makes the bits offset differ from the summed header sizes; going by the sum would
    // deliver the 0xEE filler.
    EXPECT_EQ(dib.Bits(), Tail(file, 14 + 40 + 10));
    // Written back without the gap.
    EXPECT_EQ(dib.FileBytes().size(), file.size() - 10);
}

TEST(Dib, LongerHeadersBecomeFortyBytesWithTheirMasks) {
    for (uint32_t headerSize : {52u, 56u, 108u, 124u}) {
        CBmpFields fields;
        fields.bits = 16;
        fields.compression = 3;
        fields.headerSize = headerSize;
        const Bytes file = BuildBmp(fields);
        CDib dib;
        ASSERT_TRUE(dib.Read(file.data(), file.size())) << headerSize;
        const Bytes packed = dib.PackedCopy();
        ASSERT_GE(packed.size(), 52u);
        EXPECT_EQ(packed[0], 40);  // a clipboard copy always says a 40-byte header
        // The masks begin 40 bytes into the info block for all four header sizes, which is 54 in
        // the file. What a longer header holds after them is dropped.
        EXPECT_EQ(Bytes(packed.begin() + 40, packed.begin() + 52), Bytes(file.begin() + 54, file.begin() + 66));
        EXPECT_EQ(dib.Bits(), Tail(file, 14 + headerSize));

        CDib attached;
        const Bytes block = Tail(file, 14);
        ASSERT_TRUE(attached.AttachMemory(block.data(), block.size())) << headerSize;
        EXPECT_EQ(attached.PackedCopy(), packed);
    }
}

// A packed block has no bits offset, so it must be long enough for the palette its header
// promises. 40 + 64 + 12 bytes would do for 16 entries and the rows, but this header stands for
// 256.
TEST(Dib, PackedBlocksAreChecked) {
    const Bytes block = Tail(EightBits(), 14);
    CDib dib;
    EXPECT_FALSE(dib.AttachMemory(block.data(), block.size() - 1));
    EXPECT_FALSE(dib.AttachMemory(block.data(), 3));
    EXPECT_FALSE(dib.AttachMemory(nullptr, 0));
    // The colour table of a packed block decides where the rows are: it cannot be cut.
    EXPECT_FALSE(dib.AttachMemory(block.data(), 40 + 16 * 4 + 12));
    EXPECT_TRUE(dib.AttachMemory(block.data(), block.size()));

    // Rows held apart from the info block.
    const size_t infoSize = 40 + 256 * 4;
    const Bytes info(block.begin(), block.begin() + infoSize), rows = Tail(block, infoSize);
    // Each part is checked against its own size: rows one byte short, or a palette one entry
    // short, are refused although the other part is whole.
    CDib apart;
    ASSERT_TRUE(apart.AttachMemory(info.data(), info.size(), rows.data(), rows.size()));
    EXPECT_EQ(apart.PackedCopy(), block);
    EXPECT_FALSE(apart.AttachMemory(info.data(), info.size(), rows.data(), rows.size() - 1));
    EXPECT_FALSE(apart.AttachMemory(info.data(), info.size() - 4, rows.data(), rows.size()));
}

TEST(Dib, LargerSizeImageIsKept) {
    CBmpFields fields;
    // Three rows of 12 bytes plus 8 give 44. A claimed size above what the rows need is accepted,
    // and the extra bytes are kept and written back.
    fields.sizeImage = StrideOf(fields) * 3 + 8;
    const Bytes file = BuildBmp(fields);
    CDib dib;
    ASSERT_TRUE(dib.Read(file.data(), file.size()));
    EXPECT_EQ(dib.Bits().size(), fields.sizeImage);
    EXPECT_EQ(dib.FileBytes(), file);
}

}  // namespace
