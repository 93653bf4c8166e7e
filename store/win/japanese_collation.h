// The order of memo texts: the system's string comparison in the Japanese
// locale, with case, kana type and width all significant.
#pragma once

#include <string>

// True only when the system says a sorts before b; a failed comparison
// counts as not smaller.
bool JapaneseTextLess(const std::string& a, const std::string& b);
