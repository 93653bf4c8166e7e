// The binary archive both data files are made of: little-endian values with
// no padding, length-prefixed CP932 strings, and objects tagged with class
// entries and indices. Reads and writes go through a 4096-byte buffer.
// A failed read or write throws CArchiveException; the caller catches it at
// the file level.
#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/datetime.h"
#include "records/byte_stream.h"
#include "records/serializable.h"

enum class ArchiveError {
    endOfFile,          // a value needs more bytes than remain
    badIndex,           // an index that was never assigned, a null or repeated record
    badClass,           // unknown or over-long class name, or a record of another class
    badSchema,          // schema mismatch for a class that is not versionable
    unsupportedSchema,  // a record does not know the schema stored for it
    writeFault,         // the stream refused bytes
};

class CArchiveException : public std::exception {
public:
    explicit CArchiveException(ArchiveError cause) : cause_(cause) {}
    ArchiveError Cause() const { return cause_; }
    const char* what() const noexcept override { return "archive error"; }

private:
    ArchiveError cause_;
};

class CArchive {
public:
    enum Mode { store, load };
    static constexpr size_t kBufferSize = 4096;
    static constexpr uint32_t kNoSchema = 0xFFFFFFFF;

    // classes: the record classes a loading archive may meet, by name.
    CArchive(IByteStream& stream, Mode mode, std::vector<const CRuntimeClass*> classes = {});
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return mode_ == store; }
    bool IsLoading() const { return mode_ == load; }

    void WriteByte(uint8_t v);
    void WriteWord(uint16_t v);
    void WriteLong(int32_t v);
    void WriteDword(uint32_t v);
    void WriteDouble(double v);
    void WriteRaw(const void* data, size_t n);
    void WriteString(const std::string& s);
    void WriteDateTime(const CDateTime& t);
    void WriteCount(size_t n);

    uint8_t ReadByte();
    uint16_t ReadWord();
    int32_t ReadLong();
    uint32_t ReadDword();
    double ReadDouble();
    // A raw block cut short by the end of the data fails like any other
    // value, so that a truncated record never survives half-read.
    void ReadRaw(void* data, size_t n);
    std::string ReadString();
    CDateTime ReadDateTime();
    uint32_t ReadCount();

    // Null, a reference to an object written before, or a new object with
    // its class entry or class index followed by its fields.
    void WriteObject(const CSerializable* object);
    // The data files hold nothing but new records of one class, so anything
    // else (null, a reference, another class) fails the read.
    std::unique_ptr<CSerializable> ReadObject(const CRuntimeClass& expected);
    // For the record being read: the schema stored for its class. A second
    // call returns kNoSchema.
    uint32_t GetObjectSchema();

    // Bytes left before the end of the data when loading.
    uint64_t RemainingBytes() const;
    // Writes out buffered bytes; the stream itself is closed by the caller.
    void Close();

private:
    size_t ReadBytes(void* data, size_t n);
    void ReadExact(void* data, size_t n);
    void WriteBytes(const void* data, size_t n);
    void FlushBuffer();
    uint32_t ReadLengthPrefix();
    uint32_t TakeIndex();

    IByteStream& stream_;
    Mode mode_;
    std::vector<const CRuntimeClass*> classes_;
    unsigned char buffer_[kBufferSize];
    size_t bufferPos_ = 0;
    size_t bufferEnd_ = 0;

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
};

// An object list: a count, then each element as an object reference, head
// to tail.
void WriteObjectList(CArchive& ar, const std::vector<const CSerializable*>& list);

template <class TRecord>
std::vector<TRecord> ReadObjectList(CArchive& ar) {
    uint32_t count = ar.ReadCount();
    // Each element takes at least its two-byte tag.
    if (count > ar.RemainingBytes() / 2) throw CArchiveException(ArchiveError::endOfFile);
    std::vector<TRecord> list;
    list.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<CSerializable> object = ar.ReadObject(TRecord::runtimeClass);
        list.push_back(std::move(static_cast<TRecord&>(*object)));
    }
    return list;
}
