// A packed device-independent bitmap of width x height at 24 bits, each
// pixel's blue byte its index: what a program puts on the clipboard. Apart
// from the rest of the kit, so that the peer program can make the same.
#pragma once

#include <string>

namespace kit {

std::string PackedDib(int width, int height);

}  // namespace kit
