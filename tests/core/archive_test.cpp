/*
 * Pins the bytes CArchive writes, what it reads back, and the EArchiveError it raises on damaged
 * input. Stored collects what a callback writes, ReadStringFrom and ReadProbes load bytes back,
 * and LoadFailure and ProbeFailure turn a failed load into its error code. Expected bytes are
 * spelled out in hex and hand-made input comes from CBytes, so a change made alike in writer and
 * reader still shows. The object tests use two small record classes, CProbe and CStrict, which
 * differ in how they treat a stored schema number.
 */
#include "records/archive.h"

#include <gtest/gtest.h>

#include <functional>

#include "records/memory_stream.h"
#include "records/record_list.h"
#include "tests/support/archive_failure.h"
#include "tests/support/byte_builder.h"

namespace {

// The archive holds small writes in its buffer, so Close has to run before out.Bytes() is taken;
// without it the tail of the data would be absent from the result.
std::string Stored(const std::function<void(CArchive&)>& write) {
    CMemoryStream out;
    CArchive ar(out, CArchive::EMode::store);
    write(ar);
    ar.Close();
    return out.Bytes();
}

// The archive is constructed outside the ArchiveFailureOf callback, so the code returned belongs
// to what read does and not to the setup.
EArchiveError LoadFailure(const std::string& bytes, const std::function<void(CArchive&)>& read) {
    CMemoryStream in(bytes);
    CArchive ar(in, CArchive::EMode::load, RecordClasses());
    return ArchiveFailureOf([&] { read(ar); });
}

std::string ReadStringFrom(const std::string& bytes) {
    CMemoryStream in(bytes);
    CArchive ar(in, CArchive::EMode::load);
    std::string s = ar.ReadString();
    // Nothing may be left over: a reader that took a prefix for shorter than it is would leave
    // bytes behind.
    EXPECT_EQ(ar.RemainingBytes(), 0u);
    return s;
}

// Lengths up to 254 take one byte. From 255 the prefix is FF and a WORD, and from 65534 it is FF,
// FFFF and a DWORD. 65534 would fit a WORD, but there FFFE announces a wide string and FFFF the
// DWORD form, so 65533 is the largest length the WORD can carry.
TEST(Archive, StringPrefixBoundaries) {
    struct Case {
        size_t length;
        std::string prefix;
    } cases[] = {
        {0, "00"},
        {254, "FE"},
        {255, "FF FF 00"},
        {65533, "FF FD FF"},
        {65534, "FF FF FF FE FF 00 00"},
        {65535, "FF FF FF FF FF 00 00"},
        {70000, "FF FF FF 70 11 01 00"},
    };
    for (const Case& c : cases) {
        std::string text(c.length, 'x');
        std::string bytes = Stored([&](CArchive& ar) { ar.WriteString(text); });
        // Hex gives two digits a byte with a space between, so n bytes make 3n - 1 characters: "FF
        // FF 00" has 8, and (8 + 1) / 3 = 3.
        size_t prefixLength = (c.prefix.size() + 1) / 3;
        ASSERT_EQ(bytes.size(), prefixLength + c.length) << c.length;
        EXPECT_EQ(Hex(bytes.substr(0, prefixLength)), c.prefix) << c.length;
        EXPECT_EQ(ReadStringFrom(bytes), text) << c.length;
    }
}

// The writer picks the shortest prefix, but the reader must accept any form: here length 3 comes
// as a WORD, and 2 and 0 come as DWORDs.
TEST(Archive, ReadsLongerPrefixesThanNeeded) {
    EXPECT_EQ(ReadStringFrom(CBytes().U8(0xFF).U16(3).Raw("abc")), "abc");
    EXPECT_EQ(ReadStringFrom(CBytes().U8(0xFF).U16(0xFFFF).U32(2).Raw("ab")), "ab");
    EXPECT_EQ(ReadStringFrom(CBytes().U8(0xFF).U16(0xFFFF).U32(0)), "");
}

// After FF FFFE the length starts afresh in its own one-byte or longer form. It counts UTF-16
// units and not bytes, so a length of 3 covers six bytes of text, which are converted to CP932 on
// reading.
TEST(Archive, ReadsWideStringsAsCp932) {
    // "メモ表" in UTF-16LE.
    std::string wide = CBytes().U16(0x30E1).U16(0x30E2).U16(0x8868);
    EXPECT_EQ(ReadStringFrom(CBytes().U8(0xFF).U16(0xFFFE).U8(3).Raw(wide)), "メモ表");
    EXPECT_EQ(ReadStringFrom(CBytes().U8(0xFF).U16(0xFFFE).U8(0xFF).U16(3).Raw(wide)), "メモ表");
    EXPECT_EQ(ReadStringFrom(CBytes().U8(0xFF).U16(0xFFFE).U8(0)), "");
    // Half a code unit short.
    EXPECT_EQ(
        LoadFailure(CBytes().U8(0xFF).U16(0xFFFE).U8(3).Raw(wide.substr(0, 5)), [](CArchive& ar) { ar.ReadString(); }),
        EArchiveError::endOfFile);
}

// The first two cases claim more bytes than follow. The third claims 0xFFFFFFFF wide units, whose
// size in bytes, 0x1FFFFFFFE, no longer fits 32 bits, so the check must not wrap. The last three
// end inside the prefix itself or before it.
TEST(Archive, LengthsBeyondTheDataFailBeforeAllocating) {
    const std::string cases[] = {
        CBytes().U8(5).Raw("abcd"),
        CBytes().U8(0xFF).U16(0xFFFF).U32(0xFFFFFFFF).Raw("abc"),
        CBytes().U8(0xFF).U16(0xFFFE).U8(0xFF).U16(0xFFFF).U32(0xFFFFFFFF),
        CBytes().U8(0xFF).U16(0xFFFF),
        CBytes().U8(0xFF),
        "",
    };
    for (const std::string& bytes : cases)
        EXPECT_EQ(LoadFailure(bytes, [](CArchive& ar) { ar.ReadString(); }), EArchiveError::endOfFile) << Hex(bytes);
}

// Counts have no one-byte form: a WORD, or FFFF and then a DWORD. Only FFFF is reserved here, so
// 65534 still fits the WORD, unlike a string length.
TEST(Archive, CountBoundaries) {
    struct Case {
        size_t count;
        std::string bytes;
    } cases[] = {
        {0, "00 00"},
        {65534, "FE FF"},
        {65535, "FF FF FF FF 00 00"},
        {70000, "FF FF 70 11 01 00"},
    };
    for (const Case& c : cases) {
        std::string bytes = Stored([&](CArchive& ar) { ar.WriteCount(c.count); });
        EXPECT_EQ(Hex(bytes), c.bytes);
        CMemoryStream in(bytes);
        CArchive ar(in, CArchive::EMode::load);
        EXPECT_EQ(ar.ReadCount(), c.count);
    }
}

TEST(Archive, PrimitivesAreLittleEndianWithoutPadding) {
    std::string bytes = Stored([](CArchive& ar) {
        ar.WriteByte(0xAB);
        ar.WriteWord(0x1234);
        ar.WriteLong(-2);
        ar.WriteDword(0x00336699);
        ar.WriteDouble(1.5);
        ar.WriteDateTime(CDateTime(37615.75, CDateTime::EStatus::null));
    });
    // In order: byte, WORD, long, DWORD, the 8 bytes of 1.5, then the date as a 4-byte status (2
    // for null) followed by its double. That makes 1 + 2 + 4 + 4 + 8 + 12 = 31 bytes.
    EXPECT_EQ(Hex(bytes),
              "AB 34 12 FE FF FF FF 99 66 33 00 00 00 00 00 00 00 F8 3F "
              "02 00 00 00 00 00 00 00 F8 5D E2 40");
    CMemoryStream in(bytes);
    CArchive ar(in, CArchive::EMode::load);
    EXPECT_EQ(ar.ReadByte(), 0xAB);
    EXPECT_EQ(ar.ReadWord(), 0x1234);
    EXPECT_EQ(ar.ReadLong(), -2);
    EXPECT_EQ(ar.ReadDword(), 0x00336699u);
    EXPECT_EQ(ar.ReadDouble(), 1.5);
    // A null date still takes its 12 bytes and comes back unchanged.
    EXPECT_EQ(ar.ReadDateTime(), CDateTime(37615.75, CDateTime::EStatus::null));
    EXPECT_EQ(LoadFailure("", [](CArchive& a) { a.ReadByte(); }), EArchiveError::endOfFile);
    EXPECT_EQ(LoadFailure("\x01\x02\x03", [](CArchive& a) { a.ReadLong(); }), EArchiveError::endOfFile);
    // One byte short of the 12 a date takes. The zeros are made with a count because a string
    // built from a literal would end at its first NUL.
    EXPECT_EQ(LoadFailure(std::string(11, '\0'), [](CArchive& a) { a.ReadDateTime(); }), EArchiveError::endOfFile);
    char raw[16];
    EXPECT_EQ(LoadFailure(std::string(15, '\0'), [&](CArchive& a) { a.ReadRaw(raw, 16); }), EArchiveError::endOfFile);
}

TEST(Archive, ValuesStraddlingTheBufferEdge) {
    // Shift a mixed run of values across the 4096-byte buffer edge one byte
    // at a time, so that each kind of value is split there at least once.
    const std::string text(300, 't');
    // The lead runs from 4056 to 4098. At 4056 the edge falls 27 bytes into the text, after the
    // WORD, the double and the 3-byte prefix; at 4086 it falls between the double and the prefix;
    // at 4095 it splits the WORD; at 4096 the run starts right on it.
    for (size_t lead = CArchive::kBufferSize - 40; lead <= CArchive::kBufferSize + 2; ++lead) {
        std::string filler(lead, 'f');
        std::string bytes = Stored([&](CArchive& ar) {
            ar.WriteRaw(filler.data(), filler.size());
            ar.WriteWord(0xBEEF);
            ar.WriteDouble(-657434.0);
            ar.WriteString(text);
            ar.WriteDateTime(CDateTime(1.25));
            ar.WriteDword(0xCAFEF00D);
        });
        // The 3 is the string's prefix, FF and a WORD, since 300 is over 254; the 12 is the date's
        // status and double.
        ASSERT_EQ(bytes.size(), lead + 2 + 8 + 3 + 300 + 12 + 4);
        ASSERT_EQ(bytes.substr(0, lead), filler);
        CMemoryStream in(bytes);
        CArchive ar(in, CArchive::EMode::load);
        std::string back(lead, '\0');
        ar.ReadRaw(&back[0], lead);
        EXPECT_EQ(ar.ReadWord(), 0xBEEF) << lead;
        EXPECT_EQ(ar.ReadDouble(), -657434.0) << lead;
        EXPECT_EQ(ar.ReadString(), text) << lead;
        EXPECT_EQ(ar.ReadDateTime(), CDateTime(1.25)) << lead;
        EXPECT_EQ(ar.ReadDword(), 0xCAFEF00Du) << lead;
        EXPECT_EQ(ar.RemainingBytes(), 0u);
    }
}

TEST(Archive, BlocksLargerThanTheBufferGoStraightThrough) {
    // Strings and raw blocks of a buffer or more, after a lead that leaves
    // the buffer part full, pass the buffer by; what follows them is read
    // and written through it again.
    const std::string big(CArchive::kBufferSize + 333, 'b');
    const size_t bigPrefix = 7;  // FF, FFFF and the length as a DWORD
    std::string raw(2 * CArchive::kBufferSize + 5, 'r');
    // Distinct first and last bytes make a block that is shifted, or short at either end, fail the
    // comparison; a run of equal letters could hide that.
    raw[0] = 'R', raw.back() = 'Z';
    // The buffer is empty, slightly filled, or one byte from full when the first big block
    // arrives.
    for (size_t lead : {size_t{0}, size_t{7}, CArchive::kBufferSize - 1}) {
        const std::string filler(lead, 'f');
        const std::string bytes = Stored([&](CArchive& ar) {
            ar.WriteRaw(filler.data(), filler.size());
            ar.WriteString(big);
            ar.WriteRaw(raw.data(), raw.size());
            ar.WriteString("after");
        });
        ASSERT_EQ(bytes.size(), lead + bigPrefix + big.size() + raw.size() + 6) << lead;
        CMemoryStream in(bytes);
        CArchive ar(in, CArchive::EMode::load);
        std::string back(lead, '\0');
        // With a lead of 0 this asks for no bytes; &back[0] is still valid then, as it refers to
        // the string's terminator.
        ar.ReadRaw(&back[0], back.size());
        EXPECT_EQ(ar.ReadString(), big) << lead;
        std::string rawBack(raw.size(), '\0');
        ar.ReadRaw(&rawBack[0], rawBack.size());
        EXPECT_EQ(rawBack, raw) << lead;
        EXPECT_EQ(ar.ReadString(), "after") << lead;
        EXPECT_EQ(ar.RemainingBytes(), 0u) << lead;
        // Cut anywhere inside the big blocks, the read fails.
        for (size_t cut : {lead + bigPrefix + big.size() - 1, bytes.size() - 7}) {
            // Taking 7 off the end removes the six bytes of "after" and the last byte of the raw
            // block.
            EXPECT_EQ(LoadFailure(bytes.substr(0, cut),
                                  [&](CArchive& a) {
                                      a.ReadRaw(&back[0], back.size());
                                      a.ReadString();
                                      a.ReadRaw(&rawBack[0], rawBack.size());
                                  }),
                      EArchiveError::endOfFile)
                << lead << " " << cut;
        }
    }
}

// A record with one field, for the object-tag rules.
class CProbe : public CSerializable {
public:
    // ReadProbes hands the archive this object's address, and the class name in a stream is looked
    // up among the classes given there.
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass& GetRuntimeClass() const override { return runtimeClass; }
    uint8_t value = 0;
    uint32_t schemaSeen = 0;
    uint32_t schemaSecondCall = 0;

protected:
    // A one-byte body keeps the expected hex short, so that nearly all of it is tags.
    void Store(CArchive& ar) const override { ar.WriteByte(value); }
    void Load(CArchive& ar) override {
        // The archive gives out an object's schema once; the second call gets kNoSchema. Both
        // answers are kept so that a test can check them after loading.
        schemaSeen = ar.GetObjectSchema();
        schemaSecondCall = ar.GetObjectSchema();
        value = ar.ReadByte();
    }
};
// The name and the schema, 7, are what a new-class tag stores. The final true makes the class
// versionable: a stored schema other than 7 is accepted and passed on to Load.
const CRuntimeClass CProbe::runtimeClass = {"CProbe", 7, true};

// Not versionable, so a stored schema other than 2 gives badSchema. With schema 2 its records are
// still refused in a CProbe list, with badClass, although the class derives from CProbe.
class CStrict : public CProbe {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass& GetRuntimeClass() const override { return runtimeClass; }
};
const CRuntimeClass CStrict::runtimeClass = {"CStrict", 2, false};

// Both classes are registered, so a CStrict record is recognised by name and then refused for its
// type, and not as an unknown class.
std::vector<CProbe> ReadProbes(const std::string& bytes) {
    CMemoryStream in(bytes);
    CArchive ar(in, CArchive::EMode::load, {&CProbe::runtimeClass, &CStrict::runtimeClass});
    return ReadObjectList<CProbe>(ar);
}

EArchiveError ProbeFailure(const std::string& bytes) {
    return ArchiveFailureOf([&] { ReadProbes(bytes); });
}

TEST(Archive, ObjectListTagsAndIndices) {
    CProbe a, b, c;
    a.value = 1, b.value = 2, c.value = 3;
    std::string bytes = Stored([&](CArchive& ar) { WriteObjectList(ar, {&a, &b, &c}); });
    // Count 3; then FFFF for a new class, schema 7, name length 6, "CProbe" and value 1. The class
    // took index 1 and the first object index 2, so each later record opens with 8001, the class
    // bit plus index 1, before its value.
    EXPECT_EQ(Hex(bytes), "03 00 FF FF 07 00 06 00 43 50 72 6F 62 65 01 01 80 02 01 80 03");
    std::vector<CProbe> back = ReadProbes(bytes);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[2].value, 3);
    EXPECT_EQ(back[0].schemaSeen, 7u);
    EXPECT_EQ(back[0].schemaSecondCall, CArchive::kNoSchema);

