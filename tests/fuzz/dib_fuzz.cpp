// The BMP reader and the packed-DIB attach take untrusted bytes: whatever
// they accept must hold together (GDI later reads the colour table the
// header promises and the rows the size promises) and must round-trip.
#include <cstdlib>

#include "media/dib.h"

namespace {

void Require(bool ok) {
    if (!ok) std::abort();
}

void CheckConsistent(const CDib& dib) {
    const CDibHeader h = dib.Header();
    Require(h.size == CDib::kInfoHeaderSize);
    const uint32_t promised = h.clrUsed != 0 ? h.clrUsed : (h.bitCount <= 8 ? 1u << h.bitCount : 0);
    Require(promised == dib.ColorCount());
    const size_t masks = h.compression == CDib::kBitFields ? 12 : 0;
    Require(dib.InfoSize() == CDib::kInfoHeaderSize + masks + 4 * size_t{dib.ColorCount()});
    Require(dib.Bits().size() >= size_t{dib.Stride()} * static_cast<size_t>(dib.Height()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CDib dib;
    if (dib.Read(data, size)) {
        CheckConsistent(dib);
        const std::vector<uint8_t> file = dib.FileBytes();
        CDib again;
        Require(again.Read(file.data(), file.size()));
        Require(again.FileBytes() == file);
    }
    if (dib.AttachPacked(data, size)) {
        CheckConsistent(dib);
        const std::vector<uint8_t> packed = dib.PackedCopy();
        CDib again;
        Require(again.AttachPacked(packed.data(), packed.size()));
        Require(again.PackedCopy() == packed);
    }
    return 0;
}
