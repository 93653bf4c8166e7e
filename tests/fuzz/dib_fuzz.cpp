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
    Require(dib.Bits().size() >= size_t{dib.Stride()} * static_cast<size_t>(dib.GetDimensions().cy));
}

using Load = bool (*)(CDib&, const uint8_t*, size_t);
using Save = std::vector<uint8_t> (*)(const CDib&);

// What is accepted holds together and comes back the same when saved and loaded again.
void RoundTrip(const uint8_t* data, size_t size, Load load, Save save) {
    CDib dib;
    if (!load(dib, data, size)) return;
    CheckConsistent(dib);
    const std::vector<uint8_t> bytes = save(dib);
    CDib again;
    Require(load(again, bytes.data(), bytes.size()));
    Require(save(again) == bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RoundTrip(
        data, size, [](CDib& d, const uint8_t* p, size_t n) { return d.Read(p, n); },
        [](const CDib& d) { return d.FileBytes(); });
    RoundTrip(
        data, size, [](CDib& d, const uint8_t* p, size_t n) { return d.AttachMemory(p, n); },
        [](const CDib& d) { return d.PackedCopy(); });
    return 0;
}