    EXPECT_EQ(Hex(Stored([](CArchive& ar) { WriteObjectList(ar, {}); })), "00 00");
    EXPECT_TRUE(ReadProbes(CBytes().U16(0)).empty());
    // A versionable class hands the stored schema to the record.
    EXPECT_EQ(ReadProbes(CBytes().U16(1).NewClass(5, "CProbe").U8(9))[0].schemaSeen, 5u);
    // The large-index form of a class index.
    EXPECT_EQ(ReadProbes(CBytes().U16(2).NewClass(7, "CProbe").U8(1).U16(0x7FFF).U32(0x80000001).U8(2))[1].value, 2);
}

// Objects are told apart by address. The class has index 1 and the object index 2, so the second
// write is just the reference 0002, and a null pointer is 0000.
TEST(Archive, WritesReferencesToObjectsAlreadyWritten) {
    CProbe a;
    std::string bytes = Stored([&](CArchive& ar) {
        ar.WriteObject(&a);
        ar.WriteObject(&a);
        ar.WriteObject(nullptr);
    });
    EXPECT_EQ(Hex(bytes.substr(bytes.size() - 4)), "02 00 00 00");
}

// A list accepts only new records. Null and back references therefore give badIndex, even index 2
// where that object exists. Classes and objects share one numbering, so 8002 fails because index 2
// is an object. 7FFF announces an index held in a DWORD.
TEST(Archive, BadTagsClassesAndSchemas) {
    struct Case {
        const char* what;
        std::string bytes;
        EArchiveError cause;
    } cases[] = {
        {"null element", CBytes().U16(1).U16(0), EArchiveError::badIndex},
        {"reference to an earlier object", CBytes().U16(2).NewClass(7, "CProbe").U8(1).U16(2), EArchiveError::badIndex},
        {"reference beyond the last index", CBytes().U16(1).U16(5), EArchiveError::badIndex},
        {"class index 0", CBytes().U16(1).U16(0x8000), EArchiveError::badIndex},
        {"class index never assigned", CBytes().U16(1).U16(0x8001), EArchiveError::badIndex},
        {"class index naming an object", CBytes().U16(2).NewClass(7, "CProbe").U8(1).U16(0x8002),
         EArchiveError::badIndex},
        {"large object reference", CBytes().U16(1).U16(0x7FFF).U32(1), EArchiveError::badIndex},
        {"unknown class", CBytes().U16(1).NewClass(7, "CMemo").U8(1), EArchiveError::badClass},
        {"class name of 64 bytes", CBytes().U16(1).NewClass(7, std::string(64, 'C')).U8(1), EArchiveError::badClass},
        {"class name cut short", CBytes().U16(1).U16(0xFFFF).U16(7).U16(6).Raw("CPro"), EArchiveError::badClass},
        {"record of another class", CBytes().U16(1).NewClass(2, "CStrict").U8(1), EArchiveError::badClass},
        {"strict class, other schema", CBytes().U16(1).NewClass(3, "CStrict").U8(1), EArchiveError::badSchema},
        {"count beyond the data", CBytes().U16(3).NewClass(7, "CProbe").U8(1), EArchiveError::endOfFile},
        {"huge count", CBytes().U16(0xFFFF).U32(0xFFFFFFFF), EArchiveError::endOfFile},
        {"cut inside the tag", CBytes().U16(1).U8(0xFF), EArchiveError::endOfFile},
    };
    for (const Case& c : cases) EXPECT_EQ(ProbeFailure(c.bytes), c.cause) << c.what;
}

TEST(Archive, WriteFailureIsReported) {
    // Refuses every write; Read and Remaining are there only because the interface demands them.
    class CFullDisk : public IByteStream {
    public:
        size_t Read(void*, size_t) override { return 0; }
        uint64_t Remaining() const override { return 0; }
        bool Write(const void*, size_t) override { return false; }
    } disk;
    CArchive ar(disk, CArchive::EMode::store);
    ar.WriteWord(1);  // still buffered
    try {
        // The two bytes reach the stream only at this point, so the refused write has to surface
        // from Close and not from WriteWord.
        ar.Close();
        ADD_FAILURE() << "close did not fail";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.Cause(), EArchiveError::writeFault);
    }
}

}  // namespace
