// A byte stream over a block of memory: reads from the bytes it was given,
// appends what is written.
#pragma once

#include <string>

#include "records/byte_stream.h"

class CMemoryStream : public IByteStream {
public:
    CMemoryStream() = default;
    explicit CMemoryStream(std::string bytes) : bytes_(std::move(bytes)) {}

    size_t Read(void* buffer, size_t n) override;
    uint64_t Remaining() const override { return bytes_.size() - pos_; }
    bool Write(const void* data, size_t n) override;

    const std::string& Bytes() const { return bytes_; }
    // Room for n bytes in all, so that writing that many moves none.
    void Reserve(size_t n) { bytes_.reserve(n); }

private:
    std::string bytes_;
    size_t pos_ = 0;
};
