// The CP932 text of what the text view holds. The view keeps UTF-16; a
// CP932 character can come back from it as another code for the same
// character (the NEC and IBM rows hold some characters twice). So where
// the text still reads as the text the view was given, its bytes are
// kept: a memo saved without a change keeps every byte it had.
#pragma once

#include <string>
#include <vector>

// A character of the text the view was given.
struct CShownChar {
    std::string bytes;     // its CP932 bytes
    std::u16string units;  // what the view holds for it
};

// now: the view's text. The characters of shown that now still begins
// and ends with keep their bytes; what lies between goes through the
// program's own conversion.
std::string KeepShownBytes(const std::vector<CShownChar>& shown, const std::u16string& now);
