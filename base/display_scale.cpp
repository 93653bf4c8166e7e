#include "base/display_scale.h"

#include "base/int_math.h"

int32_t CDisplayScale::Rounded(int64_t v, int64_t times, int64_t per) {
    // Stored lengths come from files: 64 bits hold any of them times any
    // density, and the result is clamped back.
    const int64_t scaled = v * times;
    const int64_t half = per / 2;
    const int64_t q = scaled >= 0 ? (scaled + half) / per : -((-scaled + half) / per);
    return ClampToInt32(q);
}

CRect CDisplayScale::Sized(const CRect& r, int32_t width, int32_t height) {
    return CRect{r.left, r.top, ClampToInt32(int64_t{r.left} + width), ClampToInt32(int64_t{r.top} + height)};
}

CLogFont CDisplayScale::ToDevice(const CLogFont& stored) const {
    CLogFont font = stored;
    font.height = ToDevice(stored.height);
    font.width = ToDevice(stored.width);
    return font;
}
