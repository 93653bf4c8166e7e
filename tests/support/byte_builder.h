// Hand-made file fixtures: little-endian values appended byte by byte,
// independently of the archive code under test.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

class CBytes {
public:
    CBytes& U8(unsigned v) {
        bytes_ += static_cast<char>(v & 0xFF);
        return *this;
    }
    CBytes& U16(unsigned v) { return U8(v).U8(v >> 8); }
    CBytes& U32(uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    CBytes& I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
    CBytes& F64(double d) {
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        return U32(static_cast<uint32_t>(bits)).U32(static_cast<uint32_t>(bits >> 32));
    }
    CBytes& Raw(const std::string& s) {
        bytes_ += s;
        return *this;
    }
    CBytes& Zeros(size_t n) {
        bytes_.append(n, '\0');
        return *this;
    }
    // A string with the shortest length prefix (below 255 bytes).
    CBytes& Str(const std::string& s) { return U8(static_cast<unsigned>(s.size())).Raw(s); }
    // status, then the date.
    CBytes& Date(int32_t status, double value) { return I32(status).F64(value); }
    // Class entry after the new-class tag.
    CBytes& NewClass(unsigned schema, const std::string& name) {
        return U16(0xFFFF).U16(schema).U16(static_cast<unsigned>(name.size())).Raw(name);
    }
    // A 60-byte font: height, 4 zero LONGs, weight... only the parts tests vary.
    CBytes& Font(int32_t height, int32_t weight, unsigned charSet, const std::string& face) {
        I32(height).I32(0).I32(0).I32(0).I32(weight);
        U8(0).U8(0).U8(0).U8(charSet).U8(0).U8(0).U8(0).U8(0);
        std::string name = face.substr(0, 32);
        name.resize(32, '\0');
        return Raw(name);
    }

    const std::string& Get() const { return bytes_; }
    operator const std::string&() const { return bytes_; }

private:
    std::string bytes_;
};

inline std::string Hex(const std::string& s) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}
