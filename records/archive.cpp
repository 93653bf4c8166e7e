#include "records/archive.h"

#include <algorithm>
#include <cstring>

#include "base/cp932.h"

namespace {

constexpr uint16_t kNullTag = 0x0000;
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kClassTag = 0x8000;
constexpr uint16_t kBigTag = 0x7FFF;
constexpr uint32_t kBigClassTag = 0x80000000;
constexpr uint32_t kMaxIndex = 0x3FFFFFFD;
constexpr uint16_t kMaxClassName = 64;
constexpr uint16_t kWideMarker = 0xFFFE;

}  // namespace

CArchive::CArchive(IByteStream& stream, EMode mode, std::vector<const CRuntimeClass*> classes)
    : stream_(stream), mode_(mode), classes_(std::move(classes)), buffer_(new unsigned char[kBufferSize]) {}

// ---- buffer ----

size_t CArchive::ReadBytes(void* data, size_t n) {
    unsigned char* out = static_cast<unsigned char*>(data);
    // If this is less than n, the buffer is empty after the copy, so both paths below can go to
    // the stream without skipping bytes. For n = 10 with 4 buffered, 4 are copied, the buffer is
    // refilled and 6 more are taken. A short result means the stream returned fewer bytes than
    // asked.
    size_t done = std::min(n, Buffered());
    std::memcpy(out, buffer_.get() + bufferPos_, done);
    bufferPos_ += done;
    if (done == n) return n;
    // A block larger than the buffer goes straight to its place.
    if (n - done >= kBufferSize) return done + stream_.Read(out + done, n - done);
    bufferPos_ = 0;
    bufferEnd_ = stream_.Read(buffer_.get(), kBufferSize);
    const size_t take = std::min(n - done, bufferEnd_);
    std::memcpy(out + done, buffer_.get(), take);
    bufferPos_ = take;
    return done + take;
}

void CArchive::ReadExact(void* data, size_t n) {
    if (ReadBytes(data, n) != n) throw CArchiveException(EArchiveError::endOfFile);
}

void CArchive::WriteThrough(const void* data, size_t n) {
    FlushBuffer();
    if (n < kBufferSize) {
        std::memcpy(buffer_.get(), data, n);
        bufferEnd_ = n;
    } else if (!stream_.Write(data, n)) {
        throw CArchiveException(EArchiveError::writeFault);
    }
}

void CArchive::FlushBuffer() {
    const size_t n = bufferEnd_;
    bufferEnd_ = 0;
    if (n > 0 && !stream_.Write(buffer_.get(), n)) throw CArchiveException(EArchiveError::writeFault);
}

uint64_t CArchive::RemainingBytes() const {
    return Buffered() + stream_.Remaining();
}

void CArchive::Close() {
    // When loading, bufferEnd_ bounds input, which must not be written back.
    if (IsStoring()) FlushBuffer();
}

// ---- primitives ----

void CArchive::WriteString(const std::string& s) {
    // Lengths up to 254 take one byte; 300 becomes FF 2C 01. The word form stops short of 0xFFFE,
    // which ReadLongString takes as the mark of a wide string, so 65534 already needs the 32-bit
    // form.
    size_t n = s.size();
    if (n < 0xFF) {
        WriteByte(static_cast<uint8_t>(n));
    } else if (n < kWideMarker) {
        WriteByte(0xFF);
        WriteWord(static_cast<uint16_t>(n));
    } else {
        WriteByte(0xFF);
        WriteWord(0xFFFF);
        WriteDword(static_cast<uint32_t>(n));
    }
    WriteBytes(s.data(), n);
}

void CArchive::WriteCount(size_t n) {
    if (n < 0xFFFF) {
        WriteWord(static_cast<uint16_t>(n));
    } else {
        WriteWord(0xFFFF);
        WriteDword(static_cast<uint32_t>(n));
    }
}

uint32_t CArchive::ReadLengthPrefix() {
    uint8_t b = ReadByte();
    if (b < 0xFF) return b;
    uint16_t w = ReadWord();
    if (w < 0xFFFF) return w;
    return ReadDword();
}

std::string CArchive::ReadLongString() {
    uint8_t b = ReadByte();
    uint32_t length = b;
    bool wide = false;
    if (b == 0xFF) {
        uint16_t w = ReadWord();
        if (w == kWideMarker) {
            wide = true;
            length = ReadLengthPrefix();
        } else {
            length = w < 0xFFFF ? w : ReadDword();
        }
    }
    const uint64_t bytes = wide ? uint64_t{length} * 2 : length;
    if (!wide && bytes <= Buffered()) {
        // Wholly in the buffer: taken in one piece.
        std::string body(reinterpret_cast<const char*>(buffer_.get() + bufferPos_), length);
        bufferPos_ += length;
        return body;
    }
    if (bytes > RemainingBytes()) throw CArchiveException(EArchiveError::endOfFile);
    std::string body(static_cast<size_t>(bytes), '\0');
    ReadExact(&body[0], body.size());
    if (!wide) return body;
    std::u16string units(length, u'\0');
    for (uint32_t i = 0; i < length; ++i)
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(body[2 * i]) |
                                         (static_cast<unsigned char>(body[2 * i + 1]) << 8));
    return cp932::FromUtf16(units);
}

