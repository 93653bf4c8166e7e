/*
 * Copies bytes out of a string from a moving position and appends written ones at its end.
 */
#include "records/memory_stream.h"

#include <algorithm>
#include <cstring>

size_t CMemoryStream::Read(void* buffer, size_t n) {
    // At the end of the data this is 0.
    size_t count = std::min(n, bytes_.size() - pos_);
    if (count > 0) std::memcpy(buffer, bytes_.data() + pos_, count);
    pos_ += count;
    return count;
}

bool CMemoryStream::Write(const void* data, size_t n) {
    bytes_.append(static_cast<const char*>(data), n);
    return true;
}
