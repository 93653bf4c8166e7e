// Full-width ASCII forms of CP932 text turned into their single bytes:
// letters, digits, signs and the ideographic space, as the Japanese
// locale's half-width mapping does for them. Also the full-width quotation
// mark and apostrophe of the IBM extension (FA 57, FA 56), which that
// mapping leaves alone. Every other character is kept as it is.
#pragma once

#include <string>

std::string ToHalfWidthAscii(const std::string& s);
