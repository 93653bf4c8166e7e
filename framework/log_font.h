// A record's font as the GDI takes it and back: CLogFont keeps LOGFONTA's
// layout byte for byte, so the memo file's bytes are the font itself.
#pragma once

#include <windows.h>

#include <cstring>

#include "base/geometry.h"

static_assert(sizeof(LOGFONTA) == sizeof(CLogFont), "LOGFONTA layout");

inline LOGFONTA ToLogFont(const CLogFont& font) {
    LOGFONTA lf;
    std::memcpy(&lf, &font, sizeof lf);
    return lf;
}

inline CLogFont FromLogFont(const LOGFONTA& lf) {
    CLogFont font;
    std::memcpy(static_cast<void*>(&font), &lf, sizeof font);
    return font;
}
