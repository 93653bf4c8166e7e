// Text between the program's CP932 and UTF-16, for tests that type into
// Unicode controls, read them back or build clipboard and drop blocks.
#pragma once

#include <string>

namespace kit {

// CP932 as UTF-16, and back.
std::wstring Wide(const std::string& cp932);
std::string Narrow(const std::wstring& wide);
// The bytes of UTF-16 text as a CF_UNICODETEXT block holds them, with the
// terminating null unless withNul is false.
std::string WideBytes(const std::u16string& text, bool withNul = true);

}  // namespace kit
