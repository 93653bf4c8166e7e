// The byte source or sink an archive reads from or writes to: a file or a
// block of memory.
#pragma once

#include <cstddef>
#include <cstdint>

class IByteStream {
public:
    virtual ~IByteStream() = default;
    // Up to n bytes; fewer only at the end of the data or on a read error.
    virtual size_t Read(void* buffer, size_t n) = 0;
    // Bytes still to be read, so that a length taken from the data can be
    // checked before anything is allocated for it. 0 when writing.
    virtual uint64_t Remaining() const = 0;
    // All n bytes, or false.
    virtual bool Write(const void* data, size_t n) = 0;
};
