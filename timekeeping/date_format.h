// The date-format language of memo macros, timestamps and export stamps:
// the extra codes %e %t %T %v %V, then strftime-like conversions with the
// "#" flag and the Japanese locale's names. Implemented here rather than
// with the C library, because an unknown conversion in the Windows C
// library ends the process and formats come straight from memo texts.
#pragma once

#include <cstddef>
#include <string>

#include "base/datetime.h"

// Fills format with the moment t. Unknown conversions and a trailing "%"
// or "%#" produce nothing. The result is at most maxBytes long, cut on a
// character boundary. A value that is not a usable date gives "".
std::string FormatDateTime(const std::string& format, const CDateTime& t, size_t maxBytes = std::string::npos);
