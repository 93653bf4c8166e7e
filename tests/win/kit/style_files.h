// The style file as the tests read it.
#pragma once

#include <string>
#include <vector>

#include "records/style_record.h"

namespace kit {

// The styles of the style file at path; none when it is missing or cannot
// be decoded.
std::vector<CStyle> StylesIn(const std::string& path);

}  // namespace kit
