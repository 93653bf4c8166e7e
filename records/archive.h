// The binary archive both data files are made of: little-endian values with
// no padding, length-prefixed CP932 strings, and objects tagged with class
// entries and indices. Reads and writes go through a 64 KB buffer: a value
// is taken from it or put into it in place, a string in one piece, and only
// at the buffer's edge does the stream get a call. A failed read or write
// throws CArchiveException; the caller catches it at the file level.
#pragma once

#include <cstdint>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/datetime.h"
#include "records/byte_stream.h"
#include "records/serializable.h"

enum class EArchiveError {
    endOfFile,          // a value needs more bytes than remain
    badIndex,           // an index that was never assigned, a null or repeated record
    badClass,           // unknown or over-long class name, or a record of another class
    badSchema,          // schema mismatch for a class that is not versionable
    unsupportedSchema,  // a record does not know the schema stored for it
    writeFault,         // the stream refused bytes
};

class CArchiveException : public std::exception {
public:
    explicit CArchiveException(EArchiveError cause) : cause_(cause) {}
    EArchiveError Cause() const { return cause_; }
    const char* what() const noexcept override { return "archive error"; }

private:
    EArchiveError cause_;
};

class CArchive {
public:
    enum class EMode { store, load };
    static constexpr size_t kBufferSize = 64 * 1024;
    static constexpr uint32_t kNoSchema = 0xFFFFFFFF;

    // classes: the record classes a loading archive may meet, by name.
    CArchive(IByteStream& stream, EMode mode, std::vector<const CRuntimeClass*> classes = {});
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return mode_ == EMode::store; }

    void WriteByte(uint8_t v) { Put<1>(v); }
    void WriteWord(uint16_t v) { Put<2>(v); }
    void WriteLong(int32_t v) { Put<4>(static_cast<uint32_t>(v)); }
    void WriteDword(uint32_t v) { Put<4>(v); }
    void WriteDouble(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Put<8>(bits);
    }
    void WriteRaw(const void* data, size_t n) { WriteBytes(data, n); }
    void WriteString(const std::string& s);
    void WriteDateTime(const CDateTime& t) {
        WriteLong(static_cast<int32_t>(t.GetStatus()));
        WriteDouble(t.Value());
    }
    void WriteCount(size_t n);

    uint8_t ReadByte() { return static_cast<uint8_t>(Take<1>()); }
    uint16_t ReadWord() { return static_cast<uint16_t>(Take<2>()); }
    int32_t ReadLong() { return static_cast<int32_t>(static_cast<uint32_t>(Take<4>())); }
    uint32_t ReadDword() { return static_cast<uint32_t>(Take<4>()); }
    double ReadDouble() {
        const uint64_t bits = Take<8>();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    // A raw block cut short by the end of the data fails like any other
    // value, so that a truncated record never survives half-read.
    void ReadRaw(void* data, size_t n) {
        if (n <= Buffered()) {
            std::memcpy(data, buffer_.get() + bufferPos_, n);
            bufferPos_ += n;
        } else {
            ReadExact(data, n);
        }
    }
    std::string ReadString() {
        // The common case, a short string wholly in the buffer, in one piece.
        const size_t buffered = Buffered();
        const unsigned char* at = buffer_.get() + bufferPos_;
        if (buffered == 0 || at[0] == 0xFF || at[0] >= buffered) return ReadLongString();
        bufferPos_ += 1 + size_t{at[0]};
        return std::string(reinterpret_cast<const char*>(at + 1), at[0]);
    }
    CDateTime ReadDateTime() {
        const int32_t status = ReadLong();
        return CDateTime(ReadDouble(), static_cast<CDateTime::EStatus>(status));
    }
    uint32_t ReadCount();

    // Null, a reference to an object written before, or a new object with
    // its class entry or class index followed by its fields.
    void WriteObject(const CSerializable* object);
    // A new record of the expected class into one made by the caller. The
    // data files hold nothing but new records of one class, so anything
    // else (null, a reference, another class) fails the read.
    void ReadObjectInto(CSerializable& object, const CRuntimeClass& expected);
    // For the record being read: the schema stored for its class. A second
    // call returns kNoSchema.
    uint32_t GetObjectSchema();

    // Bytes left before the end of the data when loading.
    uint64_t RemainingBytes() const;
    // Writes out buffered bytes; the stream itself is closed by the caller.
    void Close();

private:
    // Bytes read into the buffer and not yet taken.
    size_t Buffered() const { return bufferEnd_ - bufferPos_; }
    // N little-endian bytes, whatever the host order.
    template <size_t N>
    uint64_t Take() {
        unsigned char b[N];
        const unsigned char* at = buffer_.get() + bufferPos_;
        if (N <= Buffered()) {
            bufferPos_ += N;
        } else {
            ReadExact(b, N);
            at = b;
        }
        uint64_t v = 0;
        for (size_t i = N; i-- > 0;) v = (v << 8) | at[i];
        return v;
    }
    template <size_t N>
    void Put(uint64_t v) {
        if (kBufferSize - bufferEnd_ < N) FlushBuffer();
        unsigned char* at = buffer_.get() + bufferEnd_;
        for (size_t i = 0; i < N; ++i, v >>= 8) at[i] = static_cast<unsigned char>(v);
        bufferEnd_ += N;
    }
    size_t ReadBytes(void* data, size_t n);
    void ReadExact(void* data, size_t n);
    void WriteBytes(const void* data, size_t n) {
        if (n <= kBufferSize - bufferEnd_) {
            std::memcpy(buffer_.get() + bufferEnd_, data, n);
            bufferEnd_ += n;
        } else {
            WriteThrough(data, n);
        }
    }
    // What does not fit: the buffer written out, then the rest either
    // buffered or, a whole buffer or more, handed to the stream at once.
    void WriteThrough(const void* data, size_t n);
    void FlushBuffer();
    uint32_t ReadLengthPrefix();
    // Any string: a longer prefix, a wide string or one across the
    // buffer's edge.
    std::string ReadLongString();
    uint32_t TakeIndex();

    IByteStream& stream_;
    EMode mode_;
    std::vector<const CRuntimeClass*> classes_;
    std::unique_ptr<unsigned char[]> buffer_;
    size_t bufferPos_ = 0;  // loading: the next byte to take
    size_t bufferEnd_ = 0;  // loading: the end of what was read; storing: of what was put

    uint32_t nextIndex_ = 1;
    uint32_t schema_ = kNoSchema;
    std::unordered_map<const CSerializable*, uint32_t> storedObjects_;
    std::map<const CRuntimeClass*, uint32_t> storedClasses_;
    struct CLoadedClass {
        const CRuntimeClass* type;
        uint32_t schema;
    };
    std::unordered_map<uint32_t, CLoadedClass> loadedClasses_;
    const CLoadedClass& ReadClassEntry();
    // The tag of a new record of the expected class, with its class entry.
    const CLoadedClass& ReadObjectHeader(const CRuntimeClass& expected);
};

// An object list: a count, then each element as an object reference, head
// to tail.
void WriteObjectList(CArchive& ar, const std::vector<const CSerializable*>& list);

template <class TRecord>
std::vector<TRecord> ReadObjectList(CArchive& ar) {
    uint32_t count = ar.ReadCount();
    // Each element takes at least its two-byte tag.
    if (count > ar.RemainingBytes() / 2) throw CArchiveException(EArchiveError::endOfFile);
    std::vector<TRecord> list;
    list.reserve(count);
    // Each record read where it is to stay.
    for (uint32_t i = 0; i < count; ++i) ar.ReadObjectInto(list.emplace_back(), TRecord::runtimeClass);
    return list;
}
