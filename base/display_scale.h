// Lengths on a display of another pixel density. Everything the program
// keeps (memo files, settings, its own drawing constants) is a length on
// a display of kBaseDpi; what it draws and places is that length on the
// display the window is on. A stored length taken to the display and back
// is the stored length again, so that a memo file saved at 150 % is the
// same file as at 100 % and moves between PCs at any scale.
#pragma once

#include <cstdint>

#include "base/geometry.h"

// The pixel density the stored lengths are measured at ("100 %").
constexpr int32_t kBaseDpi = 96;

class CDisplayScale {
public:
    CDisplayScale() = default;
    // A density below 1 (unknown) counts as kBaseDpi.
    explicit CDisplayScale(int32_t dpi) : dpi_(dpi > 0 ? dpi : kBaseDpi) {}

    int32_t Dpi() const { return dpi_; }
    bool IsBase() const { return dpi_ == kBaseDpi; }

    // A stored length on this display, rounded to the nearest pixel, halves
    // away from zero: a negative length (a font's character height) scales
    // as its size does.
    int32_t ToDevice(int32_t stored) const { return Rounded(stored, dpi_, kBaseDpi); }
    // A length on this display as a stored one, rounded alike. At kBaseDpi
    // and above ToStored(ToDevice(v)) is v for every v: the device length
    // lies within half a device pixel of v times the scale, which is less
    // than half a stored pixel.
    int32_t ToStored(int32_t device) const { return Rounded(device, kBaseDpi, dpi_); }

    // The same rectangle, its top-left corner kept (a place on the screen
    // is a place in the screen's own pixels) and its size scaled.
    CRect ToDevice(const CRect& stored) const {
        return Sized(stored, ToDevice(stored.Width()), ToDevice(stored.Height()));
    }
    CRect ToStored(const CRect& device) const {
        return Sized(device, ToStored(device.Width()), ToStored(device.Height()));
    }

    // The font's height and width, the lengths of a LOGFONT; the rest (its
    // weight, its face) is the same at every scale.
    CLogFont ToDevice(const CLogFont& stored) const;

    bool operator==(const CDisplayScale& o) const { return dpi_ == o.dpi_; }
    bool operator!=(const CDisplayScale& o) const { return dpi_ != o.dpi_; }

private:
    static int32_t Rounded(int64_t v, int64_t times, int64_t per);
    static CRect Sized(const CRect& r, int32_t width, int32_t height);

    int32_t dpi_ = kBaseDpi;
};