uint32_t CArchive::ReadCount() {
    uint16_t w = ReadWord();
    return w < 0xFFFF ? w : ReadDword();
}

// ---- objects ----

uint32_t CArchive::TakeIndex() {
    if (nextIndex_ > kMaxIndex) throw CArchiveException(EArchiveError::badIndex);
    return nextIndex_++;
}

void CArchive::WriteObject(const CSerializable* object) {
    if (!object) {
        WriteWord(kNullTag);
        return;
    }
    auto known = storedObjects_.find(object);
    if (known != storedObjects_.end()) {
        if (known->second < kBigTag) {
            WriteWord(static_cast<uint16_t>(known->second));
        } else {
            WriteWord(kBigTag);
            WriteDword(known->second);
        }
        return;
    }
    const CRuntimeClass& type = object->GetRuntimeClass();
    auto cls = storedClasses_.find(&type);
    if (cls != storedClasses_.end()) {
        // Index 0x7FFF is excluded because with the class bit it would read as 0xFFFF, the
        // new-class tag.
        if (cls->second < kBigTag) {
            WriteWord(static_cast<uint16_t>(kClassTag | cls->second));
        } else {
            WriteWord(kBigTag);
            WriteDword(kBigClassTag | cls->second);
        }
    } else {
        uint16_t nameLength = static_cast<uint16_t>(std::strlen(type.name));
        WriteWord(kNewClassTag);
        WriteWord(type.schema);
        WriteWord(nameLength);
        WriteBytes(type.name, nameLength);
        storedClasses_[&type] = TakeIndex();
    }
    // Numbered before its fields are written, as ReadObjectHeader counts it before Load. With flat
    // records, the first class gets 1 and its object 2; the next object of that class is tagged
    // 0x8001 and gets 3.
    storedObjects_[object] = TakeIndex();
    object->Store(*this);
}

const CArchive::CLoadedClass& CArchive::ReadClassEntry() {
    uint16_t schema = ReadWord();
    uint16_t nameLength = ReadWord();
    char name[kMaxClassName];
    if (nameLength >= kMaxClassName || ReadBytes(name, nameLength) != nameLength)
        throw CArchiveException(EArchiveError::badClass);
    std::string className(name, nameLength);
    auto found =
        std::find_if(classes_.begin(), classes_.end(), [&](const CRuntimeClass* c) { return className == c->name; });
    if (found == classes_.end()) throw CArchiveException(EArchiveError::badClass);
    const CRuntimeClass* type = *found;
    if (schema != type->schema && !type->versionable) throw CArchiveException(EArchiveError::badSchema);
    return loadedClasses_[TakeIndex()] = CLoadedClass{type, schema};
}

const CArchive::CLoadedClass& CArchive::ReadObjectHeader(const CRuntimeClass& expected) {
    uint16_t tag = ReadWord();
    uint32_t fullTag = tag == kBigTag ? ReadDword() : (tag & 0x7FFFu) | (uint32_t{tag & 0x8000u} << 16);
    // Null or a reference to an object read before: no new record.
    if (!(fullTag & kBigClassTag)) throw CArchiveException(EArchiveError::badIndex);

    const CLoadedClass* cls;
    if (tag == kNewClassTag) {
        cls = &ReadClassEntry();
    } else {
        auto found = loadedClasses_.find(fullTag & ~kBigClassTag);
        if (found == loadedClasses_.end()) throw CArchiveException(EArchiveError::badIndex);
        cls = &found->second;
    }
    if (cls->type != &expected) throw CArchiveException(EArchiveError::badClass);
    TakeIndex();
    return *cls;
}

void CArchive::ReadObjectInto(CSerializable& object, const CRuntimeClass& expected) {
    const CLoadedClass& cls = ReadObjectHeader(expected);
    // Put back after Load, so an object read inside another leaves the outer one's schema as it
    // was.
    uint32_t outerSchema = schema_;
    schema_ = cls.schema;
    object.Load(*this);
    schema_ = outerSchema;
}

uint32_t CArchive::GetObjectSchema() {
    uint32_t schema = schema_;
    schema_ = kNoSchema;
    return schema;
}

void WriteObjectList(CArchive& ar, const std::vector<const CSerializable*>& list) {
    ar.WriteCount(list.size());
    for (const CSerializable* object : list) ar.WriteObject(object);
}
