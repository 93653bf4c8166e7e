// The memo's CP932 text as the editor's Unicode view shows it, and the
// text taken back out of the view. The text is cut into characters once
// (cp932::CharLen): each shows as one UTF-16 unit, so the view holds
// exactly one unit per character, whatever the bytes are. A NUL byte, a
// byte that starts no character and a code with no Unicode character show
// as stand-ins no CP932 text can produce. Taken back, every character the
// user did not touch keeps its own bytes (CP932 codes some characters
// twice, and stand-ins have no code at all); only what the user typed or
// pasted goes through the program's own conversion.
#pragma once

#include <functional>
#include <string>
#include <vector>

// A character of the text the view was given.
struct CShownChar {
    std::string bytes;  // its CP932 bytes
    char16_t unit;      // what the view holds for it
};

namespace shown_text {
// What the view shows for a NUL byte, and for bytes that are no character
// or have no Unicode one. Neither has a CP932 code.
const char16_t kNulStandIn = u'\u2400';  // SYMBOL FOR NULL
const char16_t kBadStandIn = u'\uFFFD';  // REPLACEMENT CHARACTER
}  // namespace shown_text

// The Unicode character of one CP932 character (one or two bytes), as the
// system reads it; 0 when the bytes are no character or have none.
using CCharReader = std::function<char16_t(const std::string& character)>;

// text cut into characters, each with the unit the view shows for it.
std::vector<CShownChar> ShownCharacters(const std::string& text, const CCharReader& read);
// What the view is given: the units of the characters in order.
std::u16string ShownUnits(const std::vector<CShownChar>& shown);

// now: the view's text. The characters of shown that now still holds, in
// order (the longest such match), keep their bytes; what lies between
// them goes through the program's own conversion.
std::string KeepShownBytes(const std::vector<CShownChar>& shown, const std::u16string& now);
